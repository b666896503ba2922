#pragma once
// The table store: one dictionary per table (named after the table, from
// `Index` to the loaded row, in file order), the per-table accessors, the
// loaders, and the count of loaded tables. `TableData` is the concrete store
// the program uses; it supplies the per-file read (`LoadData`).
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/Loader.h"
#include "data/tables/TableList.h"
#include "data/tables/TableLoader.h"
#include "data/tables/TableRows.h"
#include "engine/Component.h"
#include "engine/Routine.h"

class TsvTableData : public engine::Component {
public:
    // What the store knows of each table, in the order of the table list.
    struct TableInfo {
        std::string_view name;
        std::size_t columnCount;
        std::span<const std::string_view> columnNames;
        // Parses a table text into this store and the row type's manager.
        TableLoadReport (*parse)(TsvTableData& store, std::string_view text);
        // Empties the row type's manager.
        void (*clearManager)();
    };
    static std::span<const TableInfo> Tables();
    static const TableInfo* FindTable(std::string_view name);

    // The per-file read hands the table's whole text to the callback, which
    // cuts it at line feeds; it is called once when the text could be had.
    using TextCallback = std::function<void(std::string_view text)>;

    TsvTableData() = default;

#define RC_TSV_TABLE_MEMBERS(Name, Loaded)                                        \
    TableRows<Loaded> Name;                                                       \
    const TableRows<Loaded>& Get##Name##Raw() const { return Name; }              \
    int Get##Name##Count() const { return Name.Count(); }                         \
    std::shared_ptr<Loaded> Get##Name(int index) const { return Name.GetItemByIndex(index); } \
    virtual engine::Routine Load##Name(std::string basePath) {                    \
        return LoadTable(#Name, std::move(basePath));                             \
    }
    RC_TABLE_LIST(RC_TSV_TABLE_MEMBERS)
#undef RC_TSV_TABLE_MEMBERS

    // Obtains the text of one table (`path` is the base path followed by the
    // file name). Here it ends at once without calling the callback.
    virtual engine::Routine LoadData(std::string path, TextCallback callback);

    // Starts the 86 loaders in list order, each on this store.
    void Load(const std::string& basePath);
    bool IsComplete() const { return m_loadedCount >= NumberOfTable; }
    // Counts one table as loaded and notes it in the engine log.
    void CompletedTableLoad(std::string_view msg);
    int LoadedCount() const { return m_loadedCount; }
    void SetLoadedCount(int count) { m_loadedCount = count; }


    // The loader's work on a table text that has arrived: rows parsed and
    // stored, every skipped line reported with the store's warning. Does not
    // count the table.
    TableLoadReport ParseTableText(std::string_view name, std::string_view path, std::string_view text);

    // The store's parsers (Loader gives their rules).
    template <class T, class Parser>
    static T Parsing(std::string_view value, Parser parser) { return Loader::ParsingDefault<T>(value, parser); }
    template <class T, class Parser>
    static std::vector<T> ParsingList(std::string_view value, Parser parser) {
        return Loader::ParsingDefaultList<T>(value, parser);
    }
    static std::vector<std::string> ParsingStringList(std::string_view value) { return Loader::ParsingStringList(value); }
    template <engine::NamedEnum E>
    static E ParsingEnum(std::string_view value) { return Loader::ParsingEnum<E>(value); }
    static NullableDateTime ParsingDateTime(std::string_view value) { return Loader::ParsingDateTime(value); }

    // Empties every row type's manager (they are process-wide).
    static void ClearManagers();

    int NumberOfTable = 86;

    // The warning of a line that cannot be read.
    static std::string BadLineWarning(std::string_view path, int lineNumber);

private:
    engine::Routine LoadTable(std::string name, std::string basePath);

    int m_loadedCount = 0;
};
