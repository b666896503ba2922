/*
 * Turns the numbered ability columns of a set row into two parallel lists as long as the row's
 * count. Pairs are parsed again from the raw cells, and a value is scaled down unless its type
 * counts as an integer ability.
 */
#include "data/tables/tb_ItemSetOption.h"
#include "framework/QX_Define.h"

namespace {
constexpr float kDivision = Skerry::QX_Define::ABILITY_DIVISION_VALUE;
} // namespace

bool tb_ItemSetOptionEx::PostProcess(std::span<const std::string_view> rawData) {
    // The count must name pairs that exist on the line: five at most.
    if (OptionAbilityCount < 0 || OptionAbilityCount > 5) return false;
    OptionAbilityType_Normalized.assign(OptionAbilityCount, 0);
    OptionAbilityValue_Normalized.assign(OptionAbilityCount, 0.0f);
    for (int j = 0; j < OptionAbilityCount; ++j) {
        int& type = OptionAbilityType_Normalized[j];
        float& value = OptionAbilityValue_Normalized[j];
        // Pairs start at cell 5: j = 0 reads cells 5 and 6, j = 4 reads 13 and 14. The type is
        // needed first, since it decides the division below.
        if (!TableCell::Parse(rawData[5 + 2 * j], type) || !TableCell::Parse(rawData[6 + 2 * j], value))
            return false;
        if (!CheckIntegerValueForAbility(type)) value /= kDivision;
    }
    return true;
}
