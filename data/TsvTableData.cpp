/*
 * Expands the table list into an array of table descriptors and into one loader start per table. A
 * loader awaits LoadData for its text, ParseTableText finds the descriptor by name and runs its
 * parser into the store and the row type's manager, and CompletedTableLoad then raises the counter
 * that IsComplete compares. The managers outlive a store, so emptying them is registered with
 * engine::Statics.
 */
#include "data/TsvTableData.h"

#include <array>
#include <exception>

#include "data/TsvTableParsers.h"
#include "engine/Log.h"
#include "engine/Statics.h"

// Declares the parser instantiations as defined elsewhere, so taking their addresses below does
// not instantiate them here as well.
RC_TABLE_LIST(RC_TSV_PARSER_DECLARE)

namespace {

// The spans in kTables need names that stay alive as long as they do, hence a variable with static
// lifetime per row type.
template <class Loaded>
inline constexpr auto kColumnNames = Loaded::ColumnNames();

#define RC_TSV_TABLE_INFO(Name, Loaded)                                                          \
    TsvTableData::TableInfo{                                                                     \
        #Name, Loaded::ColumnCount(), std::span<const std::string_view>(kColumnNames<Loaded>),   \
        &ParseTsvTable<Loaded, &TsvTableData::Name>,                                             \
        [] { Loaded::Manager.Clear(); }},

const std::array kTables{RC_TABLE_LIST(RC_TSV_TABLE_INFO)};
#undef RC_TSV_TABLE_INFO

const bool kManagersRenewed = (engine::Statics::Register(&TsvTableData::ClearManagers), true);

} // namespace

std::span<const TsvTableData::TableInfo> TsvTableData::Tables() { return kTables; }

const TsvTableData::TableInfo* TsvTableData::FindTable(std::string_view name) {
    for (const auto& table : kTables)
        if (table.name == name) return &table;
    return nullptr;
}

void TsvTableData::ClearManagers() {
    (void)kManagersRenewed;
    for (const auto& table : kTables) table.clearManager();
}

std::string TsvTableData::BadLineWarning(std::string_view path, int lineNumber) {
    std::string text = "[Path: ";
    text += path;
    text += ", Row: ";
    text += std::to_string(lineNumber);
    text += "] 잘못된 데이타로 읽을 수 없습니다.";
    return text;
}

engine::Routine TsvTableData::LoadData(std::string, TextCallback) { co_return; }

void TsvTableData::Load(const std::string& basePath) {
#define RC_TSV_TABLE_START(Name, Loaded) StartCoroutine(Load##Name(basePath));
    RC_TABLE_LIST(RC_TSV_TABLE_START)
#undef RC_TSV_TABLE_START
}

void TsvTableData::CompletedTableLoad(std::string_view msg) {
    // Counts calls, not distinct tables: loading one table twice adds two.
    ++m_loadedCount;
    std::string text = "[TableData Loaded] ";
    text += msg;
    engine::Log::Info(text);
}

TableLoadReport TsvTableData::ParseTableText(std::string_view name, std::string_view path,
                                             std::string_view text) {
    const TableInfo* table = FindTable(name);
    // An unknown name yields a default report and logs nothing.
    if (table == nullptr) return {};
    TableLoadReport report = table->parse(*this, text);
    for (int line : report.skippedLines) engine::Log::Warning(BadLineWarning(path, line));
    return report;
}

// Both strings are taken by value so that the coroutine owns them across its suspension.
engine::Routine TsvTableData::LoadTable(std::string name, std::string basePath) {
    // The parts are joined as they are, so the base path must end in its own separator: "Tables/"
    // and "Fish" give "Tables/Fish.txt".
    const std::string path = basePath + name + ".txt";
    // The table is parsed as soon as its text arrives, while the read still
    // owns it; a read that gets no text leaves the table empty. Either way
    // the table counts, so the store's loading always ends.
    try {
        // Capturing name and path by reference works because both live in this coroutine's frame,
        // which stays suspended here until the read ends.
        co_await LoadData(path, [this, &name, &path](std::string_view text) { ParseTableText(name, path, text); });
    } catch (const std::exception& e) {
        engine::Log::Warning("[TableData] " + name + " could not be read: " + e.what());
    }
    CompletedTableLoad(name);
}
