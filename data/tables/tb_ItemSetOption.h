/*
 * Declares the set bonus row and an extended row that gathers its five numbered type and value
 * columns into lists a loop can walk.
 */
#pragma once
// Set bonuses ("ItemSetOption.txt"), a set's rows in order of `SetCount`.
#include <array>
#include <span>
#include <string_view>

#include "data/tables/TableColumns.h"

// `PostProcess` reads cells 5 to 14 by position, so a column inserted before or among the pairs
// needs its indexes changed too.
#define RC_COLUMNS_tb_ItemSetOption(C) \
    C(int, Index) C(std::string, SetName) C(int, SetType) C(int, SetCount) \
    C(int, OptionAbilityCount) C(int, OptionAbilityType1) C(int, OptionAbilityValue1) \
    C(int, OptionAbilityType2) C(int, OptionAbilityValue2) C(int, OptionAbilityType3) \
    C(int, OptionAbilityValue3) C(int, OptionAbilityType4) C(int, OptionAbilityValue4) \
    C(int, OptionAbilityType5) C(int, OptionAbilityValue5)

RC_DECLARE_TABLE_EX(tb_ItemSetOption, RC_COLUMNS_tb_ItemSetOption);

struct tb_ItemSetOptionEx : tb_ItemSetOption {
    // Entry j of both lists is pair j + 1; a count of 0 leaves both empty.
    IntList OptionAbilityType_Normalized;
    FloatList OptionAbilityValue_Normalized;
    bool PostProcess(std::span<const std::string_view> rawData) override;
};
