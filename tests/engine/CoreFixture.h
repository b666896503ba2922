#pragma once
// A fresh engine on a virtual clock per test, with the log's error lines kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/Log.h"
#include "testing/FramePump.h"

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override { engine::Engine::Reset(); }

    engine::Engine& eng() { return engine::Engine::Instance(); }

    ::testing::FramePump pump;
    std::vector<std::string> errors;
};
