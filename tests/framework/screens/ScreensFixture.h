#pragma once
// Helpers of the screen machinery tests: a fresh engine on the virtual clock
// for each test, preferences in a file of the test's own, the engine log's
// lines caught, pool-table rows and templates made in code.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "data/tables/tb_Pool.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Statics.h"
#include "framework/screens/ILoadingStepper.h"
#include "testing/FramePump.h"

namespace screens_test {

struct LogLine {
    engine::LogLevel level;
    std::string text;
};

class ScreensTest : public ::testing::Test {
protected:
    ScreensTest() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
        name += std::string("-") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        prefsFile = std::filesystem::temp_directory_path() /
                    ("rc-screens-" + std::to_string(::getpid()) + "-" + name + ".sqlite");
        std::filesystem::remove(prefsFile);
        engine::PlayerPrefs::Open(prefsFile);
    }
    ~ScreensTest() override {
        engine::PlayerPrefs::Close();
        std::filesystem::remove(prefsFile);
        engine::Statics::ResetAll();
    }

    bool Logged(engine::LogLevel level, std::string_view part) const {
        for (const auto& line : lines)
            if (line.level == level && line.text.find(part) != std::string::npos) return true;
        return false;
    }

    testing::FramePump pump; // renews the engine and every static
    std::vector<LogLine> lines;
    std::filesystem::path prefsFile;
};

inline void AddPoolRow(int index, const std::string& category, const std::string& path, const std::string& name,
                       int preload = 0, int limitInstances = 0, int limitAmount = 5, int limitFifo = 0) {
    auto row = std::make_shared<tb_Pool>();
    row->Index = index;
    row->Category = category;
    row->Path = path;
    row->BlueprintName = name;
    row->PreloadAmount = preload;
    row->LimitInstances = limitInstances;
    row->LimitAmount = limitAmount;
    row->LimitFIFO = limitFifo;
    tb_Pool::Manager.TryAdd(row);
}

// A template of one empty object at a resource path.
inline void AddTemplate(const std::string& path) {
    engine::Resources::RegisterTemplate(path, [](engine::GameObject&) {});
}

// A loading display that records what it was told.
class RecordingStepper : public engine::Component, public Skerry::ILoadingStepper {
public:
    void StartLoading() override { calls.push_back("start"); }
    void SetLoadingStep(float value) override { steps.push_back(value); }
    void FinishLoading() override { calls.push_back("finish"); }
    engine::Ref<Skerry::ILoadingStepper> AsStepper() { return {this, *this}; }

    std::vector<std::string> calls;
    std::vector<float> steps;
};

} // namespace screens_test
