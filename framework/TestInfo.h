#pragma once
// A record of the developers' own checks (QX_Util::Test); the game never uses it.
#include <string>

struct TestInfo {
    int id = 0;
    std::string name;
    int gold = 0;
};
