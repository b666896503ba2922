/*
 * Dresses the player's figure by turning mesh and parts types into Parts rows and passing them to
 * the base class. LoadRodAndReel has to come first, as RefreshRodAndReel does nothing without a
 * base object; the latter can then be called again whenever the equipment changes.
 */
#include "fishing/scenery/PlayerCharacterSystem.h"

#include <string>

#include "data/TableData.h"
#include "engine/ColorUtility.h"
#include "engine/GameObject.h"
#include "engine/motion/Animator.h"
#include "engine/motion/MeshRenderer.h"
#include "framework/QX_App.h"
#include "framework/QX_Define.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_PoolManager.h"
#include "items/InventoryViewModel.h"
#include "items/ItemInfo.h"

namespace Rivercast {

namespace {
using Category = Skerry::QX_PoolManager::ePoolMgrCategory;
using ItemType = Skerry::QX_Enum::eItemType;
constexpr std::size_t kReelLineColour = 2; // the LineColor entry the reel's line shows
} // namespace

int PlayerCharacterSystem::GetPartsIndex(int meshType, int partsType) {
    // The parts type has to stay below 10, or it runs into the next mesh type: 101 with type 11
    // and 102 with type 1 both give 11021.
    return Skerry::QX_Define::PLAYER_BASE_PARTS_INDEX + meshType * 10 + partsType;
}

engine::GameObject* PlayerCharacterSystem::LoadRodAndReel(int meshType, int baseBodyId, int rodPartsType,
                                                          int reelPartsType) {
    engine::GameObject* base = LoadBase(baseBodyId, static_cast<int>(Category::PlayerParts));
    if (!base) return nullptr;
    const int rod = rodPartsType > 0 ? GetPartsIndex(meshType, rodPartsType) : 0;
    const int reel = reelPartsType > 0 ? GetPartsIndex(meshType, reelPartsType) : 0;
    // A part that fails to load does not fail the figure; the base is returned all the same.
    if (rod > 0) ExchangeParts(rod);
    if (reel > 0) ExchangeParts(reel);
    // Rebound last, once the parts are on the model.
    if (animator) animator->Rebind();
    return base;
}

engine::GameObject* PlayerCharacterSystem::ExchangePlayerParts(int meshType, int partsType) {
    return ExchangeParts(GetPartsIndex(meshType, partsType));
}

void PlayerCharacterSystem::RefreshRodAndReel() {
    auto inventory = GameIoc::InventoryViewModel();
    if (!inventory || !baseObject) return;
    for (ItemType kind : {ItemType::Rod, ItemType::Reel}) {
        const int type = static_cast<int>(kind);
        const auto item = inventory->GetEquipItemByType(type);
        if (!item) {
            // Nothing of the kind equipped: the figure shows none (the index
            // rule would give the base body itself).
            DeleteParts(kind == ItemType::Rod ? ePartsType::Rod : ePartsType::Reel);
            continue;
        }
        ExchangeParts(GetPartsIndex(inventory->GetEquipItemMeshType(type), inventory->GetEquipItemPartsType(type)));
        // The texture follows the exchange because a new part brings its own material copies. The
        // parts type serves as the slot here, so it has to agree with the Type of the Parts row
        // just equipped.
        SetTextureParts(static_cast<ePartsType>(inventory->GetEquipItemPartsType(type)),
                        Skerry::QX_App::GetTextureEquipItem(kind, item->itemIndex));
    }
    const auto line = inventory->GetEquipItemByType(static_cast<int>(ItemType::Line));
    const auto row = line ? TableData::Instance().GetItem(line->itemIndex) : nullptr;
    // The colour used is the third entry, so a row with two or fewer leaves the line as it is, as
    // does having no line equipped.
    if (!row || row->LineColor.size() <= kReelLineColour) return;
    const auto colour = engine::ColorUtility::TryParseHtmlString(row->LineColor[kReelLineColour]);
    if (!colour) return;
    // Runs after the loop above so that the colour goes to the reel now worn. Only the first
    // material holding "Lines" is tinted.
    for (const auto& m : GetReelPartsMeterial())
        if (m && m->name.find("Lines") != std::string::npos) {
            m->color = *colour;
            return;
        }
}

} // namespace Rivercast
