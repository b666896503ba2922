// Table loading speed: the store's loader against a plain getline-and-split
// loader that fills the same row types, on the whole sample content and on
// large generated tables (50 MB and more, made in memory at start).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/TsvTableData.h"
#include "engine/Log.h"

namespace {

// ---------------------------------------------------------------- the plain loader
void Plain(const std::string& cell, int& out) { out = std::stoi(cell); }
// The numeric overloads throw when a cell holds no number or one out of range, and PlainLoad
// catches that and drops the row.
void Plain(const std::string& cell, float& out) { out = std::stof(cell); }
void Plain(const std::string& cell, double& out) { out = std::stod(cell); }
void Plain(const std::string& cell, std::string& out) { out = cell; }
// The cell "None" means no date and gives an empty value. Other text has to parse as a date, or
// the throw below makes PlainLoad drop the row.
void Plain(const std::string& cell, NullableDateTime& out) {
    if (cell == "None") {
        out.reset();
        return;
    }
    out = sys::DateTime::TryParse(cell);
    if (!out) throw std::invalid_argument(cell);
}
// Enum cells go through the engine's own name lookup. A name it does not find throws, so an
// unknown value costs the row instead of leaving a default in it.
template <engine::NamedEnum E>
void Plain(const std::string& cell, E& out) {
    const auto value = engine::ParseEnum<E>(cell);
    if (!value) throw std::invalid_argument(cell);
    out = *value;
}
// Picked for a column type that has emplace_back(), so one overload serves lists of each element
// type handled here. Each piece goes back through Plain: "3|14|15" in an int list appends 3, 14
// and 15. An empty cell gives an empty list, while an empty piece between two bars throws for
// numbers.
template <class List>
    requires requires(List l) { l.emplace_back(); }
void Plain(const std::string& cell, List& out) {
    out.clear();
    std::istringstream in(cell);
    std::string piece;
    while (std::getline(in, piece, '|')) Plain(piece, out.emplace_back());
}

// Expands to one Plain call per column, with the overload chosen by the member's type. The comma
// fold runs left to right, so the first bad cell throws and the later ones are not tried. The
// cells must number at least as many as the indices; PlainLoad checks that first.
template <class Row, class Tuple, std::size_t... I>
void PlainColumns(Row& row, const std::vector<std::string>& cells, const Tuple& columns, std::index_sequence<I...>) {
    (Plain(cells[I], row.*std::get<I>(columns)), ...);
}

// What a straightforward loader does: lines by getline, cells by getline on
// tabs, numbers by stoi/stof, rows into a map by key.
template <class Row>
std::size_t PlainLoad(const std::string& text) {
    constexpr auto columns = Row::Columns();
    constexpr std::size_t N = Row::ColumnCount();
    std::unordered_map<int, std::shared_ptr<Row>> rows;
    std::vector<std::shared_ptr<Row>> order;
    std::istringstream in(text);
    std::string line, cell;
    std::getline(in, line); // header
    // Both buffers live outside the loop so that their capacity is used again from line to line.
    std::vector<std::string> cells;
    std::vector<std::string_view> views;
    while (std::getline(in, line)) {
        cells.clear();
        std::istringstream fields(line);
        while (std::getline(fields, cell, '\t')) cells.push_back(cell);
        // Drops blank lines and lines with the wrong number of cells. Getline yields no empty last
        // cell after a final tab, so "1", tab, "2", tab counts as two cells.
        if (cells.size() != N) continue;
        auto row = std::make_shared<Row>();
        try {
            PlainColumns(*row, cells, columns, std::make_index_sequence<N>{});
        } catch (const std::exception&) {
            continue;
        }
        // The views point into the strings of `cells` and hold only until the next line clears
        // them.
        views.assign(cells.begin(), cells.end());
        // Runs after the columns are filled, as it works on the finished row and the raw texts. A
        // false answer rejects the row.
        if (!row->PostProcess(views)) continue;
        // The first row with an Index wins; emplace refuses a later one and it does not reach
        // `order`. The map takes a copy of the pointer, so moving the row into `order` afterwards
        // leaves both holding it.
        if (rows.emplace(row->Index, row).second) order.push_back(std::move(row));
    }
    return order.size();
}

using PlainLoader = std::size_t (*)(const std::string&);
// Turns a table name into the loader for its row type by comparing it with each entry of
// RC_TABLE_LIST. A name that is not in the list gives nullptr, and the benchmarks call the result
// without asking, so they must pass listed names.
PlainLoader PlainLoaderOf(std::string_view table) {
#define RC_BENCH_PLAIN(Name, Loaded) \
    if (table == #Name) return &PlainLoad<Loaded>;
    RC_TABLE_LIST(RC_BENCH_PLAIN)
#undef RC_BENCH_PLAIN
    return nullptr;
}

// ---------------------------------------------------------------- inputs
struct TableText {
    std::string name;
    std::string text;
};

// Reads the tables once, on the first call, and keeps them for the whole run. The benchmarks call
// it before their loops, so no file access is timed.
const std::vector<TableText>& SampleContent() {
    static const std::vector<TableText> content = [] {
        // The environment variable, when set, takes precedence over the folder compiled in.
        const char* root = std::getenv("RC_SOURCE_DIR");
        const std::filesystem::path folder = std::filesystem::path(root ? root : RC_SOURCE_DIR_DEFAULT) / "content/new_table";
        std::vector<TableText> tables;
        for (const auto& table : TsvTableData::Tables()) {
            // Binary mode keeps line ends as they are in the file. A file that does not open gives
            // an empty text.
            std::ifstream in(folder / (std::string(table.name) + ".txt"), std::ios::binary);
            tables.push_back({std::string(table.name), std::string(std::istreambuf_iterator<char>(in), {})});
        }
        return tables;
    }();
    return content;
}

std::size_t Bytes(const std::vector<TableText>& tables) {
    std::size_t bytes = 0;
    for (const auto& t : tables) bytes += t.text.size();
    return bytes;
}

// A large table of `table` whose cells look like the real ones: numbers of
// varied widths, texts, lists; real numbers with fractions.
template <class Row>
std::string Generated(std::size_t minimumBytes) {
    // The fixed seed makes repeated runs of one build parse the same text.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> small(0, 999), wide(0, 2000000), digits(0, 4);
    std::uniform_real_distribution<float> real(0.0f, 500.0f);
    std::string text = "header";
    constexpr auto columns = Row::Columns();
    int index = 1;
    std::string line;
    // The size is tested before a row is added, so the text ends at or a little above the minimum.
    while (text.size() < minimumBytes) {
        line.clear();
        std::apply(
            [&](auto... member) {
                std::size_t k = 0;
                auto cell = [&](auto ptr) {
                    using T = std::remove_cvref_t<decltype(std::declval<Row&>().*ptr)>;
                    // The post-increment sees 0 for the first cell, so no tab precedes it, and
                    // leaves k at 1, which marks the key column below. The keys count up from 1
                    // and never repeat, so no row is lost as a duplicate.
                    if (k++) line += '\t';
                    if (k == 1) {
                        line += std::to_string(index++);
                    } else if constexpr (std::is_same_v<T, int>) {
                        // About one number in five is drawn from the wide range, the others have
                        // at most three digits.
                        line += std::to_string(digits(random) == 0 ? wide(random) : small(random));
                    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                        // Cut to six characters: 123.456789 becomes "123.45" and 7.5 becomes
                        // "7.5000".
                        line += std::to_string(real(random)).substr(0, 6);
                    } else if constexpr (std::is_same_v<T, std::string>) {
                        line += "Name_";
                        line += std::to_string(small(random));
                    } else if constexpr (std::is_same_v<T, IntList>) {
                        for (int piece = 0; piece < 3; ++piece) {
                            if (piece) line += '|';
                            line += std::to_string(small(random));
                        }
                    } else {
                        line += "0";
                    }
                };
                (cell(member), ...);
            },
            columns);
        // The line break goes before each row, which also ends the header, so the text has none at
        // its end.
        text += '\n';
        text += line;
    }
    return text;
}

const std::string& LargeFish() {
    // 55u << 20 is 57,671,680 bytes, built once on first use.
    static const std::string text = Generated<tb_FishEx>(55u << 20);
    return text;
}
const std::string& LargeReals() {
    static const std::string text = Generated<tb_FishEventConditionEx>(50u << 20);
    return text;
}

// ---------------------------------------------------------------- benchmarks
void Quiet() { engine::Log::SetEnabled(false); }

// Times ParseTableText alone: clearing the managers, making the store and destroying it happen
// while the clock is paused. Each round starts with a new store.
void BM_SampleContent_Store(benchmark::State& state) {
    Quiet();
    const auto& tables = SampleContent();
    for (auto _ : state) {
        state.PauseTiming();
        TsvTableData::ClearManagers();
        auto store = std::make_unique<TsvTableData>();
        state.ResumeTiming();
        for (const auto& t : tables) benchmark::DoNotOptimize(store->ParseTableText(t.name, t.name, t.text));
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    // The total over all iterations, from which the library reports bytes per second. That makes
    // the two loaders comparable on the same input.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Bytes(tables)));
}
BENCHMARK(BM_SampleContent_Store)->Unit(benchmark::kMicrosecond);

void BM_SampleContent_Plain(benchmark::State& state) {
    const auto& tables = SampleContent();
    std::vector<PlainLoader> loaders;
    // Looked up ahead of the loop so that the name comparisons are not timed.
    for (const auto& t : tables) loaders.push_back(PlainLoaderOf(t.name));
    for (auto _ : state)
        for (std::size_t i = 0; i < tables.size(); ++i) benchmark::DoNotOptimize(loaders[i](tables[i].text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Bytes(tables)));
}
BENCHMARK(BM_SampleContent_Plain)->Unit(benchmark::kMicrosecond);

// The text comes in as a function, not as a string, so that a large table is generated only when a
// benchmark that uses it runs.
template <const std::string& (*Text)(), const char* Table>
void BM_Large_Store(benchmark::State& state) {
    Quiet();
    const std::string& text = Text();
    for (auto _ : state) {
        state.PauseTiming();
        TsvTableData::ClearManagers();
        auto store = std::make_unique<TsvTableData>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(store->ParseTableText(Table, Table, text));
        state.PauseTiming();
        store.reset();
        // Cleared again after the store is gone, outside the timing, as well as before the next
        // round.
        TsvTableData::ClearManagers();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

template <const std::string& (*Text)(), const char* Table>
void BM_Large_Plain(benchmark::State& state) {
    const std::string& text = Text();
    const PlainLoader load = PlainLoaderOf(Table);
    for (auto _ : state) benchmark::DoNotOptimize(load(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Named arrays because a string literal cannot be a template argument. The spelling must match the
// table's name in RC_TABLE_LIST, and the row type behind it must be the one its text was generated
// from.
constexpr char kFish[] = "Fish";
constexpr char kReals[] = "FishEventCondition";
BENCHMARK(BM_Large_Store<&LargeFish, kFish>)->Name("BM_LargeFish55MB_Store")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Large_Plain<&LargeFish, kFish>)->Name("BM_LargeFish55MB_Plain")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Large_Store<&LargeReals, kReals>)->Name("BM_LargeRealCells50MB_Store")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Large_Plain<&LargeReals, kReals>)->Name("BM_LargeRealCells50MB_Plain")->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
