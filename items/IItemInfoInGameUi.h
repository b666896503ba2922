#pragma once
// What the item detail popup's in-game button set asks of the fishing page,
// which lives in a library above the item screens: the page implements it
// and hands itself to the popup's in-game opening.
class IItemInfoInGameUi {
public:
    virtual ~IItemInfoInGameUi() = default;
    // Redraws the page's equipment slots.
    virtual void SetAllEquipItemInfo() = 0;
    // Opens the inventory page over the fishing page.
    virtual void OpenPopupInventory() = 0;
};
