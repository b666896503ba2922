/*
 * Turns the whole-number damage ratio into a factor: 150 becomes 1.5.
 */
#include "data/tables/tb_StackBoostInfo.h"

bool tb_StackBoostInfoEx::PostProcess(std::span<const std::string_view>) {
    DamageRatio_Normalized = static_cast<float>(DamageRatio) / 100.0f;
    return true;
}
