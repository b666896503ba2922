/*
 * Derives an item's option percentages from its parsed columns and its ability array from the raw
 * cells.
 */
#include "data/tables/tb_Item.h"
#include "framework/QX_Define.h"

namespace {
constexpr float kDivision = Skerry::QX_Define::ABILITY_DIVISION_VALUE;
} // namespace

bool tb_ItemEx::PostProcess(std::span<const std::string_view> rawData) {
    MainOption1_Percent = static_cast<float>(MainOption1) / 100.0f;
    // Cleared first so that a repeated run does not append the values twice; an option of 150
    // becomes 1.5.
    MainOption2_Percent.clear();
    for (int value : MainOption2) MainOption2_Percent.push_back(static_cast<float>(value) / 100.0f);
    SubOption1_Percent.clear();
    for (double value : SubOption1) SubOption1_Percent.push_back(static_cast<float>(value) / 100.0f);
    return ReadAbilityArray(rawData, 21, &CheckIntegerValueForAbility, kDivision, Ability);
}
