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
    int scale = 0;
    std::string digits;
    bool integer = false; // came from an integer type
    int bits = 32;
};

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
    const int decimals = std::min(precision, kMostDigits) - 1;
    if (precision > 0) r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, decimals);
    else if (isFloat) r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(a), std::chars_format::scientific);
    else r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    const std::string_view s(buf, r.ptr - buf);
    const size_t e = s.find('e');
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.') n.digits += s[i];
    int exp = 0;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), exp);
    n.scale = exp + 1;
    Trim(n);
    return n;
}

// Keeps `pos` digits (counted from the first one), rounding half away from zero.
void Round(Number& n, int pos) {
    if (pos < 0) {
        n.digits.clear();
        Trim(n);
        return;
    }
    if (static_cast<size_t>(pos) >= n.digits.size()) return;
    const bool up = n.digits[pos] >= '5';
    n.digits.resize(pos);
    if (up) {
        int i = pos - 1;
        while (i >= 0 && n.digits[i] == '9') {
            n.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++n.digits[i];
        } else {
            n.digits.insert(n.digits.begin(), '1');
            ++n.scale;
        }
    }
    Trim(n);
}

char DigitAt(const Number& n, int index) {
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
        if (i && (len - i) % 3 == 0) out += sep;
        out += digits[i];
    }
    return out;
}

std::string FixedText(const Number& n, int decimals, bool group, const CultureInfo& c) {
    std::string out = IntegerDigits(n);
    if (group) out = Grouped(out, c.groupSeparator);
    if (decimals > 0) {
        out += c.decimalSeparator;
        for (int i = 0; i < decimals; ++i) out += DigitAt(n, n.scale + i);
    }
    return out;
}

std::string ExponentText(int exp, bool alwaysSign, int minDigits, char letter, const CultureInfo& c) {
    std::string out(1, letter);
    if (exp < 0) out += c.negativeSign;
    else if (alwaysSign) out += c.positiveSign;
    std::string d = std::to_string(exp < 0 ? -exp : exp);
    if (static_cast<int>(d.size()) < minDigits) d.insert(0, minDigits - d.size(), '0');
    return out + d;
}

std::string ScientificText(const Number& n, int decimals, char letter, int expDigits, const CultureInfo& c) {
    std::string out(1, DigitAt(n, 0));
    if (decimals > 0) {
        out += c.decimalSeparator;
        for (int i = 1; i <= decimals; ++i) out += DigitAt(n, i);
    }
    const int exp = n.digits.empty() ? 0 : n.scale - 1;
    return out + ExponentText(exp, true, expDigits, letter, c);
}

// Significant digits a type is formatted with by default.
int DefaultPrecision(const FormatArg::Value& v) {
    if (std::holds_alternative<float>(v)) return 7;
    return 15;
}

std::optional<std::string> StandardNumber(const FormatArg::Value& v, char letter, int precision, const CultureInfo& c) {
    const char up = static_cast<char>(letter & ~0x20);
    const bool isInt = std::holds_alternative<FormatArg::Int>(v) || std::holds_alternative<FormatArg::UInt>(v);
    const bool isFloat = std::holds_alternative<float>(v);
    std::uint64_t magnitude = 0;
    bool negative = false;
    int bits = 32;
    double d = 0;
    if (const auto* i = std::get_if<FormatArg::Int>(&v)) {
        negative = i->value < 0;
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
            if (bits < 64) raw &= (std::uint64_t{1} << bits) - 1;
            const char* hex = letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
            do {
                digits.insert(digits.begin(), hex[raw & 15]);
                raw >>= 4;
            } while (raw);
            negative = false;
        }
        if (precision > static_cast<int>(digits.size())) digits.insert(0, precision - digits.size(), '0');
        return (negative ? c.negativeSign : std::string()) + digits;
    }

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
        if (up == 'P' && !n.digits.empty()) n.scale += 2;
        Round(n, n.scale + decimals);
        body = FixedText(n, decimals, up != 'F', c);
        if (up == 'P') body += (c.percentPattern == 0 ? " " : "") + c.percentSymbol;
        break;
    }
    case 'E': {
        const int decimals = precision >= 0 ? precision : 6;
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
            p = std::max<int>(typePrecision, static_cast<int>(n.digits.size()));
        } else {
            n = make(isInt ? 0 : std::max(p, typePrecision));
            if (p > 0) Round(n, p);
        }
        if (p == 0) p = std::max<int>(1, static_cast<int>(n.digits.size()));
        const bool scientific = !n.digits.empty() && (n.scale > p || n.scale < -3);
        if (scientific) {
            body = ScientificText(n, static_cast<int>(n.digits.size()) - 1, letter == 'g' || letter == 'r' ? 'e' : 'E', 2, c);
        } else {
            const int decimals = std::max(0, static_cast<int>(n.digits.size()) - n.scale);
            body = FixedText(n, decimals, false, c);
        }
        break;
    }
    default:
        return std::nullopt;
    }
    return (n.negative ? c.negativeSign : std::string()) + body;
}

// ---- custom number formats ----

// The start and length of section `which` (0 positive, 1 negative, 2 zero);
// an absent or empty section falls back to the first.
std::string_view Section(std::string_view f, int which, int& used) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        const char ch = f[i];
        if (ch == '\\') {
            ++i;
        } else if (ch == '\'' || ch == '"') {
            const size_t end = f.find(ch, i + 1);
            i = end == std::string_view::npos ? f.size() : end;
        } else if (ch == ';') {
            parts.push_back(f.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(f.substr(start));
    if (which < static_cast<int>(parts.size()) && !parts[which].empty()) {
        used = which;
        return parts[which];
    }
    used = 0;
    return parts[0];
}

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
    std::string_view f = Section(format, original.digits.empty() ? 2 : original.negative ? 1 : 0, section);
    for (int attempt = 0; attempt < 2; ++attempt) {
        Number n = original;
        // Scan the section.
        int digitCount = 0, decimalPos = -1, firstDigit = 0x7FFFFFFF, lastDigit = 0, scaleAdjust = 0;
        int thousandPos = -1, thousandCount = 0;
        bool thousandSeps = false, scientific = false;
        for (size_t i = 0; i < f.size(); ++i) {
            const char ch = f[i];
            switch (ch) {
            case '#': ++digitCount; break;
            case '0':
                if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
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
            case '%': scaleAdjust += 2; break;
            case '\'':
            case '"': {
                const size_t end = f.find(ch, i + 1);
                if (end == std::string_view::npos) return std::nullopt;
                i = end;
                break;
            }
            case '\\':
                if (i + 1 >= f.size()) return std::nullopt;
                ++i;
                break;
            case 'E':
            case 'e':
                if (i + 1 < f.size() && (f[i + 1] == '0' || ((f[i + 1] == '+' || f[i + 1] == '-') && i + 2 < f.size() && f[i + 2] == '0'))) {
                    scientific = true;
                    ++i;
                    if (f[i] == '+' || f[i] == '-') ++i;
                    while (i + 1 < f.size() && f[i + 1] == '0') ++i;
                }
                break;
            default:
                // The per-mille sign is a UTF-8 sequence starting with 0xE2.
                if (f.substr(i, c.perMilleSymbol.size()) == c.perMilleSymbol) {
                    scaleAdjust += 3;
                    i += c.perMilleSymbol.size() - 1;
                }
                break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            if (thousandPos == decimalPos) scaleAdjust -= thousandCount * 3;
            else thousandSeps = true;
        }

        if (!n.digits.empty()) {
            n.scale += scaleAdjust;
            Round(n, scientific ? digitCount : n.scale + digitCount - decimalPos);
            if (n.digits.empty() && section != 2) {
                int zeroSection = 0;
                const std::string_view z = Section(format, 2, zeroSection);
                if (zeroSection != section) {
                    section = zeroSection;
                    f = z;
                    continue;
                }
            }
        }
        firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
        lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
        int digPos, adjust;
        if (scientific) {
            digPos = decimalPos;
            adjust = 0;
        } else {
            digPos = n.scale > decimalPos ? n.scale : decimalPos;
            adjust = n.scale - decimalPos;
        }
        size_t dig = 0; // next digit of n
        auto nextDigit = [&]() -> char { return dig < n.digits.size() ? n.digits[dig++] : '\0'; };
        auto peekDigit = [&]() -> bool { return dig < n.digits.size(); };

        std::string out;
        if (n.negative && section == 0) out += c.negativeSign;
        bool decimalWritten = false;
        auto groupAfter = [&](int pos) { return thousandSeps && pos > 1 && (pos - 1) % 3 == 0; };

        for (size_t i = 0; i < f.size(); ++i) {
            char ch = f[i];
            if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
                while (adjust > 0) {
                    const char d = nextDigit();
                    out += d ? d : '0';
                    if (groupAfter(digPos)) out += c.groupSeparator;
                    --digPos;
                    --adjust;
                }
            }
            switch (ch) {
            case '#':
            case '0': {
                char d;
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
            case '.':
                if (digPos != 0 || decimalWritten) break;
                if (lastDigit < 0 || (decimalPos < digitCount && peekDigit())) {
                    out += c.decimalSeparator;
                    decimalWritten = true;
                }
                break;
            case '%': out += c.percentSymbol; break;
            case ',': break;
            case '\'':
            case '"': {
                const size_t end = f.find(ch, i + 1);
                out += f.substr(i + 1, end - i - 1);
                i = end;
                break;
            }
            case '\\':
                out += f[++i];
                break;
            case 'E':
            case 'e': {
                if (scientific && i + 1 < f.size() && (f[i + 1] == '0' || f[i + 1] == '+' || f[i + 1] == '-')) {
                    bool alwaysSign = false;
                    ++i;
                    if (f[i] == '+') {
                        alwaysSign = true;
                        ++i;
                    } else if (f[i] == '-') {
                        ++i;
                    }
                    int zeros = 1;
                    while (i + 1 < f.size() && f[i + 1] == '0') {
                        ++zeros;
                        ++i;
                    }
                    const int exp = n.digits.empty() ? 0 : n.scale - decimalPos;
                    out += ExponentText(exp, alwaysSign, zeros, ch, c);
                } else {
                    out += ch;
                }
                break;
            }
            default:
                if (f.substr(i, c.perMilleSymbol.size()) == c.perMilleSymbol) {
                    out += c.perMilleSymbol;
                    i += c.perMilleSymbol.size() - 1;
                } else {
                    out += ch;
                }
                break;
            }
        }
        return out;
    }
    return std::nullopt;
}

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

std::string ToString(const FormatArg& arg, std::string_view format) {
    if (auto s = TryToString(arg, format)) return *std::move(s);
    ReportFormatError(format);
    return std::string(kFormatErrorMarker) + std::string(format);
}

std::optional<std::string> TryFormatArgs(std::string_view format, std::span<const FormatArg> args,
                                         const CultureInfo& culture) {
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
        if (index >= args.size()) return std::nullopt;
        auto text = TryToString(args[index], itemFormat, culture);
        if (!text) return std::nullopt;
        const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        const size_t len = CodePoints(*text);
        if (len < width) {
            if (alignment > 0) out.append(width - len, ' ');
            out += *text;
            if (alignment < 0) out.append(width - len, ' ');
        } else {
            out += *text;
        }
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
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    digits += text;
    I value{};
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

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
            i += c.groupSeparator.size();
        } else if ((ch == 'e' || ch == 'E') && anyDigit) {
            plain += 'e';
            ++i;
            if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
            if (i >= text.size()) return std::nullopt;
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
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    return value;
}

} // namespace

std::optional<int> TryParseInt32(std::string_view text) { return ParseInteger<int>(text); }
std::optional<long long> TryParseInt64(std::string_view text) { return ParseInteger<long long>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return ParseFloating<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return ParseFloating<double>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
    text = Blank(text);
    auto same = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i)
            if ((text[i] | 0x20) != (word[i] | 0x20)) return false;
        return true;
    };
    if (same("true")) return true;
    if (same("false")) return false;
    return std::nullopt;
}

} // namespace sys
