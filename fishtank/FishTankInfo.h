#pragma once
// One fish tank of the tank table as the player holds it.
#include <cstdint>
#include <vector>

#include "engine/EnumText.h"

// What a cell of the tank's fish list shows.
enum class eFishTankSlotType : std::int32_t {
    Fish = 0,
    Empty = 1,
    AddSlot = 2,
    Max = 3,
};
RC_ENUM_TEXT(eFishTankSlotType, {eFishTankSlotType::Fish, "Fish"}, {eFishTankSlotType::Empty, "Empty"},
             {eFishTankSlotType::AddSlot, "AddSlot"}, {eFishTankSlotType::Max, "Max"});

// Which fish a sale takes.
enum class eFishTankSellType : std::int32_t {
    SelectFish = 0,
    AllMaxFish = 1,
    AllFish = 2,
};
RC_ENUM_TEXT(eFishTankSellType, {eFishTankSellType::SelectFish, "SelectFish"},
             {eFishTankSellType::AllMaxFish, "AllMaxFish"}, {eFishTankSellType::AllFish, "AllFish"});

struct FishTankInfo {
    int index = 0;               // the tank row's Index; the tank's id on the wire ("aquarium_idx")
    bool isOpen = false;         // the player owns the tank
    bool isRepresent = false;    // the representative tank (the first flagged one counts)
    int slotExtendCount = 0;     // slot extensions bought ("extend")
    int maxSlotCount = 0;        // the server's "slot_count" as last received (not read: slots come from the table)
    int nowFishCount = 0;        // the server's "cur_count" as last received (not read: the kept fish are counted)
    std::vector<int> setFishIndex; // the row's SetFishIndex
};
