/*
 * Scales percent columns to fractions in place, so a second run on the same row would divide
 * again.
 */
#include "data/tables/tb_FinalPinInfo.h"

bool tb_FinalPinInfoEx::PostProcess(std::span<const std::string_view>) {
    MinRange /= 100.0f;
    MaxRange /= 100.0f;
    TensionDecRate /= 100.0f;
    return true;
}
