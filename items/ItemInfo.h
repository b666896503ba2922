#pragma once
// One owned item, or one cell of the inventory list: built by the inventory
// view model from the server's item records and the item table and handed
// to the item screens by reference.
#include <cstdint>

// What a cell of the inventory list holds.
enum class eInventorySlotType : std::int32_t { Item = 0, StackItem = 1, Empty = 2, AddSlot = 3, Max = 4 };

// The tabs of the inventory page: tab t below Capsule shows item kind t + 1,
// Capsule the kinds 5 to 8, Etc the stack items.
enum class eInventoryListType : std::int32_t { Rod = 0, Reel = 1, Lure = 2, Line = 3, Capsule = 4, Etc = 5, Max = 6 };

class ItemInfo {
public:
    int itemUId = 0;   // the server's user item id (a stack: of its first record)
    int itemIndex = 0; // the item table index (cells: 9000000 + n empty, 9900000 add-slot)
    int itemType = 0;  // eItemType
    int itemRarity = 0;
    int itemSetType = 0;
    int itemMeshType = 0;
    int itemPartsType = 0;
    int itemLevel = 0;
    bool isEquipment = false;
    int reinforceCount = 0;
    int maxDurability = 0;
    int stack = 0;      // the stack size, for stack items only
    int durability = 0; // durability left (capsules: uses left)
    int haveCount = 0;  // a stack item: the whole count of its index
    int newMarkCount = 0;
    // Weighed already for a quick-equipment proposal.
    bool isCheckQuickEquipment = false;
    eInventorySlotType inventorySlotType = eInventorySlotType::Item;
    int reinforceType = 0;

    // Every field into the target.
    void CopyData(ItemInfo& target) const { target = *this; }
};
