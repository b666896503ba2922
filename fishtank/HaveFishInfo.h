#pragma once
// One fish kept in a tank (the fish list page also makes placeholder records
// of this type for its empty and add-slot cells).
#include "fishtank/FishTankInfo.h"
#include "framework/DateTime.h"

struct HaveFishInfo {
    HaveFishInfo() = default;
    HaveFishInfo(int _fishIndex, float _size, int _defaultCoin)
        : fishIndex(_fishIndex), size(_size), defaultCoin(_defaultCoin) {}

    int id = 0;                  // the server's fish id ("idx")
    int fishIndex = 0;           // the fish row
    float size = 0;              // the length ("fish_length")
    int defaultCoin = 0;         // coin price at growth rate 0 ("coin")
    int maxGrowthCoin = 0;       // coin price when fully grown, before buffs ("max_growth_coin")
    sys::DateTime catchedTime;   // "created"
    sys::DateTime startGrowthTime; // "start_time"
    sys::DateTime maxGrowthTime; // "max_time": fully grown from this moment on
    int fishTankIndex = 0;       // the tank that holds it ("aquarium_idx")
    bool isBoss = false;         // the fish row is a boss
    bool isLock = false;         // locked: not moved, not sold, left out of bulk sales
    bool isSelectedFishTankSlot = false; // screen state: its cell is selected in the fish list
    eFishTankSlotType fishTankSlotType = eFishTankSlotType::Fish;
};

// What a sale pays, in one currency (or item) index; 0 means nothing.
struct FishSaleProceeds {
    int CurrencyIndex = 0;
    int CurrencyAmount = 0;
    bool operator==(const FishSaleProceeds&) const = default;
};
