/*
 * Writes values as text under format strings and culture symbols, and reads numbers back from such
 * text. Formatting runs from FormatArgs through TryFormatArgs and TryToString to NumberToString,
 * which picks StandardNumber or CustomNumber; both turn the value into a decimal Number and round
 * its digits there. A format that does not fit travels up as nullopt until ToString or FormatArgs
 * logs it and returns a marked text. Parsing goes the other way: culture signs and separators are
 * replaced by plain ones, then std::from_chars reads the result.
 */
#include "framework/NetFormat.h"

#include "engine/Log.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace sys {

namespace {

// A decimal number as a digit string: value = 0.d1d2d3... x 10^scale; the
// digits carry no trailing zeros; zero has no digits.
struct Number {
    bool negative = false;
    // Position of the decimal point relative to the first digit: 123.45 is "12345" with scale 3,
    // and 0.005 is "5" with scale -2.
    int scale = 0;
    std::string digits;
    bool integer = false; // came from an integer type
    int bits = 32;
};

// Restores the form the other functions expect. Dropping trailing zeros leaves the scale alone,
// while each leading zero dropped lowers it by one: "0012" with scale 4 becomes "12" with scale 2.
// A number left without digits loses its sign, so -0.001 rounded to two decimals is written "0.00"
// without a minus.
void Trim(Number& n) {
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    size_t lead = 0;
    while (lead < n.digits.size() && n.digits[lead] == '0') ++lead;
    if (lead) {
        n.digits.erase(0, lead);
        n.scale -= static_cast<int>(lead);
    }
    if (n.digits.empty()) {
        n.scale = 0;
        n.negative = false;
    }
}

// Takes the magnitude and the sign apart, so the most negative integer fits too. 1200 becomes "12"
// with scale 4.
Number FromUnsigned(std::uint64_t v, bool negative, int bits) {
    Number n;
    n.integer = true;
    n.bits = bits;
    n.negative = negative;
    n.digits = std::to_string(v);
    n.scale = static_cast<int>(n.digits.size());
    if (v == 0) n.digits.clear();
    Trim(n);
    return n;
}

// `precision` significant digits of a finite value (0: the shortest text
// that reads back as the same value).
Number FromFloating(double v, int precision, bool isFloat) {
    Number n;
    n.negative = std::signbit(v) && v != 0;
    const double a = std::fabs(v);
    if (a == 0) return n;
    // Room for the most significant digits a format asks for ("E99" wants
    // 100) with the point and the exponent.
    constexpr int kMostDigits = 100;
    char buf[kMostDigits + 16];
    std::to_chars_result r;
    // One digit stands before the point in scientific form, so the decimals are one fewer than the
    // significant digits.
    const int decimals = std::min(precision, kMostDigits) - 1;
    if (precision > 0) r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, decimals);
    else if (isFloat) r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(a), std::chars_format::scientific);
    else r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    const std::string_view s(buf, r.ptr - buf);
    const size_t e = s.find('e');
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.') n.digits += s[i];
    int exp = 0;
    // from_chars does not accept a leading '+', so it is stepped over.
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), exp);
    // to_chars puts the point after the first digit and Number puts it before, hence the one:
    // 1234.5 is 1.2345e+03, which gives scale 4.
    n.scale = exp + 1;
    Trim(n);
    return n;
}

// Keeps `pos` digits (counted from the first one), rounding half away from zero.
void Round(Number& n, int pos) {
    // The cut lies at least one place before the first digit, so the value is under half a unit:
    // 0.004 to one decimal has pos -1 and becomes zero.
    if (pos < 0) {
        n.digits.clear();
        Trim(n);
        return;
    }
    // Nothing lies beyond the cut; this also covers zero, which has no digits.
    if (static_cast<size_t>(pos) >= n.digits.size()) return;
    const bool up = n.digits[pos] >= '5';
    n.digits.resize(pos);
    if (up) {
        int i = pos - 1;
        // The carry runs left through the nines.
        while (i >= 0 && n.digits[i] == '9') {
            n.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++n.digits[i];
        } else {
            // Every kept digit was a nine, or none was kept. 9.96 to one decimal turns "99" into
            // "00", then "100" with scale 2, which is 10. With pos 0, 0.06 to one decimal becomes
            // "1" with scale 0, which is 0.1.
            n.digits.insert(n.digits.begin(), '1');
            ++n.scale;
        }
    }
    Trim(n);
}

char DigitAt(const Number& n, int index) {
    // Positions outside the stored digits read as zero. They are the trimmed trailing zeros, or,
    // at a negative index, the zeros between the point and the first digit.
    return index >= 0 && static_cast<size_t>(index) < n.digits.size() ? n.digits[index] : '0';
}

// The integer digits (at least one) of a rounded number.
std::string IntegerDigits(const Number& n) {
    if (n.scale <= 0) return "0";
    std::string s;
    for (int i = 0; i < n.scale; ++i) s += DigitAt(n, i);
    return s;
}

std::string Grouped(const std::string& digits, const std::string& sep) {
    std::string out;
    const size_t len = digits.size();
    for (size_t i = 0; i < len; ++i) {
        // A separator goes in wherever a multiple of three digits remains: for "1234567" before
        // the 2 and before the 5.
        if (i && (len - i) % 3 == 0) out += sep;
        out += digits[i];
    }
    return out;
}

// Expects a number already rounded to `decimals`, since further digits are cut off here. The sign
// is left to the caller.
std::string FixedText(const Number& n, int decimals, bool group, const CultureInfo& c) {
    std::string out = IntegerDigits(n);
    if (group) out = Grouped(out, c.groupSeparator);
    if (decimals > 0) {
        out += c.decimalSeparator;
        // For 0.005 (scale -2) with three decimals the indexes are -2, -1 and 0, which gives
        // "005".
        for (int i = 0; i < decimals; ++i) out += DigitAt(n, n.scale + i);
    }
    return out;
}

std::string ExponentText(int exp, bool alwaysSign, int minDigits, char letter, const CultureInfo& c) {
    std::string out(1, letter);
    if (exp < 0) out += c.negativeSign;
    else if (alwaysSign) out += c.positiveSign;
    std::string d = std::to_string(exp < 0 ? -exp : exp);
    // The padding counts digits without the sign: exponent 5 with at least three digits is
    // "E+005".
    if (static_cast<int>(d.size()) < minDigits) d.insert(0, minDigits - d.size(), '0');
    return out + d;
}

std::string ScientificText(const Number& n, int decimals, char letter, int expDigits, const CultureInfo& c) {
    std::string out(1, DigitAt(n, 0));
    if (decimals > 0) {
        out += c.decimalSeparator;
        for (int i = 1; i <= decimals; ++i) out += DigitAt(n, i);
    }
    // The first digit is written before the point, so the exponent is one less than the scale.
    // Zero has no first digit and gets exponent 0.
    const int exp = n.digits.empty() ? 0 : n.scale - 1;
    return out + ExponentText(exp, true, expDigits, letter, c);
}

// Significant digits a type is formatted with by default.
int DefaultPrecision(const FormatArg::Value& v) {
    if (std::holds_alternative<float>(v)) return 7;
    // Fifteen digits keep binary noise out of the text: the double 0.1 + 0.2 is written as 0.3.
    return 15;
}

// Handles a letter with an optional precision, where -1 means none was given. D and X work on the
// integer magnitude and return early; the other letters go through Number. An unknown letter, or
// one that does not suit the type, gives nullopt.
std::optional<std::string> StandardNumber(const FormatArg::Value& v, char letter, int precision, const CultureInfo& c) {
    // Clearing bit 0x20 makes an ASCII letter upper case; the original letter still decides the
    // case of hex digits and of the exponent.
    const char up = static_cast<char>(letter & ~0x20);
    const bool isInt = std::holds_alternative<FormatArg::Int>(v) || std::holds_alternative<FormatArg::UInt>(v);
    const bool isFloat = std::holds_alternative<float>(v);
    std::uint64_t magnitude = 0;
    bool negative = false;
    int bits = 32;
    double d = 0;
    if (const auto* i = std::get_if<FormatArg::Int>(&v)) {
        negative = i->value < 0;
        // Adding one before negating keeps the most negative value in range, since its own
        // negation does not fit the signed type.
        magnitude = negative ? static_cast<std::uint64_t>(-(i->value + 1)) + 1 : static_cast<std::uint64_t>(i->value);
        bits = i->bits;
    } else if (const auto* u = std::get_if<FormatArg::UInt>(&v)) {
        magnitude = u->value;
        bits = u->bits;
    } else {
        d = isFloat ? static_cast<double>(std::get<float>(v)) : std::get<double>(v);
    }

    if (up == 'D' || up == 'X') {
        if (!isInt) return std::nullopt;
        std::string digits;
        if (up == 'D') {
            digits = std::to_string(magnitude);
        } else {
            // The two's complement of a negative value, taken unsigned so that
            // the most negative one does not overflow.
            std::uint64_t raw = negative ? ~magnitude + 1 : magnitude;
            // Limits the pattern to the width of the source type: -1 from a 32-bit integer is
            // FFFFFFFF, not sixteen F's. A shift by 64 would be undefined, so that width skips the
            // mask.
            if (bits < 64) raw &= (std::uint64_t{1} << bits) - 1;
            const char* hex = letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
            // The body runs at least once, so zero gives "0".
            do {
                digits.insert(digits.begin(), hex[raw & 15]);
                raw >>= 4;
            } while (raw);
            // The sign is already part of the bit pattern.
            negative = false;
        }
        // The precision counts digits and not the sign, so -42 with D5 is "-00042".
        if (precision > static_cast<int>(digits.size())) digits.insert(0, precision - digits.size(), '0');
        return (negative ? c.negativeSign : std::string()) + digits;
    }

    // Infinity and NaN have no digits for the code below to work on.
    if (!isInt && !std::isfinite(d)) {
        if (std::isnan(d)) return c.nanSymbol;
        return d > 0 ? c.positiveInfinitySymbol : c.negativeInfinitySymbol;
    }

    auto make = [&](int significant) {
        return isInt ? FromUnsigned(magnitude, negative, bits) : FromFloating(d, significant, isFloat);
    };
    const int typePrecision = isInt ? 0 : DefaultPrecision(v);
    std::string body;
    Number n;
    switch (up) {
    case 'F':
    case 'N':
    case 'P': {
        const int decimals = precision >= 0 ? precision : (up == 'P' ? c.percentDecimalDigits : c.numberDecimalDigits);
        n = make(typePrecision);
        // Multiplies by 100 by moving the point, which adds no floating error. It comes before
        // rounding so that the decimals are those of the percentage.
        if (up == 'P' && !n.digits.empty()) n.scale += 2;
        // Round counts from the first digit, so the integer digits are added: 1234.567 with F2
        // keeps 4 + 2 digits and gives 1234.57.
        Round(n, n.scale + decimals);
        body = FixedText(n, decimals, up != 'F', c);
        if (up == 'P') body += (c.percentPattern == 0 ? " " : "") + c.percentSymbol;
        break;
    }
    case 'E': {
        const int decimals = precision >= 0 ? precision : 6;
        // Digits are taken at the type's precision, or more if the format asks for more, and then
        // rounded in decimal.
        n = make(isInt ? 0 : std::max(typePrecision, decimals + 1));
        Round(n, decimals + 1);
        body = ScientificText(n, decimals, letter, 3, c);
        break;
    }
    case 'G':
    case 'R': {
        int p = precision > 0 ? precision : typePrecision;
        if (up == 'R') {
            if (isInt) return std::nullopt;
            n = make(0);
            // The shortest digits that read back are kept whole here; p just sets the size from
            // which the exponent form starts.
            p = std::max<int>(typePrecision, static_cast<int>(n.digits.size()));
        } else {
            n = make(isInt ? 0 : std::max(p, typePrecision));
            if (p > 0) Round(n, p);
        }
        // An integer without a precision is written whole: its trailing
        // zeros count as digits (10 is "10", not "1E+01").
        if (p == 0) p = std::max<int>({1, static_cast<int>(n.digits.size()), isInt ? n.scale : 0});
        // With scale -3, 0.0001 is still written out, while 0.00001 has scale -4 and becomes
        // 1E-05. At the upper end, 1234567 with G3 has scale 7 over 3 digits and becomes 1.23E+06.
        const bool scientific = !n.digits.empty() && (n.scale > p || n.scale < -3);
        if (scientific) {
            body = ScientificText(n, static_cast<int>(n.digits.size()) - 1, letter == 'g' || letter == 'r' ? 'e' : 'E', 2, c);
        } else {
            // Enough decimals for the digits that are left and no padding: 12.5 has three digits
            // and scale 2, so one decimal.
            const int decimals = std::max(0, static_cast<int>(n.digits.size()) - n.scale);
            body = FixedText(n, decimals, false, c);
        }
        break;
    }
    default:
        return std::nullopt;
    }
    // Reads the sign from n and not from the value, because rounding to zero clears it.
    return (n.negative ? c.negativeSign : std::string()) + body;
}

// ---- custom number formats ----

// One element of a custom number format. The pass that cuts the sections,
// the pass that measures a section and the pass that writes it all step
// through the format with NextToken, so they cannot disagree on where an
// element (a quoted text, an exponent) begins or ends.
struct FormatToken {
    enum Kind { Zero, Hash, Point, Group, Percent, PerMille, Exponent, Quoted, Escaped, SectionEnd, Literal, Broken };
    Kind kind = Literal;
    size_t length = 1; // characters of the format it takes, at least one
    // Exponent: a sign also for positive exponents ("E+0"), the least digits.
    bool alwaysSign = false;
    int zeros = 0;
};

// The element at f[i] (i < f.size()). An exponent is "E" or "e", an optional
// sign, then at least one "0"; any other "E" is a letter of the text. A
// quote without its closing quote, or a backslash at the very end, is
// Broken and takes the rest of the format.
FormatToken NextToken(std::string_view f, size_t i, const CultureInfo& c) {
    FormatToken t;
    switch (f[i]) {
    case '0': t.kind = FormatToken::Zero; break;
    case '#': t.kind = FormatToken::Hash; break;
    case '.': t.kind = FormatToken::Point; break;
    case ',': t.kind = FormatToken::Group; break;
    case '%': t.kind = FormatToken::Percent; break;
    case ';': t.kind = FormatToken::SectionEnd; break;
    case '\'':
    case '"': {
        // A quoted text ends at the same kind of quote that opened it, so the other kind can stand
        // inside.
        const size_t end = f.find(f[i], i + 1);
        t.kind = end == std::string_view::npos ? FormatToken::Broken : FormatToken::Quoted;
        t.length = (end == std::string_view::npos ? f.size() : end + 1) - i;
        break;
    }
    case '\\':
        t.kind = i + 1 < f.size() ? FormatToken::Escaped : FormatToken::Broken;
        t.length = i + 1 < f.size() ? 2 : 1;
        break;
    case 'E':
    case 'e': {
        size_t j = i + 1;
        const bool sign = j < f.size() && (f[j] == '+' || f[j] == '-');
        if (sign) ++j;
        size_t zeros = 0;
        while (j + zeros < f.size() && f[j + zeros] == '0') ++zeros;
        // Without a zero the token stays a one-character literal, and a sign after it is read as
        // the next element.
        if (zeros > 0) {
            t.kind = FormatToken::Exponent;
            t.alwaysSign = sign && f[i + 1] == '+';
            t.zeros = static_cast<int>(zeros);
            t.length = j + zeros - i;
        }
        break;
    }
    default:
        // An empty symbol would match at every position with length 0, and the loops that advance
        // by the token length would never end.
        if (!c.perMilleSymbol.empty() && f.substr(i, c.perMilleSymbol.size()) == c.perMilleSymbol) {
            t.kind = FormatToken::PerMille;
            t.length = c.perMilleSymbol.size();
        }
        break;
    }
    return t;
}

// Section `which` (0 positive, 1 negative, 2 zero); an absent or empty
// section falls back to the first.
std::string_view Section(std::string_view f, int which, int& used, const CultureInfo& c) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i < f.size();) {
        const FormatToken t = NextToken(f, i, c);
        // Semicolons inside quotes or after a backslash come as part of other tokens, so they do
        // not split the format.
        if (t.kind == FormatToken::SectionEnd) {
            parts.push_back(f.substr(start, i - start));
            start = i + 1;
        }
        i += t.length;
    }
    parts.push_back(f.substr(start));
    if (which < static_cast<int>(parts.size()) && !parts[which].empty()) {
        // Tells the caller which section was really taken: the first one needs a minus added for
        // negative values, the second writes its own signs. -5 in "0.0;(0.0)" is "(5.0)".
        used = which;
        return parts[which];
    }
    used = 0;
    return parts[0];
}

// Measures a section first, counting placeholders and finding the point, the commas and the
// percent signs, then scales and rounds the number and writes the section in a second pass. Both
// passes must treat tokens alike, as the first decides which digit each placeholder receives.
std::optional<std::string> CustomNumber(const FormatArg::Value& v, std::string_view format, const CultureInfo& c) {
    Number original;
    if (const auto* i = std::get_if<FormatArg::Int>(&v)) {
        const bool neg = i->value < 0;
        original = FromUnsigned(neg ? static_cast<std::uint64_t>(-(i->value + 1)) + 1 : static_cast<std::uint64_t>(i->value),
                                neg, i->bits);
    } else if (const auto* u = std::get_if<FormatArg::UInt>(&v)) {
        original = FromUnsigned(u->value, false, u->bits);
    } else {
        const bool isFloat = std::holds_alternative<float>(v);
        const double d = isFloat ? static_cast<double>(std::get<float>(v)) : std::get<double>(v);
        if (std::isnan(d)) return c.nanSymbol;
        if (std::isinf(d)) return d > 0 ? c.positiveInfinitySymbol : c.negativeInfinitySymbol;
        original = FromFloating(d, isFloat ? 7 : 15, isFloat);
    }

    int section = 0;
    // The section is chosen by the value before rounding, so it may have to be chosen again below.
    std::string_view f = Section(format, original.digits.empty() ? 2 : original.negative ? 1 : 0, section, c);
    for (int attempt = 0; attempt < 2; ++attempt) {
        Number n = original;
        // Measure the section.
        int digitCount = 0, decimalPos = -1, firstDigit = 0x7FFFFFFF, lastDigit = 0, scaleAdjust = 0;
        int thousandPos = -1, thousandCount = 0;
        bool thousandSeps = false, scientific = false;
        for (size_t i = 0; i < f.size();) {
            const FormatToken t = NextToken(f, i, c);
            i += t.length;
            switch (t.kind) {
            case FormatToken::Hash: ++digitCount; break;
            case FormatToken::Zero:
                // Until the conversion after rounding, firstDigit is the index of the first '0'
                // placeholder and lastDigit the index just past the last one.
                if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case FormatToken::Point:
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case FormatToken::Group:
                // A comma's meaning depends on where it ends up, so its position and the number of
                // commas at that position are kept. A later comma at another position proves the
                // earlier one stood between digits.
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case FormatToken::Percent: scaleAdjust += 2; break;
            case FormatToken::PerMille: scaleAdjust += 3; break;
            case FormatToken::Exponent: scientific = true; break;
            case FormatToken::Broken: return std::nullopt;
            default: break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas directly before the point, or at the end of the digits, divide by 1000 each:
            // 1234567 in "0,," is "1". Commas elsewhere switch grouping on, as in "#,##0".
            if (thousandPos == decimalPos) scaleAdjust -= thousandCount * 3;
            else thousandSeps = true;
        }

        if (!n.digits.empty()) {
            n.scale += scaleAdjust;
            // The exponent form keeps one digit per placeholder; otherwise the integer digits plus
            // the decimal placeholders are kept. 0.1234 in "0.0%" has scale 2 after the percent
            // sign, keeps 3 digits and gives 12.3%.
            Round(n, scientific ? digitCount : n.scale + digitCount - decimalPos);
            if (n.digits.empty() && section != 2) {
                int zeroSection = 0;
                const std::string_view z = Section(format, 2, zeroSection, c);
                // The value rounded to zero, so it moves to the zero section or its fallback: 0.01
                // in "0.0;-0.0;none" is written "none". When that section is already in use the
                // loop goes on, so no third attempt is needed.
                if (zeroSection != section) {
                    section = zeroSection;
                    f = z;
                    continue;
                }
            }
        }
        // Both become distances from the point, in the numbering of digPos, where 1 is the units
        // place and 0 the first decimal. "#,##0.00" gives 1 and -2, so places 1, 0 and -1 are
        // filled with zeros when the number has no digit for them.
        firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
        lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
        int digPos, adjust;
        if (scientific) {
            digPos = decimalPos;
            adjust = 0;
        } else {
            digPos = n.scale > decimalPos ? n.scale : decimalPos;
            // Positive when the number has more integer digits than placeholders, negative when
            // the first placeholders have no digit. 12345 in "#,##0" gives 1, and 7 in "000" gives
            // -2.
            adjust = n.scale - decimalPos;
        }
        size_t dig = 0; // next digit of n
        auto nextDigit = [&]() -> char { return dig < n.digits.size() ? n.digits[dig++] : '\0'; };
        auto peekDigit = [&]() -> bool { return dig < n.digits.size(); };

        std::string out;
        if (n.negative && section == 0) out += c.negativeSign;
        bool decimalWritten = false;
        // With the units at place 1, a separator follows the digits at places 4, 7, 10 and so on.
        auto groupAfter = [&](int pos) { return thousandSeps && pos > 1 && (pos - 1) % 3 == 0; };

        // Write the section, element by element as it was measured.
        for (size_t i = 0; i < f.size();) {
            const FormatToken t = NextToken(f, i, c);
            const std::string_view text = f.substr(i, t.length);
            i += t.length;
            // Surplus integer digits come out just before the first placeholder, so text ahead of
            // it stays in front: 123 in "(0)" is "(123)".
            if (adjust > 0 && (t.kind == FormatToken::Hash || t.kind == FormatToken::Zero || t.kind == FormatToken::Point)) {
                while (adjust > 0) {
                    const char d = nextDigit();
                    out += d ? d : '0';
                    if (groupAfter(digPos)) out += c.groupSeparator;
                    --digPos;
                    --adjust;
                }
            }
            switch (t.kind) {
            case FormatToken::Hash:
            case FormatToken::Zero: {
                char d;
                // This place lies above the number's first digit, so no digit is consumed; '0' is
                // written only from the first '0' placeholder onward.
                if (adjust < 0) {
                    ++adjust;
                    d = digPos <= firstDigit ? '0' : '\0';
                } else {
                    d = nextDigit();
                    if (!d) d = digPos > lastDigit ? '0' : '\0';
                }
                if (d) {
                    out += d;
                    if (groupAfter(digPos)) out += c.groupSeparator;
                }
                --digPos;
                break;
            }
            case FormatToken::Point:
                if (digPos != 0 || decimalWritten) break;
                // The point appears only if a decimal will follow it: 5 in "0.##" is "5", while in
                // "0.00" it is "5.00".
                if (lastDigit < 0 || (decimalPos < digitCount && peekDigit())) {
                    out += c.decimalSeparator;
                    decimalWritten = true;
                }
                break;
            case FormatToken::Percent: out += c.percentSymbol; break;
            case FormatToken::PerMille: out += c.perMilleSymbol; break;
            case FormatToken::Group: break;
            case FormatToken::Quoted: out += text.substr(1, text.size() - 2); break;
            case FormatToken::Escaped: out += text[1]; break;
            case FormatToken::Exponent: {
                // The exponent makes up for the integer placeholders: 1234 in "0.00E+00" has scale
                // 4 and one integer place, which gives "1.23E+03".
                const int exp = n.digits.empty() ? 0 : n.scale - decimalPos;
                out += ExponentText(exp, t.alwaysSign, t.zeros, text[0], c);
                break;
            }
            case FormatToken::Broken: return std::nullopt; // refused when measured
            default: out += text; break;
            }
        }
        return out;
    }
    return std::nullopt;
}

// Accepts one ASCII letter with up to two digits; everything else is left to the custom formats.
// "F2" is standard, but "F100" is too long and becomes a custom format in which F and 1 are plain
// text. `letter` is set only on success.
bool IsStandardNumberFormat(std::string_view f, char& letter, int& precision) {
    if (f.empty() || f.size() > 3) return false;
    const char l = f[0];
    if (!((l >= 'A' && l <= 'Z') || (l >= 'a' && l <= 'z'))) return false;
    precision = -1;
    if (f.size() > 1) {
        int p = 0;
        for (size_t i = 1; i < f.size(); ++i) {
            if (f[i] < '0' || f[i] > '9') return false;
            p = p * 10 + (f[i] - '0');
        }
        precision = p;
    }
    letter = l;
    return true;
}

std::optional<std::string> NumberToString(const FormatArg::Value& v, std::string_view format, const CultureInfo& c) {
    if (format.empty()) format = "G";
    char letter = 0;
    int precision = -1;
    if (IsStandardNumberFormat(format, letter, precision)) return StandardNumber(v, letter, precision, c);
    return CustomNumber(v, format, c);
}

size_t CodePoints(std::string_view s) {
    size_t n = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a two-byte letter
    // counts once and pads like a one-byte letter.
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

void ReportFormatError(std::string_view format) {
    std::string line = "A format text does not fit its arguments: \"";
    line += format;
    line += '"';
    engine::Log::Warning(line);
}

} // namespace

std::optional<std::string> TryToString(const FormatArg& arg, std::string_view format, const CultureInfo& culture) {
    const auto& v = arg.value();
    // An argument without a value gives an empty text, whatever the format; booleans and strings
    // ignore the format as well.
    if (std::holds_alternative<std::monostate>(v)) return std::string();
    if (const auto* b = std::get_if<bool>(&v)) return std::string(*b ? "True" : "False");
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* t = std::get_if<DateTime>(&v)) return t->TryToString(format, culture);
    if (const auto* span = std::get_if<TimeSpan>(&v)) {
        if (!format.empty() && format != "c" && format != "t" && format != "T") return std::nullopt;
        return span->ToString();
    }
    return NumberToString(v, format, culture);
}

std::optional<std::string> TryToString(const FormatArg& arg, std::string_view format) {
    return TryToString(arg, format, CultureInfo::Current());
}

// Never fails towards the caller: a refused format is logged and comes back behind the error
// marker, where it shows in the output.
std::string ToString(const FormatArg& arg, std::string_view format) {
    if (auto s = TryToString(arg, format)) return *std::move(s);
    ReportFormatError(format);
    return std::string(kFormatErrorMarker) + std::string(format);
}

std::optional<std::string> TryFormatArgs(std::string_view format, std::span<const FormatArg> args,
                                         const CultureInfo& culture) {
    // One bad item makes the whole result nullopt, and the text gathered so far is dropped.
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        const char ch = format[i];
        if (ch == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (ch != '{') {
            out += ch;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // {index[,alignment][:format]}
        size_t j = i + 1;
        size_t index = 0;
        int digits = 0;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9') {
            index = index * 10 + static_cast<size_t>(format[j] - '0');
            // Seven digits are refused, which keeps the number far from overflow; the alignment
            // below has the same limit.
            if (++digits > 6) return std::nullopt;
            ++j;
        }
        if (digits == 0) return std::nullopt;
        while (j < format.size() && format[j] == ' ') ++j;
        long alignment = 0;
        if (j < format.size() && format[j] == ',') {
            ++j;
            while (j < format.size() && format[j] == ' ') ++j;
            bool left = false;
            if (j < format.size() && format[j] == '-') {
                left = true;
                ++j;
            }
            int ad = 0;
            while (j < format.size() && format[j] >= '0' && format[j] <= '9') {
                alignment = alignment * 10 + (format[j] - '0');
                if (++ad > 6) return std::nullopt;
                ++j;
            }
            if (ad == 0) return std::nullopt;
            if (left) alignment = -alignment;
            while (j < format.size() && format[j] == ' ') ++j;
        }
        std::string itemFormat;
        if (j < format.size() && format[j] == ':') {
            ++j;
            while (true) {
                if (j >= format.size()) return std::nullopt;
                if (format[j] == '}') {
                    // A doubled brace belongs to the item format and does not close the item.
                    // "{0:F2}}}" therefore has the item format "F2}", which is read as a custom
                    // format, and not F2 followed by a brace.
                    if (j + 1 < format.size() && format[j + 1] == '}') {
                        itemFormat += '}';
                        j += 2;
                        continue;
                    }
                    break;
                }
                if (format[j] == '{') {
                    if (j + 1 < format.size() && format[j + 1] == '{') {
                        itemFormat += '{';
                        j += 2;
                        continue;
                    }
                    return std::nullopt;
                }
                itemFormat += format[j++];
            }
        }
        if (j >= format.size() || format[j] != '}') return std::nullopt;
        // Arguments that no item refers to are not reported; an index past the last argument is
        // refused.
        if (index >= args.size()) return std::nullopt;
        auto text = TryToString(args[index], itemFormat, culture);
        if (!text) return std::nullopt;
        // The width is a minimum and longer text is not cut. A positive alignment pads on the
        // left: 2.5 under "{0,5}" gets two spaces in front.
        const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        const size_t len = CodePoints(*text);
        if (len < width) {
            if (alignment > 0) out.append(width - len, ' ');
            out += *text;
            if (alignment < 0) out.append(width - len, ' ');
        } else {
            out += *text;
        }
        // Leaves i on the closing brace, which the loop's own increment then passes.
        i = j;
    }
    return out;
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    if (auto s = TryFormatArgs(format, args, CultureInfo::Current())) return *std::move(s);
    ReportFormatError(format);
    return std::string(kFormatErrorMarker) + std::string(format);
}

// ---- parsing ----

namespace {

std::string_view Blank(std::string_view t) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!t.empty() && blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && blank(t.back())) t.remove_suffix(1);
    return t;
}

// Accepts blanks around the number, one culture sign and digits; group separators are not
// accepted. Text left over after the digits or a value outside the type gives nullopt.
template <class I>
std::optional<I> ParseInteger(std::string_view text) {
    text = Blank(text);
    const std::string& neg = CultureInfo::Current().negativeSign;
    const std::string& pos = CultureInfo::Current().positiveSign;
    std::string digits;
    if (text.substr(0, neg.size()) == neg) {
        digits = "-";
        text.remove_prefix(neg.size());
    } else if (text.substr(0, pos.size()) == pos) {
        text.remove_prefix(pos.size());
    }
    // A digit must follow directly, otherwise "+-5" would reach from_chars as "-5" and be
    // accepted.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    digits += text;
    I value{};
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// Rewrites the text with an ASCII '-' and '.' and without group separators, then lets
// ReadPlainReal convert it. The special symbols are compared whole, before a sign is taken off.
template <class F>
std::optional<F> ParseFloating(std::string_view text) {
    const CultureInfo& c = CultureInfo::Current();
    text = Blank(text);
    if (text == c.nanSymbol) return std::numeric_limits<F>::quiet_NaN();
    if (text == c.positiveInfinitySymbol) return std::numeric_limits<F>::infinity();
    if (text == c.negativeInfinitySymbol) return -std::numeric_limits<F>::infinity();
    std::string plain;
    if (text.substr(0, c.negativeSign.size()) == c.negativeSign) {
        plain = "-";
        text.remove_prefix(c.negativeSign.size());
    } else if (text.substr(0, c.positiveSign.size()) == c.positiveSign) {
        text.remove_prefix(c.positiveSign.size());
    }
    bool fraction = false, anyDigit = false;
    for (size_t i = 0; i < text.size();) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') {
            plain += ch;
            anyDigit = true;
            ++i;
        } else if (!fraction && text.substr(i, c.decimalSeparator.size()) == c.decimalSeparator) {
            plain += '.';
            fraction = true;
            i += c.decimalSeparator.size();
        } else if (!fraction && anyDigit && text.substr(i, c.groupSeparator.size()) == c.groupSeparator) {
            // Group separators are skipped anywhere after the first digit and before the point,
            // without checking for groups of three: with ',' as separator "1,2,3" reads as 123.
            i += c.groupSeparator.size();
        } else if ((ch == 'e' || ch == 'E') && anyDigit) {
            plain += 'e';
            ++i;
            // The sign of an exponent is read as plain '+' or '-', not as the culture's signs.
            if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
            if (i >= text.size()) return std::nullopt;
            // Runs to the end of the text, so digits are all that may follow an exponent.
            for (; i < text.size(); ++i) {
                if (text[i] < '0' || text[i] > '9') return std::nullopt;
                plain += text[i];
            }
        } else {
            return std::nullopt;
        }
    }
    if (!anyDigit) return std::nullopt;
    F value{};
    if (!ReadPlainReal(plain, value)) return std::nullopt;
    return value;
}

// Of a plain real text that from_chars found out of range: whether it is
// below one in magnitude (so too small for the type, not too large). The
// value is 0.ddd x 10^m with m the count of whole digits after leading zeros
// (minus the zeros that lead the fraction) plus the exponent; it is below one
// when m <= 0.
bool BelowOne(std::string_view text) {
    size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    auto digit = [&](size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    // "0.001e2" shows the count: no whole digits, minus 2 for the zeros after the point, plus 2
    // for the exponent gives 0, and the value 0.1 is below one.
    long long m = 0;
    bool significant = false;
    for (; digit(i); ++i) {
        if (text[i] != '0') significant = true;
        if (significant) ++m;
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; digit(i); ++i) {
            if (text[i] != '0') significant = true;
            if (!significant) --m;
        }
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        // Saturated: any exponent past a million decides alone.
        long long exp = 0;
        for (; digit(i); ++i) exp = std::min(exp * 10 + (text[i] - '0'), 1'000'000'000LL);
        m += negative ? -exp : exp;
    }
    return m <= 0;
}

// Needs the whole text to be one number and leaves `out` alone on failure. from_chars reports too
// large and too small values with the same error, so BelowOne tells them apart: "1e-400" reads as
// 0 and "1e400" is refused.
template <class F>
bool ReadReal(std::string_view text, F& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    F value{};
    const auto [end, ec] = std::from_chars(first, last, value);
    if (end != last) return false;
    if (ec == std::errc()) {
        out = value;
        return true;
    }
    if (ec != std::errc::result_out_of_range || !BelowOne(text)) return false;
    // The sign survives, so a tiny negative value becomes negative zero.
    out = !text.empty() && text[0] == '-' ? -F(0) : F(0);
    return true;
}

} // namespace

bool ReadPlainReal(std::string_view text, float& out) { return ReadReal(text, out); }
bool ReadPlainReal(std::string_view text, double& out) { return ReadReal(text, out); }

std::optional<int> TryParseInt32(std::string_view text) { return ParseInteger<int>(text); }
std::optional<long long> TryParseInt64(std::string_view text) { return ParseInteger<long long>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return ParseFloating<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return ParseFloating<double>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
    text = Blank(text);
    auto same = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        // Setting bit 0x20 on both sides makes the comparison ignore ASCII case, so "TRUE" and
        // "True" both match.
        for (size_t i = 0; i < word.size(); ++i)
            if ((text[i] | 0x20) != (word[i] | 0x20)) return false;
        return true;
    };
    if (same("true")) return true;
    if (same("false")) return false;
    return std::nullopt;
}

} // namespace sys
