#pragma once
// The item rules every item screen shares: the kinds and their predicates,
// the main and sub ability of each kind, ability values at a reinforce
// level, how an ability is written, the item-set bonus of the equipped rod,
// reel, lure and line, and the equipment check before a cast. Rules that
// need no state are static. The equipment is the inventory view model's
// (GameIoc::InventoryViewModel).
#include "framework/QX_Enum.h"

#include <array>
#include <map>
#include <memory>
#include <string>

struct tb_ItemEx;
class ItemInfo;

class ItemData {
public:
    // Points the player's ability totals at the equipment (PlayerItemAbility).
    ItemData();
    // The equipped items' ability and, with `withSetBonus`, the item-set
    // bonus: the registered inventory's equipment and the data manager's
    // item rules, each when present.
    static float PlayerItemAbility(int abilityType, bool withSetBonus);

    using eItemType = Skerry::QX_Enum::eItemType;
    using eAbilityType = Skerry::QX_Enum::eAbilityType;
    using eItemAbilityMainSubType = Skerry::QX_Enum::eItemAbilityMainSubType;

    // Set type -> pieces of it among the equipped rod, reel, lure and line,
    // as of the last SetItemSetAbility (set type 0 counted too).
    std::map<int, int> dicEquipItemSetType;
    // The set bonus by eAbilityType, as of the last SetItemSetAbility.
    std::array<float, 33> equipItemSetAbility{};

    // ---- kinds
    static bool IsCapsuleItem(int itemType) { return itemType >= 5 && itemType <= 8; }
    static bool IsEquipableItemType(int itemType) { return itemType >= 1 && itemType <= 8; }
    static bool IsRepairableItemType(int itemType) { return itemType >= 1 && itemType <= 4; }
    static bool IsRepairableItem(int itemType, int itemIndex) {
        return IsRepairableItemType(itemType) && !IsDefaultItem(itemType, itemIndex);
    }
    static bool IsReinforceableItemType(int itemType) { return itemType == 1 || itemType == 2; }
    static bool IsReinforceableItem(int itemType, int itemIndex) {
        return IsReinforceableItemType(itemType) && !IsDefaultItem(itemType, itemIndex);
    }
    static bool IsJustSellEquipItem(int itemType) { return itemType <= 0 || itemType > 4; }
    // The default item of kinds 1 to 4 (every player owns it).
    static bool IsDefaultItem(int itemType, int itemIndex);
    static int DefaultItemIndex(int itemType); // 0 outside kinds 1 to 4
    static bool IsPlayerConsumeItem(int itemIndex);
    // From the first item row of the kind in table order; false without one.
    bool IsStackItem(int itemType) const;

    // ---- abilities
    static eAbilityType GetAbilityTypeForMainSubAbility(eItemAbilityMainSubType mainSub, int itemType);
    static eAbilityType GetItemAbilityType(eItemAbilityMainSubType mainSub, int itemType) {
        return GetAbilityTypeForMainSubAbility(mainSub, itemType);
    }
    float GetItemMainSubAbility(eItemAbilityMainSubType mainSub, int itemType, int itemIndex, int reinforceCount) const;
    // Of the item equipped in that kind; 0 when none.
    float GetEquipItemMainSubAbility(eItemAbilityMainSubType mainSub, int equipItemType) const;
    // The item's value minus that of the equipped item of its kind.
    float GetCompareEquipItemMainSubAbility(eItemAbilityMainSubType mainSub, const ItemInfo& item) const;
    float GetCompareEquipItemMainSubAbility(eItemAbilityMainSubType mainSub, const tb_ItemEx& row) const;
    float GetCompareEquipItemMainSubAbility(eItemAbilityMainSubType mainSub, int itemType, int itemIndex,
                                            int reinforceCount) const;

    // False for the whole-number abilities Atk, Str, AddDamage, LineLength.
    static bool CheckPercentAbilityType(eAbilityType abilityType) { return CheckPercentAbilityType(static_cast<int>(abilityType)); }
    static bool CheckPercentAbilityType(int abilityType) {
        return !(abilityType == 1 || abilityType == 2 || abilityType == 5 || abilityType == 11);
    }
    static bool CheckPercentMainSubAbility(eItemAbilityMainSubType mainSub, int itemType) {
        return CheckPercentAbilityType(GetAbilityTypeForMainSubAbility(mainSub, itemType));
    }

    static std::string GetAbilityTypeName(eAbilityType abilityType);
    static std::string GetAbilityTypeName(int abilityType) { return GetAbilityTypeName(static_cast<eAbilityType>(abilityType)); }
    static std::string GetItemMainSubAbilityName(eItemAbilityMainSubType mainSub, int itemType) {
        return GetAbilityTypeName(GetAbilityTypeForMainSubAbility(mainSub, itemType));
    }
    // The value toward zero as a whole number (saturated; 0 for NaN).
    static int WholeAbility(float value);
    // Whole numbers for Atk, Str, AddDamage; a length with its unit for
    // LineLength; a percentage "{0:0.#}%" for the others.
    static std::string GetDisplayAbility(eAbilityType abilityType, float ability);
    static std::string GetDisplayAbility(int abilityType, float ability) {
        return GetDisplayAbility(static_cast<eAbilityType>(abilityType), ability);
    }

    // ---- item sets
    // The set type of the item equipped in that kind; -1 when none.
    int GetEquipItemSetType(int itemType) const;
    bool CompareItemSet(int unEquipItemSetType, int equipItemType) const {
        return unEquipItemSetType == GetEquipItemSetType(equipItemType);
    }
    int GetEquipItemSetTypeCount(int itemSetType) const;
    bool CheckItemSet(int setType) const { return setType != 0 && GetEquipItemSetTypeCount(setType) >= 2; }
    bool CheckEquipItemSet(int equipItemType) const { return CheckItemSet(GetEquipItemSetType(equipItemType)); }
    // Recounts the sets of the equipped rod, reel, lure and line and sums the
    // bonus rows 0 to k - 1 of every set of k >= 2 pieces.
    void SetItemSetAbility();
    float GetItemSetAbility(eAbilityType abilityType) const { return GetItemSetAbility(static_cast<int>(abilityType)); }
    float GetItemSetAbility(int abilityType) const;

    // ---- the check before a cast
    // None (-1) when the equipment allows a cast, else the highest blocking
    // kind: a lure or line missing, or a non-default piece at durability 0.
    eItemType CheckEquipItemForFishing() const;
};
