#pragma once
// Final-pin bands of the tension bar per group ("FinalPinInfo.txt"); a band holds MinRange <= rate < MaxRange.
#include <array>
#include <span>
#include <string_view>

#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_FinalPinInfo(C) \
    C(int, Index) C(int, GroupType) C(int, Result) C(float, MinRange) C(float, MaxRange) \
    C(float, PinDamageMultiple) C(float, TensionDecRate) C(float, CoolTime)

RC_DECLARE_TABLE_EX(tb_FinalPinInfo, RC_COLUMNS_tb_FinalPinInfo);

struct tb_FinalPinInfoEx : tb_FinalPinInfo {
    // MinRange, MaxRange and TensionDecRate hold fractions (read in percent).
    bool PostProcess(std::span<const std::string_view> rawData) override;
};
