/*
 * Compares the upper-cased code with the list's names one by one, so an empty or longer code finds
 * no match.
 */
#include "lobby/EUCountry.h"

#include <cctype>
#include <string>

namespace Rivercast {

bool IsEUCountryCode(std::string_view code) {
    std::string upper(code);
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    for (int i = 0; i < static_cast<int>(EUCountry::MAX); ++i)
        if (engine::EnumName(static_cast<EUCountry>(i)) == upper) return true;
    return false;
}

} // namespace Rivercast
