/*
 * Gathers the numbered type and value columns of an event into two lists of equal length.
 */
#include "data/tables/tb_FishEventList.h"

bool tb_FishEventListEx::PostProcess(std::span<const std::string_view> rawData) {
    // The count must name pairs that exist on the line: five at most.
    if (MaxAbilityCount < 0 || MaxAbilityCount > 5) return false;
    // A count of 0 leaves both lists empty, and the row is still accepted.
    AbilityType_Normalized.assign(MaxAbilityCount, Skerry::QX_Enum::eFishAbilityType::None);
    AbilityValue_Normalized.assign(MaxAbilityCount, 0.0f);
    // Pairs start at cell 5: j = 0 reads cells 5 and 6, j = 4 reads 13 and 14.
    for (int j = 0; j < MaxAbilityCount; ++j) {
        int type = 0;
        if (!TableCell::Parse(rawData[5 + 2 * j], type) ||
            !TableCell::Parse(rawData[6 + 2 * j], AbilityValue_Normalized[j]))
            return false;
        AbilityType_Normalized[j] = static_cast<Skerry::QX_Enum::eFishAbilityType>(type);
    }
    return true;
}
