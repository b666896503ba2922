#pragma once
// Final-pin damage boost by stacked damage lines ("StackBoostInfo.txt", keys 1..N).
#include <array>
#include <span>
#include <string_view>

#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_StackBoostInfo(C) \
    C(int, Index) C(int, StackCountMin) C(int, StackCountMax) C(int, DamageRatio)

RC_DECLARE_TABLE_EX(tb_StackBoostInfo, RC_COLUMNS_tb_StackBoostInfo);

struct tb_StackBoostInfoEx : tb_StackBoostInfo {
    float DamageRatio_Normalized = 0.0f;
    bool PostProcess(std::span<const std::string_view> rawData) override;
};
