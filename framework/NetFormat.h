#pragma once
// Composite format texts ("{0}/{1}", "{0:#,###}", "{0,-8:F2}") and the
// standard ("D2", "F1", "N0", "P", "X2", "E", "G", "R") and custom ("00",
// "0.#", "#,##0.###", "0.0%", sections with ";") number formats of the game's
// texts, on the current culture (CultureInfo). Data texts (localized formats,
// table cells) only ever go through these functions, never through
// printf-style calls.
//
// A format that does not fit its arguments (an index without argument, a
// broken brace, a number format for a text, "D" for a fraction) does not
// throw: Format returns the format text behind the marker kFormatErrorMarker
// and writes a warning to the engine log; TryFormat returns nullopt.
#include "engine/EnumText.h"
#include "framework/CultureInfo.h"
#include "framework/DateTime.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace sys {

inline constexpr std::string_view kFormatErrorMarker = "[!format] ";

// One argument of a format: a number (integer of a given width, float or
// double), a bool, a text, a date-time, a span, or nothing (null).
class FormatArg {
public:
    struct Int {
        std::int64_t value;
        int bits; // 8, 16, 32 or 64: the width of "X" for negative values
    };
    struct UInt {
        std::uint64_t value;
        int bits;
    };
    using Value = std::variant<std::monostate, bool, Int, UInt, float, double, std::string, DateTime, TimeSpan>;

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool v) : value_(v) {}
    FormatArg(char v) = delete; // a char is a text: pass std::string(1, c)
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    FormatArg(T v) : value_(Integer(v)) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(const char* v) : value_(v ? Value(std::string(v)) : Value()) {}
    FormatArg(std::string v) : value_(std::move(v)) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}
    FormatArg(const DateTime& v) : value_(v) {}
    FormatArg(TimeSpan v) : value_(v) {}
    // An enumeration prints as its member name when it has a name table,
    // else as its number.
    template <class E>
        requires std::is_enum_v<E>
    FormatArg(E v) : value_(Enumeration(v)) {}

    const Value& value() const { return value_; }

private:
    template <class T>
    static Value Integer(T v) {
        if constexpr (std::is_signed_v<T>) return Int{static_cast<std::int64_t>(v), static_cast<int>(sizeof(T) * 8)};
        else return UInt{static_cast<std::uint64_t>(v), static_cast<int>(sizeof(T) * 8)};
    }
    template <class E>
    static Value Enumeration(E v) {
        if constexpr (engine::NamedEnum<E>) return engine::EnumName(v);
        else return Integer(static_cast<std::underlying_type_t<E>>(v));
    }

    Value value_;
};

// The argument as text with a format ("" for its default text).
std::optional<std::string> TryToString(const FormatArg& arg, std::string_view format, const CultureInfo& culture);
std::optional<std::string> TryToString(const FormatArg& arg, std::string_view format = {});
// The same, failing softly (marker + format, warning logged).
std::string ToString(const FormatArg& arg, std::string_view format = {});

std::optional<std::string> TryFormatArgs(std::string_view format, std::span<const FormatArg> args,
                                         const CultureInfo& culture);
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... A>
std::optional<std::string> TryFormat(std::string_view format, const A&... args);
template <class... A>
std::string Format(std::string_view format, const A&... args);

// Number texts read with the current culture's rules: blanks around the
// number, a leading sign; for fractions also group separators before the
// decimal separator, an exponent and the NaN and infinity symbols. nullopt
// for anything else and for integers outside the type's range. A fraction too
// small for its type reads as zero of its sign ("1e-400" as a double, "1e-50"
// as a float); one too large is refused.
std::optional<int> TryParseInt32(std::string_view text);
std::optional<long long> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
// "True" or "False" in any letter case, blanks around allowed.
std::optional<bool> TryParseBool(std::string_view text);

// The whole text as a real number in the plain form std::from_chars reads
// ("-12.5e-3": no blanks, signs other than a leading "-", or separators),
// with the rule of the parsers above for values out of range: too small
// reads as zero of its sign, too large is false (out unchanged). Every
// reader of real numbers (the parsers above, the table cells) goes through
// it, so they agree on that rule.
bool ReadPlainReal(std::string_view text, float& out);
bool ReadPlainReal(std::string_view text, double& out);

// ---- implementation of the variadic forms ----

template <class... A>
std::optional<std::string> TryFormat(std::string_view format, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        return TryFormatArgs(format, {}, CultureInfo::Current());
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return TryFormatArgs(format, list, CultureInfo::Current());
    }
}

template <class... A>
std::string Format(std::string_view format, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        return FormatArgs(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatArgs(format, list);
    }
}

} // namespace sys
