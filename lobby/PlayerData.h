#pragma once
// The player record of the running game: level and experience (from the
// base), tier, nickname and the size of the bag. It holds no currencies;
// those live in the player view model, whose UpdatePlayer fills both.
#include "framework/IUserData.h"
#include "framework/QX_Define.h"

#include <string>

class PlayerData : public IUserData {
public:
    int tier = 0;
    bool nameCheck = false;
    int inventorySlotCount = 0;    // bag size in slots
    int inventorySlotAddTimes = 0; // bag purchases made

    bool IsMaxInventorySlot() const { return inventorySlotCount >= Skerry::QX_Define::MAX_INVENTORY_SLOT_COUNT; }
    void SetPlayerLevel(int level) { _playerLevel.SetValue(level); }
    void SetPlayerTotalExp(int exp) { totalPlayerExp = exp; }
};
