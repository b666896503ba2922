#pragma once
// A bag of named values handed to a screen or a scene controller: numbers,
// flags, enumeration values, texts, lists, records, callbacks, references to
// views. Keys compare by exact text. Bags are pooled (ParametersPool): the
// navigator returns each bag right after the view or controller has read it,
// so readers copy what they need.
#include <any>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Skerry {

class Parameters : public std::map<std::string, std::any> {
public:
    // Stores or replaces the value; a C string or a text view is kept as a
    // std::string (the bag outlives the texts it is given).
    template <class V>
    void Set(const std::string& key, V&& value) {
        (*this)[key] = Normalize(std::forward<V>(value));
    }
    // std::invalid_argument when the key is present already.
    template <class V>
    void Add(const std::string& key, V&& value) {
        if (contains(key)) throw std::invalid_argument("the key " + key + " is already in the parameters");
        emplace(key, Normalize(std::forward<V>(value)));
    }
    bool ContainsKey(const std::string& key) const { return contains(key); }
    bool Remove(const std::string& key) { return erase(key) > 0; }
    void Clear() { clear(); }
    template <class TR>
    bool TryGetValue(const std::string& key, TR& value) const {
        const auto found = find(key);
        if (found == end()) return false;
        value = Cast<TR>(found->second, key);
        return true;
    }

    // The value under the key as TR. A value of another type throws
    // std::bad_any_cast. An absent key gives TR's empty value for texts,
    // lists, records, callbacks and references, and throws std::out_of_range
    // for numbers, flags and enumeration values. `logWarning` has no effect.
    template <class TR>
    TR GetValue(const std::string& key, bool logWarning = false) const {
        (void)logWarning;
        const auto found = find(key);
        if (found == end()) {
            if constexpr (std::is_arithmetic_v<TR> || std::is_enum_v<TR>)
                throw std::out_of_range("the parameters have no value " + key);
            else
                return TR{};
        }
        return Cast<TR>(found->second, key);
    }
    // The value under the key as TR, or `defaultValue` when the key is absent.
    template <class TR>
    TR GetValueOrDefault(const std::string& key, TR defaultValue, bool logWarning = false) const {
        (void)logWarning;
        const auto found = find(key);
        if (found == end()) return defaultValue;
        return Cast<TR>(found->second, key);
    }

private:
    template <class V>
    static std::any Normalize(V&& value) {
        using D = std::decay_t<V>;
        if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*> || std::is_same_v<D, std::string_view>)
            return std::string(value);
        else return std::any(std::forward<V>(value));
    }
    template <class TR>
    static TR Cast(const std::any& stored, const std::string&) {
        // A stored "none" (an empty any) reads as the empty value of a reference type.
        if (!stored.has_value()) {
            if constexpr (std::is_arithmetic_v<TR> || std::is_enum_v<TR>) throw std::bad_any_cast();
            else return TR{};
        }
        return std::any_cast<TR>(stored);
    }
};

// What a view reads its bag through in Show, and a scene controller in
// Initialize. The bag goes back to the pool (emptied, soon reused) right after
// that call, so the reader hands out copies only and can be neither copied
// nor kept: nothing read from it can point into the bag once it is returned.
class ParametersReader {
public:
    explicit ParametersReader(const Parameters& bag) : bag_(&bag) {}
    ParametersReader(const ParametersReader&) = delete;
    ParametersReader& operator=(const ParametersReader&) = delete;

    // A reader of no values, for a view shown without a bag.
    static const ParametersReader& None();

    bool ContainsKey(const std::string& key) const { return bag_->ContainsKey(key); }
    std::size_t Count() const { return bag_->size(); }
    // As Parameters::GetValue, GetValueOrDefault and TryGetValue; the value is
    // a copy (a reference type is refused when compiling).
    template <class TR>
        requires(!std::is_reference_v<TR>)
    TR GetValue(const std::string& key, bool logWarning = false) const {
        return bag_->GetValue<TR>(key, logWarning);
    }
    template <class TR>
        requires(!std::is_reference_v<TR>)
    TR GetValueOrDefault(const std::string& key, TR defaultValue, bool logWarning = false) const {
        return bag_->GetValueOrDefault<TR>(key, std::move(defaultValue), logWarning);
    }
    template <class TR>
        requires(!std::is_reference_v<TR>)
    bool TryGetValue(const std::string& key, TR& value) const {
        return bag_->TryGetValue<TR>(key, value);
    }

private:
    const Parameters* bag_;
};

// The pool of bags: a bag taken from it is always empty.
class ParametersPool {
public:
    // An empty bag; a new one when none is free.
    static std::shared_ptr<Parameters> Get();
    // Empties the bag and returns it to the pool. Null is ignored.
    static void Release(const std::shared_ptr<Parameters>& toRelease);
    // Empties the bag.
    static void Clear(Parameters& l) { l.Clear(); }
    // Bags made so far and bags free in the pool.
    static int CountAll();
    static int CountInactive();
};

} // namespace Skerry
