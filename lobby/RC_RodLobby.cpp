/*
 * Init assembles the hand in dependent steps: the figure, its animator, the glass put on
 * L_Hand_Dummy, the watch subscription and at last the glass loop animation. Glass and watch are
 * both borrowed from the PlayerAccessories pool; SetWatch returns the old watch when the choice
 * changes, while the glass is only shown or hidden.
 */
#include "lobby/RC_RodLobby.h"

#include <string>

#include "engine/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/motion/Animator.h"
#include "engine/ui/ViewNode.h"
#include "fishing/scenery/IReelDistanceReadout.h"
#include "fishing/scenery/PlayerCharacterSystem.h"
#include "framework/PlaykitExtension.h"
#include "framework/QX_Define.h"
#include "framework/QX_Enum.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_PoolManager.h"
#include "lobby/LobbyViewController.h"
#include "player/PlayerViewModel.h"

namespace Rivercast {

namespace {
using Category = Skerry::QX_PoolManager::ePoolMgrCategory;
using Skerry::QX_Define;
} // namespace

void RC_RodLobby::Init(LobbyViewController& page) {
    if (!IsRodShow) return;
    lobby = &page;
    auto* pools = Skerry::QX_PoolManager::Instance();
    // The guard is the system, not the figure: if LoadRodAndReel returns null, later calls do not
    // load again while the system lives, and playerObj and rodAni stay empty.
    if (!_playerCharacterSystem) {
        auto* system = gameObject().AddComponent<PlayerCharacterSystem>();
        _playerCharacterSystem = system;
        if (engine::GameObject* figure =
                system->LoadRodAndReel(QX_Define::PLAYER_MESH_TYPE, QX_Define::PLAYER_BASE_PARTS_INDEX, 0, 0)) {
            system->ExchangePlayerParts(QX_Define::PLAYER_MESH_TYPE, static_cast<int>(Skerry::QX_Enum::ePartsType::Hand));
            Skerry::PlaykitExtension::SetParentLocalReset(figure->transform(), &transform());
            playerObj = figure;
            if (engine::GameObject* canvas = engine::FindChild(*figure, "Canvas"))
                if (auto* readout = canvas->GetComponentInChildren<IReelDistanceReadout>(true)) readout->SetActive(false);
        }
    }
    // This stands outside the block above so that an animator not found at first is looked for
    // again on the next Init.
    if (!rodAni && playerObj) rodAni = playerObj->GetComponentInChildren<engine::Animator>(true);
    if (!wineGlass && pools)
        if (engine::GameObject* hand = engine::FindChild(gameObject(), "L_Hand_Dummy"))
            if (engine::Transform* glass = pools->SpawnObject(Category::PlayerAccessories, kWineGlass, true)) {
                // Position, rotation and scale are all written after the parent is set, so the
                // pose in the hand does not depend on what the glass had when it left the pool.
                glass->SetParent(&hand->transform(), false);
                glass->SetLocalPosition({0.0f, 0.0f, 0.0f});
                glass->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
                glass->SetLocalScale({1.0f, 1.0f, 1.0f});
                glass->gameObject().SetActive(true);
                wineGlass = glass;
            }
    // One subscription at a time: the one an earlier display made ends here.
    watchDispose.Dispose();
    if (auto player = GameIoc::PlayerViewModel()) {
        // The callback keeps a Ref and tests it, so a change of watch that arrives after this
        // component is gone does nothing.
        const engine::Ref<RC_RodLobby> self(this);
        watchDispose = player->WatchIndex.Subscribe([self](const int& index) {
            if (self) self->SetWatch(index);
        });
    }
    // This comes last because RodAniPlay needs the rodAni found above and does nothing without it.
    RodAniPlay(static_cast<int>(Skerry::QX_Enum::eRodAniValue::h_glass_loop));
}

void RC_RodLobby::SetWatch(int watchIndex) {
    if (!IsRodShow) return;
    auto* pools = Skerry::QX_PoolManager::Instance();
    if (!pools) return;
    if (watch) pools->DeSpawn(Category::PlayerAccessories, watch.get(), 0.0f);
    // Cleared before the spawn: if that yields nothing, the next call must not return the same
    // watch to the pool a second time.
    watch.reset();
    engine::GameObject* root = engine::FindChild(gameObject(), "Watch_Root");
    engine::Transform* spawned = pools->SpawnObject(Category::PlayerAccessories, "watch_" + std::to_string(watchIndex), true);
    if (!spawned) return;
    // Without a Watch_Root the watch hangs on this component's own transform.
    Skerry::PlaykitExtension::SetParentLocalReset(*spawned, root ? &root->transform() : &transform());
    spawned->gameObject().SetActive(true);
    watch = spawned;
}

void RC_RodLobby::SetActiveWineGlass(bool shown) {
    if (!IsRodShow) return;
    // The glass is hidden but kept in wineGlass, so a later Init does not spawn a second one.
    if (auto* glass = wineGlass.get()) glass->gameObject().SetActive(shown);
}

void RC_RodLobby::RodAniPlay(int value) {
    if (!IsRodShow) return;
    if (auto* animator = rodAni.get())
        animator->Play(std::string(engine::EnumName(static_cast<Skerry::QX_Enum::eRodAniValue>(value))));
}

// After this, watch changes no longer reach the hand until the next Init subscribes again.
void RC_RodLobby::OnDisable() { watchDispose.Dispose(); }
void RC_RodLobby::OnDestroy() { watchDispose.Dispose(); }

} // namespace Rivercast
