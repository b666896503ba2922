#pragma once
// How a row type declares its columns, once, in file order:
//
//   #define RC_COLUMNS_tb_Help(C) C(int, Index) C(std::string, Name) C(int, HelpDetailCount)
//   RC_DECLARE_TABLE(tb_Help, RC_COLUMNS_tb_Help);
//
// From that list come the row's fields, its column list of member pointers
// (what the loader parses cell k into), the column names (the header line of
// the file) and the column count (the number of cells every row line has).
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "data/tables/BaseTable.h"
#include "data/tables/CellList.h"
#include "data/tables/TableCell.h"
#include "data/tables/TableRows.h"

// List columns keep short lists inside the row (see CellList.h).
using IntList = CellList<int>;
using FloatList = CellList<float>;
using DoubleList = CellList<double>;
using StringList = CellList<std::string>;

namespace table_detail {
template <class... M>
constexpr auto Members(int, M... members) {
    return std::make_tuple(members...);
}
template <class Row, class... N>
constexpr auto Names(int, N... names) {
    return std::array<std::string_view, sizeof...(N)>{names...};
}
} // namespace table_detail

#define RC_ROW_FIELD(type, name) type name{};
#define RC_ROW_MEMBER(type, name) , &RcRow::name
#define RC_ROW_NAME(type, name) , std::string_view(#name)

// Inside a row type: its fields and column list.
#define RC_TABLE_COLUMNS(Row, COLUMNS)                                          \
    COLUMNS(RC_ROW_FIELD)                                                       \
    template <class RcRow = Row>                                                \
    static constexpr auto Columns() {                                           \
        return table_detail::Members(0 COLUMNS(RC_ROW_MEMBER));                 \
    }                                                                           \
    template <class RcRow = Row>                                                \
    static constexpr auto ColumnNames() {                                       \
        return table_detail::Names<RcRow>(0 COLUMNS(RC_ROW_NAME));              \
    }                                                                           \
    template <class RcRow = Row>                                                \
    static constexpr std::size_t ColumnCount() { return ColumnNames<RcRow>().size(); }

// The static members every row type with an index has: `Manager`, the row
// type's own index of the loaded rows, and `Objects()`, its rows in file
// order. `ManagerType` holds the loaded row type (the derived one where the
// table has one).
template <class Self, class ManagerType>
struct TableRow : BaseTable {
    inline static ManagerType Manager{};
    static const auto& Objects() { return Manager.Objects(); }
};

// A table whose rows load as `Row` and whose manager has no lookups.
#define RC_DECLARE_TABLE(Row, COLUMNS)                                          \
    struct Row;                                                                 \
    using Row##Manager = TableRows<Row>;                                        \
    struct Row : TableRow<Row, Row##Manager> {                                  \
        RC_TABLE_COLUMNS(Row, COLUMNS)                                          \
    }

// A table whose rows load as `Row##Ex` (declared after it) and whose manager
// has no lookups.
#define RC_DECLARE_TABLE_EX(Row, COLUMNS)                                       \
    struct Row##Ex;                                                             \
    using Row##Manager = TableRows<Row##Ex>;                                    \
    struct Row : TableRow<Row, Row##Manager> {                                  \
        RC_TABLE_COLUMNS(Row, COLUMNS)                                          \
    }

// A row type that no table loads and that has no index (a plain record).
#define RC_DECLARE_RECORD(Row, COLUMNS)                                         \
    struct Row : BaseTable {                                                    \
        RC_TABLE_COLUMNS(Row, COLUMNS)                                          \
    }
