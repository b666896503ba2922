#pragma once
// The player's rod in the fishing scene: the rod-and-reel model in front of
// the camera, its animation for every fight state, the lure it casts, the line
// it carries, the watch on the hand, the reel's distance readout and the
// shaking of the tension bar while the fish pulls. A fight actor: its
// per-frame work runs in the page's order (fishing/InGameFrame.h).
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/reactive/Disposable.h"
#include "fishing/InGameFrame.h"
#include "fishing/eFightingEvent.h"
#include "fishing/eInGameStatus.h"

namespace engine {
class Animator;
class GameObject;
class SkinnedMeshRenderer;
class Transform;
} // namespace engine

namespace Rivercast {

class RC_InGame_Ui;
class InGame_LineRender;
class RC_Lure;
class RC_ReelDistanceInfo;
class PlayerCharacterSystem;

class RC_Rod : public engine::Component, public IInGameFrameActor {
public:
    static constexpr const char* kLureName = "Lure_3001";
    static constexpr float kLureScale = 0.15f;

    RC_Rod();
    RC_Rod(const RC_Rod& other);

    engine::Ref<RC_InGame_Ui> inGame;
    engine::Ref<engine::Animator> rodAni;
    // The animator value sent on the next frame (then back to 0).
    int rodAniValue = 0;
    // The rod tip, the model's "Rod_Line_Dummy_7".
    engine::Ref<engine::Transform> lineStartPos;
    engine::Ref<InGame_LineRender> rodLine;
    eInGameStatus nowStatus = eInGameStatus::None;
    eFightingEvent nowFightingEvent = eFightingEvent::None;
    float tugShakeFlowTime = 0.0f;
    engine::Ref<RC_Lure> lure;
    engine::Ref<engine::Transform> lureTran;
    // How far below the tip the lure hangs.
    float lureLineGap = -0.2f;
    float startTensionShakeFlowTime = 0.0f;
    // The opening shake: strong up to the first, light up to the second.
    std::array<float, 2> startTensionShakeTime{2.0f, 4.0f};
    float tensionEffectTime = 0.0f;
    bool isTensionShakeLeft = false;
    engine::Vector3 tensionOriginPos; // the tension bar's home (local)
    engine::Vector3 tensionPos;       // and where it is now
    engine::Ref<engine::GameObject> playerObj; // the rod-and-reel model
    engine::Ref<PlayerCharacterSystem> playerCharacterSystem;
    engine::Ref<RC_ReelDistanceInfo> reelDistanceInfo;
    engine::Ref<engine::GameObject> watch;
    engine::Disposable watchDispose;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMeshRenderers;

    // Once per scene: loads the model (when no character system is attached
    // yet), spawns and binds the lure, binds the line, dresses the model and
    // takes the rod's place in the page's frame.
    void Init(RC_InGame_Ui& page);
    // Re-dresses the model, the reel readout, the lure and the line with the
    // equipped items (at set-up and after an equipment change).
    void RefreshAll();
    // Shows or hides the rod; shown, it wears the player's chosen watch.
    void SetActive(bool isActive);
    void SetStatus(eInGameStatus status);
    void SetFightingEvent(eFightingEvent event);
    void SetSkinnedMeshRenderers();
    // The model's renderers with the line and the reel readout.
    void SetActiveSkinnedMeshRenderers(bool shown);
    // The line's far end at the transform (the fish's mouth in the fight).
    void SetLineTarget(engine::Transform* target);
    // The line's end and the lure hang below the tip.
    void SetInitLineTarget();
    // Plays the animator state named after the rod animation value at once.
    void RodAniPlay(int value);
    // Asks the page for its bite-ready step after `delay` seconds.
    void InvokeBiteReady(float delay);
    // The tension bar shakes along x, strongly or lightly.
    void ShakeTension(bool isBigShake);

    // Timed calls by name.
    void InvokePlayCastingSound();
    void SetCastingCamera();
    void SetBiteReadyCamera();

    void OnDisable() override;
    void FrameUpdate() override;

private:
    void UpdateFighting(float dt);
    void UpdateLine();
    void SetWatch(int watchIndex);
    void SpawnLure();
    engine::Transform* TensionBar() const;
    engine::Transform* ModelRoot() const;
};

} // namespace Rivercast
