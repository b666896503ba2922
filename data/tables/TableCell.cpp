#include "data/tables/TableCell.h"

#include "framework/NetFormat.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with at most one point and nothing else, short enough to be read
// exactly (see TableCell::ExactReal); false leaves the text to the full
// reading.
template <class T>
bool PlainDecimal(std::string_view text, bool negative, T& out) {
    if (text.size() > 19) return false; // so the mantissa cannot overflow
    std::uint64_t mantissa = 0;
    unsigned digits = 0, fraction = 0;
    bool point = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        const unsigned digit = static_cast<unsigned char>(c) - '0';
        if (digit > 9) return false;
        mantissa = mantissa * 10 + digit;
        ++digits;
        fraction += point;
    }
    return digits != 0 && TableCell::ExactReal(mantissa, fraction, negative, out);
}

// A real number in the invariant form; a leading "+" is allowed, names such as
// "inf" or "nan" are not numbers of a table. A value too small for the type
// reads as zero of its sign, one too large does not read.
template <class T>
bool ParseReal(std::string_view cell, T& out) {
    std::string_view text = TableCell::Trim(cell);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    const std::size_t lead = (!text.empty() && text.front() == '-') ? 1 : 0;
    if (text.size() <= lead || !(IsDigit(text[lead]) || text[lead] == '.')) return false;
    if (PlainDecimal(text.substr(lead), lead != 0, out)) return true;
    if (sys::ReadPlainReal(text, out)) return true;
    // Group separators in the whole part are accepted and ignored.
    if (text.find(',') == std::string_view::npos || text.size() > 64) return false;
    char buffer[64];
    std::size_t n = 0;
    bool inFraction = false;
    for (char c : text) {
        if (c == '.' || c == 'e' || c == 'E') inFraction = true;
        if (c == ',') {
            if (inFraction) return false;
            continue;
        }
        buffer[n++] = c;
    }
    if (n <= lead || !(IsDigit(buffer[lead]) || buffer[lead] == '.')) return false;
    return sys::ReadPlainReal(std::string_view(buffer, n), out);
}

} // namespace

std::string_view TableCell::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool TableCell::ParseIntText(std::string_view cell, std::int32_t& out) {
    const char* p = cell.data();
    const char* end = p + cell.size();
    while (p != end && IsSpace(*p)) ++p;
    while (end != p && IsSpace(end[-1])) --end;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (p == end) return false;
    std::uint64_t value = 0;
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - '0';
        if (digit > 9) return false;
        value = value * 10 + digit;
        if (value > 2147483648ull) return false;
    }
    if (!negative && value > 2147483647ull) return false;
    out = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(value))
                   : static_cast<std::int32_t>(value);
    return true;
}

bool TableCell::ParseRealText(std::string_view cell, float& out) { return ParseReal(cell, out); }

bool TableCell::ParseRealText(std::string_view cell, double& out) { return ParseReal(cell, out); }

bool TableCell::Parse(std::string_view cell, NullableDateTime& out) {
    if (cell == "None") {
        out.reset();
        return true;
    }
    auto date = sys::DateTime::TryParse(cell);
    if (!date) return false;
    out = *date;
    return true;
}

