#pragma once
// The view model of the player's items and equipment: one instance in the game's view-model
// container between two installs (Rivercast::GameIoc), made on its first
// lookup with the parameterless constructor.
//
// It holds every owned item by kind (in order of arrival), the equipped
// items (the same records), one summary per stack item index, and the cells
// of the inventory page's current tab. A stack item is held twice: a full
// record in its kind's list and a summary in the stack list, both carrying
// the whole count; any other item is one record per server item. Only this
// model adds or removes records; the screens hold them by reference.
#include "framework/QX_Enum.h"
#include "items/ItemInfo.h"
#include "protocol/records/Item.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class InventoryViewModel {
public:
    using ItemRef = std::shared_ptr<ItemInfo>;
    using ItemList = std::vector<ItemRef>;
    using eAbilityType = Skerry::QX_Enum::eAbilityType;

    static constexpr int EMPTY_SLOT_INDEX = 9000000;
    static constexpr int ADD_SLOT_INDEX = 9900000;
    // What UpdateItem takes off before adding the answer's record.
    static constexpr int UPDATE_REMOVE_COUNT = 100000;
    // The most cells the bag list makes for one stack item.
    static constexpr int kMaxCellsPerStackItem = 999;

    // Points the player's ability totals at the equipment
    // (ItemData::PlayerItemAbility).
    InventoryViewModel();

    // ---- filling
    // Empties the owned, equipped and stack lists.
    void ClearItem();
    void UpdateItems(const std::vector<std::shared_ptr<Rivercast::Service::Param::Item>>& items, int newMarkCount);
    void AddItem(const Rivercast::Service::Param::Item& item, int newMarkCount);
    // An unknown index and a supply box (kind 21) are ignored.
    void AddItem(int itemUID, int itemIndex, int newMarkCount, bool isEquipment, int durability, int reinforceCount,
                 int amount);
    // Takes UPDATE_REMOVE_COUNT off (an ordinary item: its record goes), then
    // adds the answer's record: the held count becomes the answer's.
    void UpdateItem(const Rivercast::Service::Param::Item& item, int newMarkCount);
    void RemoveHaveItem(int itemType, int itemUId, int count);
    void RemoveHaveItem(const ItemInfo& itemInfo, int count) { RemoveHaveItem(itemInfo.itemType, itemInfo.itemUId, count); }

    // ---- stack counts
    void AddStackItemCount(int uId, int itemIndex, int addCount, int newMarkCount);
    void RemoveStackItemCount(int itemIndex, int removeCount);
    int GetStackItemCount(int itemIndex) const;
    int CompareStackItemCount(int itemIndex, int count) const { return GetStackItemCount(itemIndex) - count; }

    // ---- equipment
    const ItemList& GetEquipItemList() const { return _equipItemList; }
    ItemRef GetEquipItemByType(int itemType) const;
    ItemRef GetEquipItemInfoFromType(int itemType) const { return GetEquipItemByType(itemType); }
    bool IsExistEquipItemFromType(int itemType) const { return GetEquipItemByType(itemType) != nullptr; }
    void SetEquipItem(int itemType, int itemUId);
    void ChangeEquipItem(int itemType, const ItemRef& newEquipItem);
    // Kinds 1 to 4 re-equip the kind's default item; a capsule leaves its
    // slot empty.
    void SetUnEquipItem(int itemType, int itemUId);

    // ---- wear, repair, reinforcement
    // After a bite: every equipped piece loses 1 durability; a spent capsule
    // leaves the equipment and its kind's list.
    void UseEquipedItem();
    void ClearReserveRemoveItemUIdList() { _reserveRemoveItemUIdList.clear(); }
    void SetRepairItem(const ItemInfo& itemInfo);
    void SetReinforceItem(const ItemInfo& itemInfo);
    bool IsMaxReinforce(const ItemInfo& itemInfo) const;

    // ---- new marks
    bool IsExistNewHaveItem(int itemType) const;
    bool IsExistNewHaveCapsuleItem() const;
    bool IsExistNewHaveStackItem() const;
    bool IsExistNewHaveItem() const;
    void SetHaveStackItemNewMarkOff(int itemType, int itemIndex);

    // ---- cells of a tab
    void ListUp(eInventoryListType nowListType);
    int GetItemCount() const { return static_cast<int>(_itemList.size()); }
    const ItemRef& GetItemByIndex(int index) const { return _itemList.at(static_cast<std::size_t>(index)); }

    // ---- equipped models
    int GetEquipItemMeshType(int itemType) const;
    int GetEquipItemPartsType(int itemType) const;

    // ---- abilities
    // The item's table value compounded over reinforceCount + addReinforceCount
    // levels of its reinforcement rows (itemType is not used).
    float GetItemAbility(int itemType, int itemIndex, int reinforceCount, eAbilityType abilityType,
                         int addReinforceCount) const;
    float GetHaveItemAbility(const ItemInfo& itemInfo, eAbilityType abilityType, int addReinforceCount) const;
    // Summed over every equipped record.
    float GetEquipItemAbility(eAbilityType abilityType) const;
    float GetEquipItemAbility(int abilityType) const { return GetEquipItemAbility(static_cast<eAbilityType>(abilityType)); }
    float GetEquipItemAbility(int itemType, eAbilityType abilityType) const;
    static std::string GetEquipItemAbilityCompareString(eAbilityType abilityType, float ability, float equipAbility);

    // ---- owned items
    // The kind's list itself; null when the kind has none.
    const ItemList* GetHaveItemListFromType(int itemType) const;
    // A new list of the records of that index in its kind's list; nullopt
    // when the kind has no list.
    std::optional<ItemList> GetHaveItemList(int itemIndex) const;
    ItemList GetHaveItemList(std::span<const int> types, const std::function<bool(const ItemInfo&)>& predicate) const;
    int GetHaveItemCount(int type, int itemIndex) const;
    int GetTradableHaveItemCount(int type, int itemIndex) const { return GetHaveItemCount(type, itemIndex); }
    int GetItemCount(int itemIndex, int itemType) const;
    // Bag slots in use.
    int GetTotalItemCount() const;

    // ---- quick equipment
    // An owned item of the kind whose main ability beats the equipped one's,
    // not weighed before; each record is weighed once in its life.
    ItemRef GetItemInfoForQuickEquipment(int itemType);

    const ItemList& GetStackItemList() const { return _stackItemList; }

private:
    ItemList* ListOf(int itemType);
    const ItemList* ListOf(int itemType) const;
    ItemList& ListOrNew(int itemType);
    static int CellsOf(const ItemInfo& summary);

    // Kind -> its records, kinds in the order their lists were made.
    std::vector<std::pair<int, ItemList>> _haveItemList;
    ItemList _capsuleList;
    ItemList _stackItemList;
    ItemList _etcItemList;
    ItemList _equipItemList;
    ItemList _itemList;
    std::vector<int> _reserveRemoveItemUIdList;
};
