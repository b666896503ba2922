/*
 * Reads a colour text in one of two ways: after a leading '#' the rest goes straight to the hex
 * reader, while other text is lower-cased and looked up in a fixed name table whose hex value
 * passes through the same reader. Text that fits neither way gives nullopt; nothing is thrown for
 * it.
 */
#include "engine/ColorUtility.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {

namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> FromHex(std::string_view digits) {
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    const bool shortForm = n <= 4;
    const std::size_t channels = shortForm ? n : n / 2;
    // Alpha starts at 1, so texts of 3 or 6 digits, which fill only three channels, come out
    // opaque.
    std::array<float, 4> value{0, 0, 0, 1};
    for (std::size_t i = 0; i < channels; ++i) {
        int v = 0;
        if (shortForm) {
            const int h = Hex(digits[i]);
            if (h < 0) return std::nullopt;
            // A single digit counts as if written twice, since h * 17 = h * 16 + h: "8" gives 136,
            // the same as "88", and "f" gives the full 255.
            v = h * 17;
        } else {
            const int hi = Hex(digits[2 * i]), lo = Hex(digits[2 * i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            v = hi * 16 + lo;
        }
        value[i] = static_cast<float>(v) / 255.0f;
    }
    return Color(value[0], value[1], value[2], value[3]);
}

} // namespace

std::optional<Color> ColorUtility::TryParseHtmlString(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // A lone "#" leaves no digits, which the length check refuses.
    if (text.front() == '#') return FromHex(text.substr(1));
    static const std::pair<const char*, const char*> kNames[] = {
        {"red", "ff0000"},     {"cyan", "00ffff"},   {"blue", "0000ff"},      {"darkblue", "0000a0"},
        {"lightblue", "add8e6"}, {"purple", "800080"}, {"yellow", "ffff00"},  {"lime", "00ff00"},
        {"fuchsia", "ff00ff"}, {"white", "ffffff"},  {"silver", "c0c0c0"},    {"grey", "808080"},
        {"black", "000000"},   {"orange", "ffa500"}, {"brown", "a52a2a"},     {"maroon", "800000"},
        {"green", "008000"},   {"olive", "808000"},  {"navy", "000080"},      {"teal", "008080"},
        {"aqua", "00ffff"},    {"magenta", "ff00ff"},
    };
    std::string lower(text);
    // The cast to unsigned char matters: tolower is undefined for negative values, which non-ASCII
    // bytes can be where char is signed.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [name, hex] : kNames)
        if (lower == name) return FromHex(hex);
    return std::nullopt;
}

} // namespace engine
