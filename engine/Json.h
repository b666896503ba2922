#pragma once
// JSON mapping of records: a record's fields are written under their own
// names, in declaration order, as compact text, and read back by name.
//
//   struct Fish { int id = 0; std::optional<std::string> name; std::vector<int> tags; };
//   RC_JSON_FIELDS(Fish, id, name, tags);   // at namespace scope, beside the type
//   RC_JSON_FIELDS_DERIVED(BigFish, Fish, weight);  // base fields first, then own
//
//   std::string text = engine::json::ToJson(fish);          // {"id":1,"name":null,"tags":[]}
//   if (auto r = engine::json::FromJson(text, fish); !r) ... r.error ...
//
// Value kinds: bool, integers (range-checked), enumerations (as their number),
// float and double, std::string, nested records, std::vector, std::map with
// text keys, engine::json::Json (taken as it is), and the nullable wrappers
// std::optional<T> and std::shared_ptr<T>.
//
// Null: a value that is not set is written as null only when its type can be
// unset: an empty std::optional or a null std::shared_ptr (so a text, list or
// record that may be absent is declared as one of these). A plain std::string
// writes its text ("" included), a plain std::vector writes an array.
//
// Reading fills the fields whose keys are present and leaves the others as
// they were; unknown keys are ignored. A null value empties a nullable field
// and leaves any other field as it was. A value of the wrong kind (a text for
// a number, a fraction or an out-of-range number for an integer, ...) fails
// the whole read with a message naming the field; the target is then left
// untouched.
//
// A record's mapping must come after the mappings of the records it holds.
#include "engine/JsonMacros.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::json {

using Json = nlohmann::ordered_json;

// Compact text; bytes that are not UTF-8 are written as U+FFFD. (Written
// once in the library, as is Parse: the parser and the writer are large
// templates that every file reading or writing a record would otherwise
// compile again.)
std::string Dump(const Json& json);

// Parses `text` into `out`; on failure false with the reason in `error`.
bool Parse(std::string_view text, Json& out, std::string& error);

struct Result {
    bool ok = true;
    std::string error; // where and why the read failed
    explicit operator bool() const { return ok; }
};

// Collects the position in the document for error messages.
class Reader {
public:
    bool Fail(const Json& got, std::string_view expected);
    bool FailWith(std::string text);
    void Push(std::string segment) { path_.push_back(std::move(segment)); }
    void Pop() { path_.pop_back(); }
    const std::string& Error() const { return error_; }

private:
    std::string Path() const;
    std::vector<std::string> path_;
    std::string error_;
};

template <class T, class = void>
struct Codec; // one specialisation per value kind

template <class T>
concept Mapped = requires(Json& out, const Json& in, const T& c, T& v, Reader& r) {
    Codec<T>::Write(out, c);
    { Codec<T>::Read(in, v, r) } -> std::same_as<bool>;
};

template <class T>
void Write(Json& out, const T& value) {
    static_assert(Mapped<T>, "this type has no JSON mapping (RC_JSON_FIELDS missing?)");
    Codec<T>::Write(out, value);
}

// Null leaves the value alone unless its type is nullable.
template <class T>
bool Read(const Json& in, T& value, Reader& r) {
    static_assert(Mapped<T>, "this type has no JSON mapping (RC_JSON_FIELDS missing?)");
    if (in.is_null()) {
        if constexpr (requires { Codec<T>::Clear(value); }) Codec<T>::Clear(value);
        return true;
    }
    return Codec<T>::Read(in, value, r);
}

namespace detail {

template <class T>
void WriteMember(Json& out, const char* name, const T& value) {
    Write(out[name], value);
}

template <class T>
bool ReadMember(const Json& in, const char* name, T& value, Reader& r) {
    const auto it = in.find(name);
    if (it == in.end()) return true;
    r.Push(name);
    const bool ok = Read(*it, value, r);
    r.Pop();
    return ok;
}

template <class T>
concept Record = requires(Json& out, const Json& in, const T& c, T& v, Reader& r) {
    RcJsonWrite(out, c);
    { RcJsonRead(in, v, r) } -> std::same_as<bool>;
};

} // namespace detail

template <>
struct Codec<bool> {
    static void Write(Json& out, bool v) { out = v; }
    static bool Read(const Json& in, bool& v, Reader& r) {
        if (!in.is_boolean()) return r.Fail(in, "a boolean");
        v = in.get<bool>();
        return true;
    }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Write(Json& out, T v) { out = v; }
    static bool Read(const Json& in, T& v, Reader& r) {
        using Limits = std::numeric_limits<T>;
        if (in.is_number_unsigned()) {
            const auto n = in.get<std::uint64_t>();
            if (n > static_cast<std::uint64_t>(Limits::max())) return r.FailWith("number " + Dump(in) + " is out of range");
            v = static_cast<T>(n);
            return true;
        }
        if (in.is_number_integer()) {
            const auto n = in.get<std::int64_t>();
            if (n < static_cast<std::int64_t>(Limits::min()) ||
                (n > 0 && static_cast<std::uint64_t>(n) > static_cast<std::uint64_t>(Limits::max())))
                return r.FailWith("number " + Dump(in) + " is out of range");
            v = static_cast<T>(n);
            return true;
        }
        if (in.is_number_float()) {
            // A whole number written with a fraction part (3.0) is still an integer.
            const double d = in.get<double>();
            if (std::trunc(d) != d) return r.FailWith("number " + Dump(in) + " is not a whole number");
            if (d < static_cast<double>(Limits::min()) || d >= std::ldexp(1.0, Limits::digits))
                return r.FailWith("number " + Dump(in) + " is out of range");
            v = static_cast<T>(d);
            return true;
        }
        return r.Fail(in, "an integer");
    }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using Number = std::underlying_type_t<T>;
    static void Write(Json& out, T v) { out = static_cast<Number>(v); }
    static bool Read(const Json& in, T& v, Reader& r) {
        Number n{};
        if (!Codec<Number>::Read(in, n, r)) return false;
        v = static_cast<T>(n);
        return true;
    }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Write(Json& out, T v) {
        if constexpr (std::is_same_v<T, float>) {
            // The shortest text of the float, so 0.1f is written as 0.1.
            char text[32];
            const auto end = std::to_chars(text, text + sizeof text - 1, v).ptr;
            *end = '\0';
            out = std::isfinite(v) ? std::strtod(text, nullptr) : static_cast<double>(v);
        } else {
            out = v;
        }
    }
    static bool Read(const Json& in, T& v, Reader& r) {
        if (!in.is_number()) return r.Fail(in, "a number");
        v = static_cast<T>(in.get<double>());
        return true;
    }
};

template <>
struct Codec<std::string> {
    static void Write(Json& out, const std::string& v) { out = v; }
    static bool Read(const Json& in, std::string& v, Reader& r) {
        if (!in.is_string()) return r.Fail(in, "a text");
        v = in.get_ref<const std::string&>();
        return true;
    }
};

template <>
struct Codec<Json> {
    static void Write(Json& out, const Json& v) { out = v; }
    static bool Read(const Json& in, Json& v, Reader&) {
        v = in;
        return true;
    }
    static void Clear(Json& v) { v = nullptr; }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Write(Json& out, const std::optional<T>& v) {
        if (v) json::Write(out, *v);
        else out = nullptr;
    }
    static bool Read(const Json& in, std::optional<T>& v, Reader& r) {
        T value = v.value_or(T{});
        if (!json::Read(in, value, r)) return false;
        v = std::move(value);
        return true;
    }
    static void Clear(std::optional<T>& v) { v.reset(); }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Write(Json& out, const std::shared_ptr<T>& v) {
        if (v) json::Write(out, *v);
        else out = nullptr;
    }
    // A fresh object each time: the old one may be shared with other holders.
    static bool Read(const Json& in, std::shared_ptr<T>& v, Reader& r) {
        auto value = std::make_shared<T>();
        if (!json::Read(in, *value, r)) return false;
        v = std::move(value);
        return true;
    }
    static void Clear(std::shared_ptr<T>& v) { v.reset(); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Write(Json& out, const std::vector<T>& v) {
        out = Json::array();
        for (const auto& item : v) json::Write(out.emplace_back(), item);
    }
    // The list read replaces the old one.
    static bool Read(const Json& in, std::vector<T>& v, Reader& r) {
        if (!in.is_array()) return r.Fail(in, "a list");
        std::vector<T> items;
        items.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            T item{}; // read apart, so std::vector<bool> works too
            r.Push("[" + std::to_string(i) + "]");
            const bool ok = json::Read(in[i], item, r);
            r.Pop();
            if (!ok) return false;
            items.push_back(std::move(item));
        }
        v = std::move(items);
        return true;
    }
};

template <class T>
struct Codec<std::map<std::string, T>> {
    static void Write(Json& out, const std::map<std::string, T>& v) {
        out = Json::object();
        // The keys are distinct: appended without the object's search for an
        // equal one, which would make a large map quadratic.
        auto& members = out.get_ref<Json::object_t&>();
        members.reserve(v.size());
        for (const auto& [key, item] : v) json::Write(members.emplace_back(key, Json()).second, item);
    }
    static bool Read(const Json& in, std::map<std::string, T>& v, Reader& r) {
        if (!in.is_object()) return r.Fail(in, "an object");
        std::map<std::string, T> items;
        for (const auto& [key, item] : in.items()) {
            r.Push(key);
            const bool ok = json::Read(item, items[key], r);
            r.Pop();
            if (!ok) return false;
        }
        v = std::move(items);
        return true;
    }
};

template <class T>
struct Codec<T, std::enable_if_t<detail::Record<T>>> {
    static void Write(Json& out, const T& v) {
        out = Json::object();
        RcJsonWrite(out, v);
    }
    static bool Read(const Json& in, T& v, Reader& r) {
        if (!in.is_object()) return r.Fail(in, "an object");
        return RcJsonRead(in, v, r);
    }
};

// The JSON value of `value`.
template <class T>
Json ToJsonValue(const T& value) {
    Json out;
    Write(out, value);
    return out;
}

template <class T>
std::string ToJson(const T& value) {
    return Dump(ToJsonValue(value));
}

// Reads `json` into `out`; on failure `out` is left as it was.
template <class T>
Result FromJsonValue(const Json& json, T& out) {
    Reader reader;
    T value = out;
    if (!Read(json, value, reader)) return {false, reader.Error()};
    out = std::move(value);
    return {};
}

// Parses `text` and reads it into `out`; on failure `out` is left as it was.
template <class T>
Result FromJson(std::string_view text, T& out) {
    Json json;
    std::string error;
    if (!Parse(text, json, error)) return {false, "not valid JSON: " + error};
    return FromJsonValue(json, out);
}

} // namespace engine::json

#define RC_JSON_DETAIL_WRITE(field) ::engine::json::detail::WriteMember(out, #field, value.field);
#define RC_JSON_DETAIL_READ(field) &&::engine::json::detail::ReadMember(in, #field, value.field, reader)

// Maps the listed fields of Type (at namespace scope, in Type's namespace).
#define RC_JSON_FIELDS(Type, ...)                                                                          \
    [[maybe_unused]] inline void RcJsonWrite([[maybe_unused]] ::engine::json::Json& out, [[maybe_unused]] const Type& value) { \
        RC_JSON_DETAIL_EACH(RC_JSON_DETAIL_WRITE __VA_OPT__(, ) __VA_ARGS__)                                \
    }                                                                                                      \
    [[maybe_unused]] inline bool RcJsonRead([[maybe_unused]] const ::engine::json::Json& in,                \
                                            [[maybe_unused]] Type& value,                                  \
                                            [[maybe_unused]] ::engine::json::Reader& reader) {              \
        return true RC_JSON_DETAIL_EACH(RC_JSON_DETAIL_READ __VA_OPT__(, ) __VA_ARGS__);                    \
    }                                                                                                      \
    static_assert(true, "")

// As RC_JSON_FIELDS for a record derived from a mapped Base: the base's
// fields come first, then the listed ones.
#define RC_JSON_FIELDS_DERIVED(Type, Base, ...)                                                            \
    [[maybe_unused]] inline void RcJsonWrite([[maybe_unused]] ::engine::json::Json& out, [[maybe_unused]] const Type& value) { \
        RcJsonWrite(out, static_cast<const Base&>(value));                                                  \
        RC_JSON_DETAIL_EACH(RC_JSON_DETAIL_WRITE __VA_OPT__(, ) __VA_ARGS__)                                \
    }                                                                                                      \
    [[maybe_unused]] inline bool RcJsonRead([[maybe_unused]] const ::engine::json::Json& in,                \
                                            [[maybe_unused]] Type& value,                                  \
                                            [[maybe_unused]] ::engine::json::Reader& reader) {              \
        return RcJsonRead(in, static_cast<Base&>(value), reader)                                            \
            RC_JSON_DETAIL_EACH(RC_JSON_DETAIL_READ __VA_OPT__(, ) __VA_ARGS__);                            \
    }                                                                                                      \
    static_assert(true, "")
