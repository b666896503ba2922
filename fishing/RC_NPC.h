#pragma once
// The selected partner's figure on the boat: it hands the player sunglasses
// and gives a high five in the intro, stands ready at the cast, is away from
// the bite to the landing and reacts to the landed fish. The page binds it at
// set-up and tells it every state; its model is borrowed from the character
// manager between Init and ReleaseCharacter.
#include <array>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "fishing/eFightingEvent.h"
#include "fishing/eInGameStatus.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
} // namespace engine

struct PartnerCommonSkillDesc;

namespace Rivercast {

class RC_InGame_Ui;
class CharacterSystem;

class RC_NPC : public engine::Component {
public:
    enum class eMotion : int { hiFive = 0, ready = 1, brake = 2, landing = 3, partnerView = 4 };
    struct PosRot {
        engine::Vector3 position;
        engine::Vector3 rotation; // world Euler angles, degrees
    };
    // The partners whose hands hold the sunglasses at their own place.
    static constexpr int kPartnerA = 70001, kPartnerB = 70002;
    static constexpr int kStruggleReaction = 405, kAngryReaction = 406;

    RC_NPC();
    RC_NPC(const RC_NPC& other);

    engine::Ref<RC_InGame_Ui> inGame;
    int partnerIndex = 0;
    engine::Ref<CharacterSystem> characterSystem;
    engine::Ref<engine::Animator> partnerAnimator;
    // The animator value sent on the next frame; -1 is none.
    int npcAniValue = -1;
    engine::Ref<engine::Transform> sunGlasses;
    eInGameStatus nowStatus = eInGameStatus::None;
    eFightingEvent nowFightingEvent = eFightingEvent::None;
    float landingTime = 0.0f;
    float landing_fish_touchTime = 0.0f;
    engine::Ref<engine::GameObject> weapon;
    engine::Ref<engine::Animator> weaponAni;
    std::shared_ptr<const PartnerCommonSkillDesc> activeSkillInfo;
    // The figure's world position and rotation per motion (eMotion order).
    std::array<PosRot, 5> npcPosRot{{
        {{1.1f, 0.329f, 0.2f}, {0.0f, -91.8f, 0.0f}},
        {{1.69f, 0.52f, 0.6f}, {0.0f, -131.27f, 0.0f}},
        {{1.96f, 0.54f, 0.275f}, {0.0f, 4.0f, 0.0f}},
        {{0.93f, 0.52f, 1.15f}, {0.0f, -35.0f, 0.0f}},
        {{2.027078f, 0.52f, 0.7162035f}, {0.0f, -123.27f, 0.0f}},
    }};

    // At set-up and after the partner screens: binds the page, takes the
    // selected partner's model.
    void Init(RC_InGame_Ui& page);
    void SetPartner();
    // Hands the model back and ends the subscriptions (the page is hidden).
    void ReleaseCharacter();
    void SetActive(bool isActive);
    void SetNpcPosRot(eMotion motion);
    // Plays the animator state named after the partner animation value at once.
    void NpcAniPlay(int value);
    void SetNpcAniValue(int value) { npcAniValue = value; }
    void SetStatus(eInGameStatus status);
    void SetFightingEvent(eFightingEvent event);
    // The landing's reactions: each restarts the 7.5 to 9.5 s wait.
    void SetLandingFishTouchTime();
    void SetNpcAniValueFromLanding();
    // The player touched the landed fish: the angry reaction and voice.
    void SetNpcAniValueFromeFishTouch();
    // Timed step: the surprised voice and the landed fish struggles.
    void TouchFishStruggle();

    void Update() override;
    void OnDestroy() override;

private:
    void PlayVoice(const char* prefix) const;
    void PutOnSunGlasses();
    void ReturnSunGlasses();

    engine::CompositeDisposable disposables_;
};

} // namespace Rivercast
