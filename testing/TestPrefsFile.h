#pragma once
// The preferences file of the running test's own, in the temporary folder:
// "<prefix>-<pid>-<suite>-<test>.sqlite" (the '/' of parameterised names made
// '-'), so that tests run side by side never share one. For GoogleTest
// programs (it reads the running test's name).
#include "engine/PlayerPrefs.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <unistd.h>

namespace testing {

// "<prefix>-<pid>-<suite>-<test>", one path part (a parameterised test's '/'
// made '-', so that removing the path removes everything the test made).
inline std::string TestFileName(std::string_view prefix) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    std::replace(name.begin(), name.end(), '/', '-');
    return std::string(prefix) + "-" + std::to_string(::getpid()) + "-" + name;
}

// Opens a fresh file (one left by an earlier run is removed first).
inline std::filesystem::path OpenTestPrefs(std::string_view prefix) {
    const auto file = std::filesystem::temp_directory_path() / (TestFileName(prefix) + ".sqlite");
    std::filesystem::remove(file);
    engine::PlayerPrefs::Open(file);
    return file;
}

// Closes the preferences and removes the file.
inline void CloseTestPrefs(const std::filesystem::path& file) {
    engine::PlayerPrefs::Close();
    std::filesystem::remove(file);
}

} // namespace testing
