#include "data/tables/BaseTable.h"

bool BaseTable::PostProcess(std::span<const std::string_view>) { return true; }

bool BaseTable::CheckIntegerValueForAbility(int abilityType) {
    // Atk, Str, AddDamage, LineLength
    return abilityType == 1 || abilityType == 2 || abilityType == 5 || abilityType == 11;
}

bool BaseTable::CheckIntegerValueForFishAbility(int abilityType) {
    // Dp, Str, Dex, Hp, HpRecovery, MoveSpeed
    switch (abilityType) {
    case 1: case 3: case 4: case 5: case 24: case 28: return true;
    default: return false;
    }
}

bool BaseTable::CheckIntegerValueForAutoBuffAbility(int abilityType) {
    // min_time_de, max_time_de, statuseffect_damage_inc, statuseffect_damage_time_inc
    return abilityType == 1 || abilityType == 2 || abilityType == 4 || abilityType == 6;
}

bool BaseTable::CheckIntegerValueForActiveBuffAbility(int abilityType) {
    // statuseffect_damage_inc, statuseffect_damage_time_inc
    return abilityType == 2 || abilityType == 4;
}

bool BaseTable::ReadMaterials(std::span<const std::string_view> cells, std::size_t first,
                              std::array<int, 5>& types, std::array<int, 5>& ids,
                              std::array<int, 5>& counts) {
    if (first + 15 > cells.size()) return false;
    for (std::size_t j = 0; j < 5; ++j) {
        if (!TableCell::Parse(cells[first + 3 * j], types[j]) ||
            !TableCell::Parse(cells[first + 3 * j + 1], ids[j]) ||
            !TableCell::Parse(cells[first + 3 * j + 2], counts[j]))
            return false;
    }
    return true;
}
