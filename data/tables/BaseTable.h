#pragma once
// The base of every table row type `tb_<Table>`. A row type's fields are its
// table's columns in file order; a derived row type `tb_<Table>Ex` fills
// extra fields from the same cells in `PostProcess`.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "data/tables/TableCell.h"

class BaseTable {
public:
    virtual ~BaseTable() = default;

    // Called once per row read, after every column is set and before the row
    // is stored, with the line's cells (cell 0 is `Index`). False when the
    // derived fields cannot be made from the cells; the row then does not load.
    virtual bool PostProcess(std::span<const std::string_view> rawData);

    // The ability kinds whose values are whole numbers and are not divided.
    // (In the header, so that the ability readers' calls through them inline.)
    static bool CheckIntegerValueForAbility(int abilityType) { // eAbilityType
        // Atk, Str, AddDamage, LineLength
        return abilityType == 1 || abilityType == 2 || abilityType == 5 || abilityType == 11;
    }
    static bool CheckIntegerValueForFishAbility(int abilityType) { // eFishAbilityType
        // Dp, Str, Dex, Hp, HpRecovery, MoveSpeed
        switch (abilityType) {
        case 1: case 3: case 4: case 5: case 24: case 28: return true;
        default: return false;
        }
    }
    static bool CheckIntegerValueForAutoBuffAbility(int abilityType) { // eAutoBuffAbilityType
        // min_time_de, max_time_de, statuseffect_damage_inc, statuseffect_damage_time_inc
        return abilityType == 1 || abilityType == 2 || abilityType == 4 || abilityType == 6;
    }
    static bool CheckIntegerValueForActiveBuffAbility(int abilityType) { // eActiveBuffAbilityType
        // statuseffect_damage_inc, statuseffect_damage_time_inc
        return abilityType == 2 || abilityType == 4;
    }

protected:
    using IntegerKindTest = bool (*)(int);

    // Fills `ability` (entry 0 stays 0): entry t is cell `first + t - 1` read
    // as a real number, divided by `divisor` unless `isInteger(t)` holds (a
    // null test divides every entry).
    template <std::size_t L>
    [[gnu::always_inline]] static bool ReadAbilityArray(std::span<const std::string_view> cells, std::size_t first,
                                 IntegerKindTest isInteger, float divisor,
                                 std::array<float, L>& ability) {
        if (first + L - 1 > cells.size()) return false;
        ability[0] = 0.0f;
        for (std::size_t t = 1; t < L; ++t) {
            float value = 0.0f;
            if (!TableCell::Parse(cells[first + t - 1], value)) return false;
            const bool whole = isInteger != nullptr && isInteger(static_cast<int>(t));
            ability[t] = whole ? value : value / divisor;
        }
        return true;
    }

    // Five (type, id, count) material triples from cell `first` on.
    static bool ReadMaterials(std::span<const std::string_view> cells, std::size_t first,
                              std::array<int, 5>& types, std::array<int, 5>& ids,
                              std::array<int, 5>& counts);
};
