/*
 * Declares the event condition row and an Ex struct that adds its rate as a fraction.
 */
#pragma once
// Fish events tried when a measure reaches a value ("FishEventCondition.txt").
#include <array>
#include <span>
#include <string_view>

#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_FishEventCondition(C) \
    C(int, Index) C(int, CondType) C(float, MinValue) C(float, MaxValue) \
    C(float, MinTime) C(float, MaxTime) C(int, FishEventIndex) C(float, FishEventRate)

RC_DECLARE_TABLE_EX(tb_FishEventCondition, RC_COLUMNS_tb_FishEventCondition);

struct tb_FishEventConditionEx : tb_FishEventCondition {
    // FishEventRate / 100, set by PostProcess, so 35 gives 0.35; the percent column keeps its own
    // value.
    float FishEventRate_Normalized = 0.0f;
    bool PostProcess(std::span<const std::string_view> rawData) override;
};
