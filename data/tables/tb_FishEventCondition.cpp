/*
 * Derives the fraction form of the event rate from its percent column.
 */
#include "data/tables/tb_FishEventCondition.h"

bool tb_FishEventConditionEx::PostProcess(std::span<const std::string_view>) {
    FishEventRate_Normalized = FishEventRate / 100.0f;
    return true;
}
