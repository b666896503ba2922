#pragma once
// The sky over the lobby and the fishing scene: one of four sky meshes on a
// slowly turning holder. The lobby keeps the sky it drew; the fishing scene
// cross-fades to the next sky of the cycle 0 -> 1 -> 2 -> 3 -> 0 after each
// stretch of play time (scaled frame time, so a paused game stops it). A light
// beam of the stage map ("LongBeam" under "MapParent") shines with the third
// and fourth skies.
//
// The manager is a persistent scene object: the play-time counter and a
// running cross-fade carry across scenes (a fade begun in the fishing scene
// ends after the next set-up, also in the lobby). Each scene that shows a sky
// places one (Place); the first placed is kept, later ones remove
// themselves.
#include <array>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/motion/Tween.h"
#include "framework/QX_Singleton_SceneBehaviour.h"

namespace engine {
class GameObject;
class Transform;
struct Material;
} // namespace engine

class SkyManager : public QX_Singleton_SceneBehaviour<SkyManager> {
public:
    static constexpr int kSkyCount = 4;
    static constexpr const char* kSkyPrefix = "SkyBox0";
    static constexpr const char* kCloudPrefix = "Cloud0";

    engine::Ref<engine::GameObject> skyRotObj; // the holder that turns; the skies are its children
    std::array<engine::Ref<engine::Transform>, 4> m_pSky{}; // 0 the current sky, 1 the next; 2 and 3 stay empty
    std::array<std::shared_ptr<engine::Material>, 4> m_pSkyMaterial{};
    bool isFlowTime = false;
    bool m_flagSkyChange = false;
    float m_fSkyTime = 0.0f;
    float m_fSkyChangeTime = 0.0f;
    float changeSkyTime = 10.0f;
    float changeSkyPlayTime = 480.0f;
    float SkyMoveTime = 100.0f;
    engine::Vector3 SkyRotDirection{0.0f, -180.0f, 0.0f};
    int m_nSkyNum = 0;
    int m_nNextSkyNum = 1;

    // Makes the manager's object with its holder "SkyRotObj" in the scene
    // being built. The sky templates are the Sky pool's "SkyBox01".."SkyBox04".
    static SkyManager* Place();
    // The sky templates of the Sky pool, each a mesh with its own material,
    // and the cloud templates; a template the content already has is kept.
    static void RegisterTemplates();

    void Start() override;
    void Update() override;

    void SetSkyForLobby();
    void SetSkyForInGame();
    void SetActive(bool isActive);

    void CommonSetting();
    void ClearAllSky();
    engine::Transform* SpawnSky(int num);
    void DespawnSky(engine::Transform* sky);
    void SetLight();
    void UpdateChangeSky();
    engine::Transform* SpawnCloud(int num);
    void DespawnCloud(engine::Transform* cloud);

    static int NextSkyNum(int num) { return num >= kSkyCount - 1 ? 0 : num + 1; }

private:
    void TakeMaterials();
    std::shared_ptr<engine::Tweener> turn_;
};
