/*
 * Computes the item rules over two sources of state. Abilities, comparisons and the fishing check
 * ask the inventory view model for the equipment on each call, so they follow a change at once.
 * The set bonus is cached: SetItemSetAbility fills dicEquipItemSetType and equipItemSetAbility,
 * and GetItemSetAbility only reads them, so it must run again after the equipment changes.
 * Constructing an ItemData hands PlayerItemAbility to PlayerData, which joins both sources into
 * one total.
 */
#include "items/ItemData.h"

#include "data/TableData.h"
#include "data/tables/tb_Item.h"
#include "framework/NetFormat.h"
#include "framework/QX_Define.h"
#include "framework/QX_Util.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "items/InventoryViewModel.h"
#include "framework/QX_DataManager.h"
#include "player/PlayerData.h"

#include <cmath>

using Skerry::QX_Define;

namespace {

std::shared_ptr<InventoryViewModel> Inventory() { return Rivercast::GameIoc::InventoryViewModel(); }

} // namespace

// Saturates before the cast because converting a floating value outside int's range is undefined
// in C++. An infinity gives 0 like NaN, not the nearest limit. -3.7 gives -3.
int ItemData::WholeAbility(float value) {
    if (!std::isfinite(value)) return 0;
    // Widened to double because 2147483647 has no exact float, so the limit tests below compare
    // against the true bounds.
    const double t = std::trunc(static_cast<double>(value));
    if (t >= 2147483647.0) return 2147483647;
    if (t <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(t);
}

// The test against 0 keeps kinds without a default out: kind 5 with index 0 would otherwise equal
// DefaultItemIndex's 0 and count as a default item.
bool ItemData::IsDefaultItem(int itemType, int itemIndex) {
    const int defaultIndex = DefaultItemIndex(itemType);
    return defaultIndex != 0 && itemIndex == defaultIndex;
}

int ItemData::DefaultItemIndex(int itemType) {
    switch (itemType) {
    case 1: return QX_Define::DEFAULT_ROD_ITEM_INDEX;
    case 2: return QX_Define::DEFAULT_REEL_ITEM_INDEX;
    case 3: return QX_Define::DEFAULT_LURE_ITEM_INDEX;
    case 4: return QX_Define::DEFAULT_LINE_ITEM_INDEX;
    default: return 0;
    }
}

bool ItemData::IsPlayerConsumeItem(int itemIndex) {
    return itemIndex == 6001 || itemIndex == 6101 || itemIndex == 6201 || itemIndex == 6301 || itemIndex == 6601;
}

bool ItemData::IsStackItem(int itemType) const {
    const auto row = tb_Item::Manager.FirstWhere([&](const tb_ItemEx& r) { return r.ItemType == itemType; });
    return row && row->ItemStack > 0;
}

// Kinds 5 to 8 have a single ability, so Main and Sub give the same answer there: kind 7 is
// BigFishRate for both. Other kinds give None.
ItemData::eAbilityType ItemData::GetAbilityTypeForMainSubAbility(eItemAbilityMainSubType mainSub, int itemType) {
    const bool main = mainSub == eItemAbilityMainSubType::Main;
    switch (itemType) {
    case 1: return main ? eAbilityType::Atk : eAbilityType::CriRate;
    case 2: return main ? eAbilityType::AddDamage : eAbilityType::Str;
    case 3: return main ? eAbilityType::RareRate : eAbilityType::CriDamage;
    case 4: return main ? eAbilityType::LineLength : eAbilityType::Elasticity;
    case 5: return eAbilityType::AddCoinRate;
    case 6: return eAbilityType::AddExpRate;
    case 7: return eAbilityType::BigFishRate;
    case 8: return eAbilityType::AddDamage;
    default: return eAbilityType::None;
    }
}

float ItemData::GetItemMainSubAbility(eItemAbilityMainSubType mainSub, int itemType, int itemIndex,
                                      int reinforceCount) const {
    return Inventory()->GetItemAbility(itemType, itemIndex, reinforceCount,
                                       GetAbilityTypeForMainSubAbility(mainSub, itemType), 0);
}

float ItemData::GetEquipItemMainSubAbility(eItemAbilityMainSubType mainSub, int equipItemType) const {
    const auto equipped = Inventory()->GetEquipItemByType(equipItemType);
    // With an empty slot the comparison below subtracts 0, so a candidate item shows its whole
    // value as the gain.
    if (!equipped) return 0.0f;
    return GetItemMainSubAbility(mainSub, equipItemType, equipped->itemIndex, equipped->reinforceCount);
}

float ItemData::GetCompareEquipItemMainSubAbility(eItemAbilityMainSubType mainSub, const ItemInfo& item) const {
    return GetCompareEquipItemMainSubAbility(mainSub, item.itemType, item.itemIndex, item.reinforceCount);
}

// A table row carries no reinforce count, so it is weighed at 0 against the equipped item at its
// own count.
float ItemData::GetCompareEquipItemMainSubAbility(eItemAbilityMainSubType mainSub, const tb_ItemEx& row) const {
    return GetCompareEquipItemMainSubAbility(mainSub, row.ItemType, row.Index, 0);
}

float ItemData::GetCompareEquipItemMainSubAbility(eItemAbilityMainSubType mainSub, int itemType, int itemIndex,
                                                  int reinforceCount) const {
    // Positive means better than what is worn: 12 against an equipped 9 gives 3.
    return GetItemMainSubAbility(mainSub, itemType, itemIndex, reinforceCount) -
           GetEquipItemMainSubAbility(mainSub, itemType);
}

std::string ItemData::GetAbilityTypeName(eAbilityType abilityType) {
    return Skerry::QX_Localization::Instance().GetAbilityName(abilityType);
}

std::string ItemData::GetDisplayAbility(eAbilityType abilityType, float ability) {
    switch (abilityType) {
    case eAbilityType::Atk:
    case eAbilityType::Str:
    case eAbilityType::AddDamage: return sys::Format("{0}", WholeAbility(ability));
    case eAbilityType::LineLength:
        // The length is in metres, as the return below prints it, so times 100 passes ConvertUnit
        // centimetres. A player set to feet reads yards.
        if (QX_Util::DistanceUnit() == QX_Util::eUnitType::ft)
            return sys::Format("{0:F1}{1}", QX_Util::ConvertUnit(ability * 100.0f, QX_Util::eUnitType::yd),
                               QX_Util::eUnitType::yd);
        return sys::Format("{0}{1}", ability, QX_Util::eUnitType::m);
    // These abilities are stored as fractions: 0.125 is written 12.5%, and 0.1 is written 10%
    // because the format drops a zero decimal.
    default: return sys::Format("{0:0.#}%", ability * 100.0f);
    }
}

int ItemData::GetEquipItemSetType(int itemType) const {
    const auto equipped = Inventory()->GetEquipItemByType(itemType);
    return equipped ? equipped->itemSetType : -1;
}

int ItemData::GetEquipItemSetTypeCount(int itemSetType) const {
    // Set type 0 stands for no set, so pieces without one never add up to a set.
    if (itemSetType == 0) return 0;
    int count = 0;
    for (int kind = 1; kind <= 4; ++kind)
        if (GetEquipItemSetType(kind) == itemSetType) ++count;
    return count;
}

void ItemData::SetItemSetAbility() {
    // Both members are emptied first, since the loops below only add and a second call would
    // otherwise double the bonus.
    dicEquipItemSetType.clear();
    equipItemSetAbility.fill(0.0f);
    const auto inventory = Inventory();
    for (int kind = 1; kind <= 4; ++kind) {
        // Every player wears a piece of each kind (the default items); a
        // slot found empty all the same counts for nothing.
        if (const auto equipped = inventory->GetEquipItemByType(kind)) ++dicEquipItemSetType[equipped->itemSetType];
    }
    for (const auto& [setType, count] : dicEquipItemSetType) {
        // Type 0 is counted above but earns nothing. With three pieces of set 5 and one of set 7,
        // rows 0, 1 and 2 of set 5 are added and set 7 is skipped.
        if (setType < 1 || count < 2) continue;
        const auto rows = TableData::Instance().GetTbItemSetOptionList(setType);
        // A set with fewer rows than pieces gives the rows it has.
        for (int j = 0; j < count && j < static_cast<int>(rows.size()); ++j) {
            const auto& row = *rows[static_cast<std::size_t>(j)];
            // The declared count is held to both arrays, and a negative one becomes 0: a count of
            // 3 with two types and three values reads two pairs.
            const std::size_t options = std::min({static_cast<std::size_t>(std::max(row.OptionAbilityCount, 0)),
                                                  row.OptionAbilityType_Normalized.size(),
                                                  row.OptionAbilityValue_Normalized.size()});
            for (std::size_t m = 0; m < options; ++m) {
                const int type = row.OptionAbilityType_Normalized[m];
                // The type comes from table data and indexes the array directly, so anything
                // outside 0 to 32 is skipped.
                if (type < 0 || type >= static_cast<int>(equipItemSetAbility.size())) continue;
                equipItemSetAbility[static_cast<std::size_t>(type)] += row.OptionAbilityValue_Normalized[m];
            }
        }
    }
}

// The hook is a static function, so it is tied to no instance and looks up the current inventory
// and item rules on each call.
ItemData::ItemData() { PlayerData::SetItemAbilitySource(&ItemData::PlayerItemAbility); }

float ItemData::PlayerItemAbility(int abilityType, bool withSetBonus) {
    float total = 0.0f;
    if (Rivercast::GameIoc::ViewModel().IsRegistered<InventoryViewModel>())
        if (const auto inventory = Rivercast::GameIoc::InventoryViewModel())
            total += inventory->GetEquipItemAbility(abilityType);
    if (!withSetBonus) return total;
    if (const auto items = Skerry::QX_DataManager::Instance().itemData) total += items->GetItemSetAbility(abilityType);
    return total;
}

float ItemData::GetItemSetAbility(int abilityType) const {
    if (abilityType < 0 || abilityType >= static_cast<int>(equipItemSetAbility.size())) return 0.0f;
    return equipItemSetAbility[static_cast<std::size_t>(abilityType)];
}

ItemData::eItemType ItemData::CheckEquipItemForFishing() const {
    const auto inventory = Inventory();
    // Later kinds overwrite earlier ones, so the highest blocking kind is reported: a worn-out rod
    // (1) with a missing lure (3) gives 3. Left at -1, nothing blocks.
    int r = -1;
    for (int kind = 1; kind <= 4; ++kind) {
        const auto equipped = inventory->GetEquipItemByType(kind);
        // A missing rod or reel passes; a missing lure or line does not.
        if (!equipped) {
            if (kind >= 3) r = kind;
            continue;
        }
        // Default items pass even at durability 0, so wear alone cannot stop a player who uses
        // them.
        if (!IsDefaultItem(kind, equipped->itemIndex) && equipped->durability == 0) r = kind;
    }
    return static_cast<eItemType>(r);
}
