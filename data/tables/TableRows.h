#pragma once
// The rows of one table keyed by `Index`, in the order they were added (file
// order). Both homes of a loaded row are of this shape: the store's own
// dictionary of the table and the row type's static `Manager`; they hold the
// same row objects.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

template <class Row>
class TableRows {
public:
    using RowPtr = std::shared_ptr<Row>;

    // The row whose `Index` is `index`, or null; never fails.
    RowPtr GetItemByIndex(int index) const {
        const std::uint32_t at = Find(index);
        return at == kNone ? nullptr : m_rows[at];
    }
    bool ContainsKey(int index) const { return Find(index) != kNone; }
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
        Slot& slot = SlotFor(row->Index);
        if (slot.position != kNone) return false;
        slot = {row->Index, static_cast<std::uint32_t>(m_rows.size())};
        m_rows.push_back(std::move(row));
        return true;
    }
    // Adds a row, or puts it in the place of the row of the same key.
    void Set(RowPtr row) {
        Slot& slot = SlotFor(row->Index);
        if (slot.position != kNone) {
            m_rows[slot.position] = std::move(row);
            return;
        }
        slot = {row->Index, static_cast<std::uint32_t>(m_rows.size())};
        m_rows.push_back(std::move(row));
    }
    void Reserve(std::size_t count) {
        m_rows.reserve(count);
        if (count * 4 > m_slots.size() * 3) Rehash(count);
    }
    void Clear() {
        m_rows.clear();
        m_slots.clear();
    }

private:
    // The key index: open addressing with linear probing over a power-of-two
    // table at most three quarters full; a slot holds a key and the row's
    // position in file order.
    static constexpr std::uint32_t kNone = UINT32_MAX;
    struct Slot {
        int key = 0;
        std::uint32_t position = kNone;
    };

    // Keys that follow one another (the usual table) land in neighbouring
    // slots; the high half folded in spreads keys that differ only there.
    std::size_t Home(int key) const {
        const std::uint32_t x = static_cast<std::uint32_t>(key);
        return static_cast<std::size_t>(x ^ (x >> 16)) & (m_slots.size() - 1);
    }
    std::uint32_t Find(int key) const {
        if (m_slots.empty()) return kNone;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = Home(key);; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.position == kNone) return kNone;
            if (slot.key == key) return slot.position;
        }
    }
    // The slot of `key`, or the empty slot where it goes (room made first).
    Slot& SlotFor(int key) {
        if ((m_rows.size() + 1) * 4 > m_slots.size() * 3) Rehash(m_rows.size() + 1);
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = Home(key);; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            if (slot.position == kNone || slot.key == key) return slot;
        }
    }
    void Rehash(std::size_t count) {
        std::size_t size = 16;
        while (size * 3 < count * 4) size *= 2;
        m_slots.assign(size, Slot{});
        const std::size_t mask = size - 1;
        for (std::uint32_t p = 0; p < m_rows.size(); ++p) {
            std::size_t i = Home(m_rows[p]->Index);
            while (m_slots[i].position != kNone) i = (i + 1) & mask;
            m_slots[i] = {m_rows[p]->Index, p};
        }
    }

    std::vector<RowPtr> m_rows;
    std::vector<Slot> m_slots;
};
