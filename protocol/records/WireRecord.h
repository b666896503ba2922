#pragma once
// How the server's JSON objects are declared: one macro inside the record's
// body lists its fields as (type, name) pairs, in wire order. It declares
// each field, value-initialised (0, false, null), and the record's JSON
// mapping (engine/Json.h), so that
//   - the JSON key is the field's name exactly as written (misspellings of
//     the server's keys included);
//   - a record is written with its fields in declaration order, a derived
//     record with its base's fields first;
//   - a text, record or list that is not set is written as null;
//   - reading fills the fields whose keys are present, leaves missing keys
//     at their defaults and ignores keys the record does not declare.
//
//   struct Currency {
//       RC_WIRE_FIELDS(Currency, (int, coin), (int, coral), (int, pearl), (int, hook));
//   };
//
// Field kinds on the wire: `int` (32-bit), `bool`, `Text` (a string or null),
// `Ptr<R>` (a nested record or null), `List<T>` (an array or null; records
// inside a list are `Ptr<R>`, so a null element stays null), and
// `sys::DateTime` (the reader's standard date-time text).
//
// The mapping is a pair of hidden friends, so it also works for records
// nested in a class (the endpoint classes declare their records that way).
#include "engine/Json.h"
#include "framework/DateTime.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Rivercast::Service {

using Text = std::optional<std::string>;
template <class T>
using Ptr = std::shared_ptr<T>;
template <class T>
using List = std::optional<std::vector<T>>;

} // namespace Rivercast::Service

namespace engine::json {

// A date-time as "yyyy-MM-ddTHH:mm:ss"; reading accepts every text that
// sys::DateTime::TryParse reads.
template <>
struct Codec<sys::DateTime> {
    static void Write(Json& out, const sys::DateTime& v) { out = v.TryToString("s").value_or(std::string()); }
    static bool Read(const Json& in, sys::DateTime& v, Reader& r) {
        if (!in.is_string()) return r.Fail(in, "a date-time text");
        const auto parsed = sys::DateTime::TryParse(in.get_ref<const std::string&>());
        if (!parsed) return r.FailWith("\"" + in.get<std::string>() + "\" is not a date-time");
        v = *parsed;
        return true;
    }
};

} // namespace engine::json

#define RC_WIRE_DETAIL_DECLARE(pair) RC_WIRE_DETAIL_DECLARE_ pair
#define RC_WIRE_DETAIL_DECLARE_(type, name) type name{};
#define RC_WIRE_DETAIL_WRITE(pair) RC_WIRE_DETAIL_WRITE_ pair
#define RC_WIRE_DETAIL_WRITE_(type, name) ::engine::json::detail::WriteMember(out, #name, value.name);
#define RC_WIRE_DETAIL_READ(pair) RC_WIRE_DETAIL_READ_ pair
#define RC_WIRE_DETAIL_READ_(type, name) &&::engine::json::detail::ReadMember(in, #name, value.name, reader)

// The friends are templates that accept only Type, so that their bodies
// (and the JSON code they call) are compiled where a record is read or
// written, not in every file that includes the record.
#define RC_WIRE_DETAIL_FRIENDS(Type, BASE_WRITE, BASE_READ, ...)                                            \
    template <class RcSelf>                                                                                \
        requires std::same_as<RcSelf, Type>                                                                \
    friend void RcJsonWrite([[maybe_unused]] ::engine::json::Json& out,                                    \
                            [[maybe_unused]] const RcSelf& value) {                                        \
        BASE_WRITE                                                                                          \
        RC_JSON_DETAIL_EACH(RC_WIRE_DETAIL_WRITE __VA_OPT__(, ) __VA_ARGS__)                                \
    }                                                                                                      \
    template <class RcSelf>                                                                                \
        requires std::same_as<RcSelf, Type>                                                                \
    friend bool RcJsonRead([[maybe_unused]] const ::engine::json::Json& in, [[maybe_unused]] RcSelf& value, \
                           [[maybe_unused]] ::engine::json::Reader& reader) {                              \
        return BASE_READ RC_JSON_DETAIL_EACH(RC_WIRE_DETAIL_READ __VA_OPT__(, ) __VA_ARGS__);               \
    }                                                                                                      \
    static_assert(true, "")

// The fields of a record, in wire order; used inside the record's body.
#define RC_WIRE_FIELDS(Type, ...)                                                                          \
    RC_JSON_DETAIL_EACH(RC_WIRE_DETAIL_DECLARE __VA_OPT__(, ) __VA_ARGS__)                                  \
    RC_WIRE_DETAIL_FRIENDS(Type, , true __VA_OPT__(, ) __VA_ARGS__)

// As RC_WIRE_FIELDS for a record derived from a mapped Base: on the wire the
// base's fields come first.
#define RC_WIRE_FIELDS_DERIVED(Type, Base, ...)                                                            \
    RC_JSON_DETAIL_EACH(RC_WIRE_DETAIL_DECLARE __VA_OPT__(, ) __VA_ARGS__)                                  \
    RC_WIRE_DETAIL_FRIENDS(Type, RcJsonWrite(out, static_cast<const Base&>(value));,                        \
                           RcJsonRead(in, static_cast<Base&>(value), reader) __VA_OPT__(, ) __VA_ARGS__)
