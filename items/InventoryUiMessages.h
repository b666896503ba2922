#pragma once
// The messages of the inventory page (Inventory_Ui, items/screens/), which
// screens below it send: the item detail popup's button sets, the popups it
// opens and the partner room. The page hears them only while it is shown.
#include <cstdint>

struct InventoryUiMessages {
    // Redraw the equipment slots, the list and the rod display.
    struct RefreshAllMessage {};
    // Redraw the new mark of one tab.
    struct SetTabNewMarkMessage {
        std::int32_t tapType = 0;
    };
    // Open the detail popup of the item last opened from the page again.
    struct SelectItemMessage {};
    // A cell at that list position was tapped.
    struct SelectItemFromUnitMessage {
        std::int32_t index = 0;
    };
};
