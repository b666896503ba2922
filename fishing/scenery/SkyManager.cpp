/*
 * Keeps two pooled skies under one turning holder, the current one opaque and the next one
 * transparent, and trades them by fading their alpha. A scene set-up draws a sky and fills both
 * slots through CommonSetting. Update then counts play time until a change is due and hands each
 * frame to UpdateChangeSky until the fade ends. The sky numbers, the two slots and their materials
 * must move together, which is why TakeMaterials follows every refill of the slots.
 */
#include "fishing/scenery/SkyManager.h"

#include <random>
#include <string>

#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/Ease.h"
#include "engine/motion/MeshRenderer.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/ui/ViewNode.h"
#include "framework/screens/QX_PoolManager.h"

namespace {

using Skerry::QX_PoolManager;
constexpr auto kSkyPool = QX_PoolManager::ePoolMgrCategory::Sky;

// Searches inactive children too and takes the first material only. A missing sky, renderer or
// material gives null, which SetAlpha accepts.
std::shared_ptr<engine::Material> MaterialOf(engine::Transform* sky) {
    if (!sky) return nullptr;
    auto* renderer = sky->gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    if (!renderer || renderer->materials.empty()) return nullptr;
    return renderer->materials.front();
}

// The sky's own draw: choosing a sky takes nothing from the engine's seeded
// sequence, so a seeded fight draws the same numbers whichever scene
// dressing it has.
int DrawSky() {
    // Seeded once, at the first draw, and kept for later ones. Both ends of the range count, so
    // the draw gives 0 to 3.
    static std::minstd_rand generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, SkyManager::kSkyCount - 1)(generator);
}

void SetAlpha(const std::shared_ptr<engine::Material>& material, float alpha) {
    if (material) material->color = engine::Color(1.0f, 1.0f, 1.0f, alpha);
}

} // namespace

SkyManager* SkyManager::Place() {
    engine::GameObject* object = engine::GameObject::Create("SkyManager");
    engine::GameObject* holder = engine::GameObject::Create("SkyRotObj");
    holder->transform().SetParent(&object->transform(), false);
    auto* sky = object->AddComponent<SkyManager>();
    sky->skyRotObj = holder;
    return sky;
}

void SkyManager::RegisterTemplates() {
    const auto add = [](const std::string& name, bool mesh) {
        const std::string path = "Blueprints/0_Pool/Sky/" + name;
        if (engine::Resources::Load<engine::ObjectTemplate>(path)) return;
        engine::Resources::RegisterTemplate(path, [name, mesh](engine::GameObject& root) {
            // A cloud template stays an empty object; only the skies get a renderer.
            if (!mesh) return;
            auto* renderer = root.AddComponent<engine::MeshRenderer>();
            // Made inside the builder, so each run of it yields a separate material. SetAlpha
            // writes to the material itself, and two skies sharing one could not fade in opposite
            // directions.
            auto material = std::make_shared<engine::Material>();
            material->name = name;
            material->shader = "Custom/Sky";
            renderer->materials.push_back(std::move(material));
        });
    };
    for (int n = 1; n <= kSkyCount; ++n) {
        add(kSkyPrefix + std::to_string(n), true);
        add(kCloudPrefix + std::to_string(n), false);
    }
}

void SkyManager::Start() {
    // One turn of the holder to SkyRotDirection, linear, restarting for ever.
    if (auto* holder = skyRotObj.get()) {
        // With the default values the holder covers 180 degrees in 100 seconds, 1.8 degrees a
        // second, and each loop begins again at the starting angle.
        turn_ = engine::DORotate(holder->transform(), SkyRotDirection, SkyMoveTime, engine::RotateMode::Fast)
                    ->SetEase(engine::Ease::Linear)
                    ->SetLoops(-1, engine::LoopType::Restart);
    }
}

void SkyManager::Update() {
    // A running fade comes before the isFlowTime test, so it finishes even where play time stands
    // still. Play time does not count during a fade: with the defaults a change completes about
    // 490 seconds after the last one, 480 of waiting and 10 of fading.
    if (m_flagSkyChange) {
        UpdateChangeSky();
        return;
    }
    if (!isFlowTime) return;
    m_fSkyTime += engine::Time::deltaTime();
    if (m_fSkyTime >= changeSkyPlayTime) {
        m_fSkyTime = 0.0f;
        m_flagSkyChange = true;
    }
}

void SkyManager::SetSkyForLobby() {
    isFlowTime = false;
    CommonSetting();
}

void SkyManager::SetSkyForInGame() {
    isFlowTime = true;
    CommonSetting();
}

void SkyManager::SetActive(bool isActive) { gameObject().SetActive(isActive); }

// The old skies go back to the pool before new ones are taken, and SetLight needs the number just
// drawn. A draw of 3 spawns "SkyBox04" as current and "SkyBox01" as next.
void SkyManager::CommonSetting() {
    ClearAllSky();
    m_nSkyNum = DrawSky();
    m_pSky[0] = SpawnSky(m_nSkyNum);
    SetLight();
    m_nNextSkyNum = NextSkyNum(m_nSkyNum);
    m_pSky[1] = SpawnSky(m_nNextSkyNum);
    TakeMaterials();
}

void SkyManager::TakeMaterials() {
    m_pSkyMaterial[0] = MaterialOf(m_pSky[0].get());
    m_pSkyMaterial[1] = MaterialOf(m_pSky[1].get());
    // A pooled sky can come back with the alpha its last fade left, so both values are set anew
    // here.
    SetAlpha(m_pSkyMaterial[0], 1.0f);
    SetAlpha(m_pSkyMaterial[1], 0.0f);
}

void SkyManager::ClearAllSky() {
    for (int slot : {0, 1}) {
        if (m_pSky[static_cast<std::size_t>(slot)]) DespawnSky(m_pSky[static_cast<std::size_t>(slot)].get());
        m_pSky[static_cast<std::size_t>(slot)].reset();
        m_pSkyMaterial[static_cast<std::size_t>(slot)].reset();
    }
}

engine::Transform* SkyManager::SpawnSky(int num) {
    // Sky numbers start at 0 and template names at 1, so number 0 asks for "SkyBox01".
    engine::Transform* sky = QX_PoolManager::Instance()->SpawnSky(kSkyPool, kSkyPrefix + std::to_string(num + 1), true);
    if (sky && skyRotObj) sky->SetParent(&skyRotObj->transform(), true);
    return sky;
}

void SkyManager::DespawnSky(engine::Transform* sky) { QX_PoolManager::Instance()->DeSpawn(kSkyPool, sky, 0.0f); }

engine::Transform* SkyManager::SpawnCloud(int num) {
    return QX_PoolManager::Instance()->SpawnSky(kSkyPool, kCloudPrefix + std::to_string(num + 1), true);
}

void SkyManager::DespawnCloud(engine::Transform* cloud) { QX_PoolManager::Instance()->DeSpawn(kSkyPool, cloud, 0.0f); }

void SkyManager::SetLight() {
    engine::GameObject* mapParent = engine::GameObject::Find("MapParent");
    if (!mapParent) return;
    engine::GameObject* beam = engine::FindChild(*mapParent, "LongBeam");
    if (!beam) return;
    beam->SetActive(m_nSkyNum == 2 || m_nSkyNum == 3);
}

void SkyManager::UpdateChangeSky() {
    m_fSkyChangeTime += engine::Time::deltaTime();
    // A change time of zero or less gives 1 without dividing, and the swap then happens in the
    // same frame. With 10 seconds, 2.5 elapsed gives alphas of 0.75 and 0.25.
    const float t = engine::Mathf::Clamp01(changeSkyTime > 0.0f ? m_fSkyChangeTime / changeSkyTime : 1.0f);
    SetAlpha(m_pSkyMaterial[0], 1.0f - t);
    SetAlpha(m_pSkyMaterial[1], t);
    if (m_fSkyChangeTime < changeSkyTime) return;
    // The numbers advance first because SetLight and SpawnSky below read them.
    m_nSkyNum = m_nNextSkyNum;
    m_nNextSkyNum = NextSkyNum(m_nSkyNum);
    SetLight();
    if (m_pSky[0]) DespawnSky(m_pSky[0].get());
    // The sky that has just faded in moves over without a respawn, so nothing jumps on screen. The
    // old one had to be despawned before its slot was overwritten.
    m_pSky[0] = m_pSky[1];
    m_pSky[1] = SpawnSky(m_nNextSkyNum);
    TakeMaterials();
    m_fSkyChangeTime = 0.0f;
    m_flagSkyChange = false;
}
