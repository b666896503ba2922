#pragma once
// Helpers of the screen machinery tests: a fresh engine on the virtual clock
// for each test, preferences in a file of the test's own, the engine log's
// lines caught, pool-table rows and templates made in code.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "data/tables/tb_Pool.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Statics.h"
#include "framework/screens/ILoadingStepper.h"
#include "testing/CaughtLog.h"
#include "testing/FramePump.h"
#include "testing/TestPrefsFile.h"

namespace screens_test {

class ScreensTest : public ::testing::Test {
protected:
    ScreensTest() {
        log.Catch();
        prefsFile = testing::OpenTestPrefs("rc-screens");
    }
    ~ScreensTest() override {
        testing::CloseTestPrefs(prefsFile);
        engine::Statics::ResetAll();
    }

    bool Logged(engine::LogLevel level, std::string_view part) const { return log.Logged(level, part); }

    testing::FramePump pump; // renews the engine and every static
    testing::CaughtLog log;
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
