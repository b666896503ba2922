/*
 * Gives each platform test its own folder and preferences file, and puts scripted services where
 * the game code looks for them. A test scripts and inspects the services through the shared
 * pointers kept here, while the code under test reaches the same objects through
 * engine::PlatformServices. Callbacks that are answered later arrive when the test runs a frame on
 * the pump. A derived SetUp has to call this one first, because the pointers are null until then.
 */
#pragma once
// A fresh engine on a virtual clock, the preferences in a file of the test's
// own, the persistent folder in a fresh temporary folder, and every platform
// stand-in installed and kept for scripting.
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Statics.h"
#include "engine/services/HeadlessAnalytics.h"
#include "engine/services/HeadlessDeviceServices.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "engine/services/HeadlessLocalNotifications.h"
#include "engine/services/HeadlessRewardedVideoAd.h"
#include "engine/services/HeadlessStore.h"
#include "engine/services/PlatformServices.h"
#include "testing/FramePump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep parallel runs apart. The folder is still removed first, in
        // case a run that was killed left one behind under the same name.
        folder = std::filesystem::temp_directory_path() /
                 ("rc-platform-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        // Creating the subfolder also creates its parent, which must exist before the preferences
        // file is opened in it.
        std::filesystem::create_directories(folder / "persistent");
        prefsFile = folder / "prefs.sqlite";
        engine::PlayerPrefs::Open(prefsFile);
        engine::Device::SetPersistentDataPath((folder / "persistent").string());
        InstallStandins();
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            // The text is only a view, so it is copied into the list. Everything above or beside
            // Info is kept, not just warnings.
            if (level != engine::LogLevel::Info) warnings.emplace_back(text);
        });
    }
    void TearDown() override {
        // Closed first, so that the file is not deleted while it is still open.
        engine::PlayerPrefs::Close();
        engine::Statics::ResetAll();
        std::filesystem::remove_all(folder);
    }

    // Fresh stand-ins, as a new process of the game would find them.
    void InstallStandins() {
        store = std::make_shared<engine::HeadlessStore>();
        signIn = std::make_shared<engine::HeadlessGameSignIn>();
        analytics = std::make_shared<engine::HeadlessAnalytics>();
        rewarded = std::make_shared<engine::HeadlessRewardedVideoAd>();
        device = std::make_shared<engine::HeadlessDeviceServices>();
        notifications = std::make_shared<engine::HeadlessLocalNotifications>();
        // Member and service registry must hold the same object. A test that replaces one member
        // has to register the new object too, or it would script a service that nobody uses.
        engine::PlatformServices::SetStore(store);
        engine::PlatformServices::SetGameSignIn(signIn);
        engine::PlatformServices::SetAnalytics(analytics);
        engine::PlatformServices::SetRewardedVideoAd(rewarded);
        engine::PlatformServices::SetDeviceServices(device);
        engine::PlatformServices::SetLocalNotifications(notifications);
    }

    // The preferences as the next process finds them on disk.
    void ReopenPrefs() {
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(prefsFile);
    }

    testing::FramePump pump;
    std::filesystem::path folder;
    std::filesystem::path prefsFile;
    std::vector<std::string> warnings;
    std::shared_ptr<engine::HeadlessStore> store;
    std::shared_ptr<engine::HeadlessGameSignIn> signIn;
    std::shared_ptr<engine::HeadlessAnalytics> analytics;
    std::shared_ptr<engine::HeadlessRewardedVideoAd> rewarded;
    std::shared_ptr<engine::HeadlessDeviceServices> device;
    std::shared_ptr<engine::HeadlessLocalNotifications> notifications;
};
