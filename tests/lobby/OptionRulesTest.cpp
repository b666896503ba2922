// Which countries get the privacy-preferences button.
#include <gtest/gtest.h>

#include "lobby/OptionViewController.h"

namespace {

// Runs OptionViewController::LocalCheckEU over codes in upper, lower and mixed case. Only a whole
// code counts: "GBR" fails although it begins with "GB", and so does an empty one.
TEST(OptionRulesTest, ConsentCountriesInAnyLetterCase) {
    struct Case {
        const char* code;
        bool shown;
    };
    const Case cases[] = {
        {"GB", true}, {"gb", true}, {"No", true}, {"LI", true}, {"GR", true},
        {"US", false}, {"CH", false}, {"MAX", false}, {"max", false}, {"", false}, {"GBR", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(OptionViewController::LocalCheckEU(c.code), c.shown);
    }
}

} // namespace
