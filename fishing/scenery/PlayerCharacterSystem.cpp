#include "fishing/scenery/PlayerCharacterSystem.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "framework/screens/GameIoc.h"
#include "items/InventoryViewModel.h"
#include "items/ItemInfo.h"

namespace Rivercast {

engine::GameObject* PlayerCharacterSystem::LoadRodAndReel(int type, int baseBodyId, int rodPartsType,
                                                          int reelPartsType) {
    (void)baseBodyId;
    (void)rodPartsType;
    (void)reelPartsType;
    if (rodAndReelObject && meshType == type) return rodAndReelObject.get();
    meshType = type;
    const std::string path = std::string(kModelFolder) + "RodAndReel_" + std::to_string(type);
    auto source = engine::Resources::Load<engine::ObjectTemplate>(path);
    if (!source) {
        engine::Log::Error("PlayerCharacterSystem: the content has no model " + path);
        return nullptr;
    }
    if (rodAndReelObject) engine::Destroy(rodAndReelObject.get());
    engine::GameObject* model = engine::Instantiate(*source, &transform());
    model->SetName("RodAndReel");
    rodAndReelObject = model;
    return model;
}

void PlayerCharacterSystem::ExchangePlayerParts(int type, bool isRefresh) {
    meshType = type;
    if (isRefresh) RefreshRodAndReel();
}

void PlayerCharacterSystem::RefreshRodAndReel() {
    rodItemIndex = reelItemIndex = 0;
    auto inventory = GameIoc::InventoryViewModel();
    if (!inventory) return;
    if (auto rod = inventory->GetEquipItemByType(static_cast<int>(Skerry::QX_Enum::eItemType::Rod))) rodItemIndex = rod->itemIndex;
    if (auto reel = inventory->GetEquipItemByType(static_cast<int>(Skerry::QX_Enum::eItemType::Reel))) reelItemIndex = reel->itemIndex;
}

} // namespace Rivercast
