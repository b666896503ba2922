/*
 * Declares the event row with five fixed type and value pairs, and an Ex struct that holds just
 * the pairs in use as two parallel lists.
 */
#pragma once
// What each fish event does ("FishEventList.txt"), with its ability modifiers.
#include <array>
#include <span>
#include <string_view>

#include "data/tables/TableColumns.h"
#include "framework/QX_Enum.h"

// MaxAbilityCount, at cell 4, says how many of the pairs from cell 5 on are taken; PostProcess
// relies on these positions.
#define RC_COLUMNS_tb_FishEventList(C) \
    C(int, Index) C(std::string, Name) C(int, EventType) C(int, EventLevel) \
    C(int, MaxAbilityCount) C(int, AbilityType1) C(float, AbilityValue1) \
    C(int, AbilityType2) C(float, AbilityValue2) C(int, AbilityType3) \
    C(float, AbilityValue3) C(int, AbilityType4) C(float, AbilityValue4) \
    C(int, AbilityType5) C(float, AbilityValue5)

RC_DECLARE_TABLE_EX(tb_FishEventList, RC_COLUMNS_tb_FishEventList);

struct tb_FishEventListEx : tb_FishEventList {
    // Entry j belongs with entry j of AbilityValue_Normalized.
    std::vector<Skerry::QX_Enum::eFishAbilityType> AbilityType_Normalized;
    FloatList AbilityValue_Normalized;
    bool PostProcess(std::span<const std::string_view> rawData) override;
};
