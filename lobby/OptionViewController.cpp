#include "lobby/OptionViewController.h"

#include <cctype>
#include <string>

bool OptionViewController::LocalCheckEU(std::string_view code) {
    std::string upper(code);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int i = 0; i < static_cast<int>(EUCountry::MAX); ++i)
        if (engine::EnumName(static_cast<EUCountry>(i)) == upper) return true;
    return false;
}
