/*
 * Builds the pooled rod-and-reel object, hands it out under a parent and dresses it each time it
 * is shown. Control runs from RegisterTemplate through Spawn to SetActive(true), which loads the
 * figure once and ends in RefreshAll. The figure system and the readout stay referenced on the
 * component, so showing the same container again skips both searches. SetActive(false) gives the
 * object back to the pool, and the page then needs a new Spawn.
 */
#include "fishing/scenery/RC_RodContainer.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/ViewNode.h"
#include "fishing/scenery/IReelDistanceReadout.h"
#include "fishing/scenery/PlayerCharacterSystem.h"
#include "framework/PlaykitExtension.h"
#include "framework/QX_Define.h"
#include "framework/QX_Enum.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_PoolManager.h"
#include "items/InventoryViewModel.h"

namespace Rivercast {

namespace {
using Category = Skerry::QX_PoolManager::ePoolMgrCategory;
constexpr int kReadoutReelMeshType = 206;
} // namespace

void RC_RodContainer::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string("Blueprints/0_Pool/Object/") + kTemplateName,
                                        [](engine::GameObject& root) {
                                            // Awake looks this child up by the same name; if the
                                            // two differ, rodParent stays null and SetActive loads
                                            // no figure.
                                            auto* holder = engine::GameObject::Create("RodParent");
                                            holder->transform().SetParent(&root.transform(), false);
                                            holder->AddComponent<PlayerCharacterSystem>();
                                            root.AddComponent<RC_RodContainer>();
                                        });
}

RC_RodContainer* RC_RodContainer::Spawn(engine::Transform* parent) {
    auto* pools = Skerry::QX_PoolManager::Instance();
    if (!pools) return nullptr;
    engine::Transform* spawned = pools->SpawnObject(Category::Object, kTemplateName, true);
    if (!spawned) return nullptr;
    auto* container = spawned->gameObject().GetComponent<RC_RodContainer>();
    if (!container) {
        engine::Log::Error("RC_RodContainer: the template " + std::string(kTemplateName) + " has no container");
        // No caller gets a pointer to this object, so it goes back to the pool here instead of
        // staying spawned without an owner.
        pools->DeSpawn(Category::Object, spawned, 0.0f);
        return nullptr;
    }
    Skerry::PlaykitExtension::SetParentLocalReset(*spawned, parent);
    return container;
}

void RC_RodContainer::Awake() {
    // A holder that is already set is kept; the search by name only fills an empty reference.
    if (!rodParent)
        if (engine::GameObject* holder = engine::FindChild(gameObject(), "RodParent")) rodParent = &holder->transform();
}

void RC_RodContainer::SetActive(bool active) {
    if (active) {
        // The system reference doubles as the mark that loading was done, so this block runs once
        // for a container and later shows go straight to RefreshAll.
        if (!_characterSystem && rodParent) {
            auto* system = rodParent->gameObject().GetComponent<PlayerCharacterSystem>();
            if (!system) system = rodParent->gameObject().AddComponent<PlayerCharacterSystem>();
            _characterSystem = system;
            // The item screen shows rod and reel only: no hand.
            if (engine::GameObject* figure = system->LoadRodAndReel(Skerry::QX_Define::PLAYER_MESH_TYPE,
                                                                    Skerry::QX_Define::PLAYER_BASE_PARTS_INDEX, 0, 0)) {
                Skerry::PlaykitExtension::SetParentLocalReset(figure->transform(), rodParent.get());
                rod = figure;
                playerObj = figure;
            }
        }
        gameObject().SetActive(true);
        RefreshAll();
        return;
    }
    // Without a pool manager the object is still switched off below.
    if (auto* pools = Skerry::QX_PoolManager::Instance()) pools->DeSpawn(Category::Object, &transform(), 0.0f);
    gameObject().SetActive(false);
}

void RC_RodContainer::RefreshAll() {
    if (_characterSystem) _characterSystem->RefreshRodAndReel();
    // The interface gives no component to hold on to, so the cast finds the component that
    // implements it and the reference is tied to that owner.
    if (!reelDistanceInfo && rodParent)
        if (engine::GameObject* canvas = engine::FindChild(rodParent->gameObject(), "Canvas"))
            if (auto* readout = canvas->GetComponentInChildren<IReelDistanceReadout>(true))
                if (auto* owner = dynamic_cast<engine::Component*>(readout))
                    reelDistanceInfo = engine::Ref<IReelDistanceReadout>(readout, *owner);
    if (!reelDistanceInfo) return;
    auto inventory = GameIoc::InventoryViewModel();
    // Without an inventory the mesh type counts as 0, which differs from 206, so the readout is
    // set up as off.
    const int reelMesh =
        inventory ? inventory->GetEquipItemMeshType(static_cast<int>(Skerry::QX_Enum::eItemType::Reel)) : 0;
    reelDistanceInfo->Init(reelMesh == kReadoutReelMeshType);
}

} // namespace Rivercast
