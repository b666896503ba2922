/*
 * Checks the text's fixed shape, then builds the date from its digits; a text failing either step
 * falls back to the earliest time.
 */
#include "framework/Util.h"

namespace Skerry {

sys::DateTime Util::UniversalToLocalDateTime(std::string_view utc) {
    // The exact shape: 24 characters with the separators in place.
    static constexpr std::string_view shape = "dddd-dd-ddTdd:dd:dd.dddZ";
    bool matches = utc.size() == shape.size();
    for (size_t i = 0; matches && i < shape.size(); ++i)
        matches = shape[i] == 'd' ? (utc[i] >= '0' && utc[i] <= '9') : utc[i] == shape[i];
    // Does not check for digits, so it is used only after the shape has matched: "045" at 20 gives
    // 45.
    auto number = [&](size_t at, size_t len) {
        int v = 0;
        for (size_t i = at; i < at + len; ++i) v = v * 10 + (utc[i] - '0');
        return v;
    };
    sys::DateTime result(sys::DateTime::MinValue());
    if (matches) {
        try {
            result = sys::DateTime(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2),
                                   number(20, 3), sys::DateTimeKind::Utc);
        } catch (const std::out_of_range&) {
            // Digits can fit the shape and still name no date, such as month 13.
            result = sys::DateTime::MinValue();
        }
    }
    // Rebuilt from ticks so that the fallback is marked as universal time too before the
    // conversion.
    return sys::DateTime::FromTicks(result.Ticks(), sys::DateTimeKind::Utc).ToLocalTime();
}

} // namespace Skerry
