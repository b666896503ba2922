/*
 * Supplies the row hook's default, which accepts every row, and the shared reader of material
 * columns.
 */
#include "data/tables/BaseTable.h"

bool BaseTable::PostProcess(std::span<const std::string_view>) { return true; }

bool BaseTable::ReadMaterials(std::span<const std::string_view> cells, std::size_t first,
                              std::array<int, 5>& types, std::array<int, 5>& ids,
                              std::array<int, 5>& counts) {
    if (first + 15 > cells.size()) return false;
    for (std::size_t j = 0; j < 5; ++j) {
        // Triples lie side by side: with first = 10, j = 2 reads cells 16, 17 and 18.
        if (!TableCell::Parse(cells[first + 3 * j], types[j]) ||
            !TableCell::Parse(cells[first + 3 * j + 1], ids[j]) ||
            !TableCell::Parse(cells[first + 3 * j + 2], counts[j]))
            return false;
    }
    return true;
}
