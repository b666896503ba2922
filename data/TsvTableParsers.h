#pragma once
// One table's parse into the store's dictionary and its row type's manager.
// The parsers are the heaviest code to compile in the program (a reader per
// row type), so each run of the table list has its own compile
// (TsvTableParsersA.cpp .. D.cpp) and the store only takes their addresses.
#include <string_view>

#include "data/TsvTableData.h"

template <class Loaded, TableRows<Loaded> TsvTableData::*Rows>
TableLoadReport ParseTsvTable(TsvTableData& store, std::string_view text) {
    return TableLoader::Load(text, store.*Rows, Loaded::Manager);
}

#define RC_TSV_PARSER_DECLARE(Name, Loaded) \
    extern template TableLoadReport ParseTsvTable<Loaded, &TsvTableData::Name>(TsvTableData&, std::string_view);
#define RC_TSV_PARSER_DEFINE(Name, Loaded) \
    template TableLoadReport ParseTsvTable<Loaded, &TsvTableData::Name>(TsvTableData&, std::string_view);
