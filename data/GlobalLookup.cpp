/*
 * Tests for the row first, because GetTbGlobal throws when the key is absent.
 */
#include "data/GlobalLookup.h"

#include "data/TableData.h"

std::optional<float> FindTbGlobal(Skerry::QX_Enum::eGlobal key) {
    const TableData& tables = TableData::Instance();
    if (!tables.GetGlobal(static_cast<int>(key))) return std::nullopt;
    return tables.GetTbGlobal(key);
}
