#pragma once
// Test names from the `name` texts of parameter tables (letters and digits kept,
// everything else an underscore), for INSTANTIATE_TEST_SUITE_P.
#include <cctype>
#include <string>

struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    }
};
