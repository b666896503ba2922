/*
 * Builds the fishing scene in a fixed order: the map first, then the page, which receives the
 * scene objects before it is started. A flag in the data manager chooses the status it starts in.
 * Without a map the page still opens; without a page the set-up ends there. Finalized hands the
 * map back to the pool.
 */
#include "fishing/InGame_SceneMain.h"

#include "data/TableData.h"
#include "data/tables/tb_Stage.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "fishing/QX_Camera.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_PoolManager.h"
#include "player/PlayerData.h"

namespace Rivercast {

using Skerry::QX_PoolManager;

void InGame_SceneMain::Initialize(const Skerry::ParametersReader& parameters) {
    SceneController::Initialize(parameters);
    Spawn();
    page = FlowNavigationHelper::PushPage<RC_InGame_Ui>(ePageUi::InGame_Ui);
    if (!page) return;
    page->InitSetting(objects);
    auto& data = Skerry::QX_DataManager::Instance();
    if (data.isInGameStartSunglasses) {
        // Cleared on use, so the next entry goes straight to the cast unless the flag is set
        // again.
        data.isInGameStartSunglasses = false;
        data.isFromInGamePopupMenu = false;
        page->Init(eInGameStatus::Fishing_Prepare_Delay);
    } else {
        page->StartCastReady();
    }
    if (auto* camera = Skerry::QX_Camera::Instance(); camera && objects.boat)
        camera->transform().SetParent(objects.boat.get(), true);
}

void InGame_SceneMain::Spawn() {
    const auto stages = TableData::Instance().GetStageToList();
    if (stages.empty()) {
        engine::Log::Warning("InGame: the stage list is empty; no map is spawned");
        return;
    }
    int listIndex = PlayerData::LoadLastPlayStageListIndex();
    // The saved value is a position in the list, not a stage's Index: in a list of 10, 0 to 9 pass
    // and 10 falls back to 0.
    if (listIndex < 0 || listIndex >= static_cast<int>(stages.size())) {
        engine::Log::Warning("InGame: the saved stage list index " + std::to_string(listIndex) +
                             " is outside the stage list; the first stage is played");
        listIndex = 0;
    }
    const auto& stage = stages[static_cast<std::size_t>(listIndex)];
    if (!stage) return;
    engine::Transform* spawned =
        QX_PoolManager::Instance()->SpawnMap("World_" + std::to_string(stage->Index), true);
    if (!spawned) return;
    map = spawned;
    spawned->SetParent(mapParent.get(), false);
    // Puts the map at the parent's origin with unit scale, whatever values the pooled object came
    // with; its rotation is not touched.
    spawned->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    spawned->SetLocalPosition(engine::Vector3());
}

void InGame_SceneMain::Finalized() {
    if (map) QX_PoolManager::Instance()->DeSpawn(QX_PoolManager::ePoolMgrCategory::Map, map.get(), 0.0f);
}

} // namespace Rivercast
