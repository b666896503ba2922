#pragma once
// The rows of one table keyed by `Index`, in the order they were added (file
// order). Both homes of a loaded row are of this shape: the store's own
// dictionary of the table and the row type's static `Manager`; they hold the
// same row objects.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

template <class Row>
class TableRows {
public:
    using RowPtr = std::shared_ptr<Row>;

    // The row whose `Index` is `index`, or null; never fails.
    RowPtr GetItemByIndex(int index) const {
        const auto it = m_byIndex.find(index);
        return it == m_byIndex.end() ? nullptr : m_rows[it->second];
    }
    bool ContainsKey(int index) const { return m_byIndex.count(index) != 0; }
    int Count() const { return static_cast<int>(m_rows.size()); }
    bool Empty() const { return m_rows.empty(); }

    // The rows in the order of adding, which is file order; the live list.
    const std::vector<RowPtr>& Objects() const { return m_rows; }
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }

    // Lookups that filter by columns walk the rows in file order.
    template <class Pred>
    RowPtr FirstWhere(Pred pred) const {
        for (const auto& row : m_rows)
            if (pred(*row)) return row;
        return nullptr;
    }
    template <class Pred>
    RowPtr LastWhere(Pred pred) const {
        for (auto it = m_rows.rbegin(); it != m_rows.rend(); ++it)
            if (pred(**it)) return *it;
        return nullptr;
    }
    // A new list of the matching rows, in file order; empty when none match.
    template <class Pred>
    std::vector<RowPtr> AllWhere(Pred pred) const {
        std::vector<RowPtr> found;
        for (const auto& row : m_rows)
            if (pred(*row)) found.push_back(row);
        return found;
    }
    // The one matching row; no match, or more than one, is a broken data
    // invariant and throws std::out_of_range naming `what`.
    template <class Pred>
    RowPtr SingleWhere(Pred pred, const std::string& what) const {
        RowPtr found;
        for (const auto& row : m_rows) {
            if (!pred(*row)) continue;
            if (found) throw std::out_of_range(what + ": more than one row matches");
            found = row;
        }
        if (!found) throw std::out_of_range(what + ": no row matches");
        return found;
    }

    // Adds a row under its `Index`; false (and nothing changes) when a row
    // of that key is already held.
    bool TryAdd(RowPtr row) {
        const auto [it, added] = m_byIndex.try_emplace(row->Index, m_rows.size());
        if (!added) return false;
        m_rows.push_back(std::move(row));
        return true;
    }
    // Adds a row, or puts it in the place of the row of the same key.
    void Set(RowPtr row) {
        const auto [it, added] = m_byIndex.try_emplace(row->Index, m_rows.size());
        if (added)
            m_rows.push_back(std::move(row));
        else
            m_rows[it->second] = std::move(row);
    }
    void Reserve(std::size_t count) {
        m_rows.reserve(count);
        m_byIndex.reserve(count);
    }
    void Clear() {
        m_rows.clear();
        m_byIndex.clear();
    }

private:
    std::vector<RowPtr> m_rows;
    std::unordered_map<int, std::size_t> m_byIndex;
};
