#pragma once
// A fixture for the request pipeline: a fresh engine on the virtual clock,
// the loopback HTTPS server, the application's settings pointing at it, and
// a scripted screen side that records the popups the pipeline opens and
// answers them as the player would (OK or the back key).
#include "data/tables/tb_Pool.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/HttpClient.h"
#include "framework/QX_App.h"
#include "framework/QX_Util.h"
#include "framework/screens/QX_PoolManager.h"
#include "protocol/NetworkService.h"
#include "protocol/ProtocolServicePool.h"
#include "protocol/services/ProtocolServiceBase.h"
#include "protocol/services/RequestContextBase.h"
#include "protocol/services/ResponseContextBase.h"
#include "testing/FakeHttpServer.h"
#include "testing/FramePump.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace pipeline_test {

using Rivercast::NetworkService;
using Rivercast::ProtocolServicePool;
using Rivercast::Service::Text;
using Rivercast::Service::WaitForResponse;

// Endpoints of the shape every catalogue endpoint has, on paths of the
// test's choosing.
template <class Derived>
class TestEndpoint : public Rivercast::Service::ProtocolServiceBase {
public:
    struct RequestContext : Rivercast::Service::RequestContextBase {
        RC_WIRE_REQUEST_FIELDS(RequestContext, (int, fish_deal), (Text, nickname));
    };
    struct ResponseContext : Rivercast::Service::ResponseContextBase {
        RC_WIRE_RESPONSE_FIELDS(ResponseContext, (Text, reason), (int, level));
    };
    using Handle = WaitForResponse<Derived, ResponseContext>;

    RequestContext Context;

    static std::shared_ptr<Derived> Spawn() { return ProtocolServicePool::Spawn<Derived>(); }
    std::shared_ptr<Handle> Request(bool showIndicator) {
        return NetworkService::Request<Derived, ResponseContext>(static_cast<Derived*>(this), Context,
                                                                showIndicator);
    }
};

class EchoService : public TestEndpoint<EchoService> {
public:
    std::string_view Url() const override { return "/fishing/succ"; }
};
class LoginService : public TestEndpoint<LoginService> {
public:
    std::string_view Url() const override { return "/gameRun"; }
};
class CheatLoginService : public TestEndpoint<CheatLoginService> {
public:
    std::string_view Url() const override { return "/cheat/gameRun"; }
};
class CheatItemService : public TestEndpoint<CheatItemService> {
public:
    std::string_view Url() const override { return "/cheat/item"; }
};

// What the scripted player sees and answers.
struct ScriptedScreens {
    std::vector<std::string> popups;   // "ProtocolResult_<code>", "Update_Go_Market", "NoNetwork"
    std::deque<int> answers;           // 0 OK, 1 back key; OK when none is left
    std::vector<bool> indicator;       // every change of the loading indicator
    int restarts = 0;                  // RestartApp reached the scene change
    std::function<void()> onNoNetworkOk; // what the player does before OK on the no-network popup

    int NextAnswer() {
        if (answers.empty()) return 0;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
};

// A pool-table row of the "Ui" category: the screen `name`, made from the
// template in `folder`.
inline void AddUiPoolRow(int index, const std::string& name, const std::string& folder) {
    auto row = std::make_shared<tb_Pool>();
    row->Index = index;
    row->Category = "Ui";
    row->Path = folder;
    row->BlueprintName = name;
    row->LimitAmount = 5;
    tb_Pool::Manager.TryAdd(row);
}

class PipelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        settings.serverKind = 0;
        settings.serverUrls = {server.url(), "https://qa.invalid", "https://live.invalid"};
        settings.networkMode = Skerry::QX_Enum::eNetworkMode::All_Connect;
        settings.caFile = server.caFile().string();
        settings.keepEngineLog = true; // the tests read the log
        Skerry::QX_App::Instance()->ApplySettings(settings);
        Skerry::QX_App::SetRestartFlow([this] { ++screens.restarts; });
        Skerry::QX_App::SetUpdateNotice([this] { screens.popups.push_back("Update_Go_Market"); });
        NetworkService::Screens hooks;
        hooks.setLoading = [this](bool visible) { screens.indicator.push_back(visible); };
        hooks.resultPopup = [this](int code, std::function<void()> onOk) {
            screens.popups.push_back("ProtocolResult_" + std::to_string(code));
            const int answer = screens.NextAnswer();
            if (answer == 0 && onOk) onOk();
            auto task = std::make_shared<Skerry::WaitForTask<int>>(true);
            task->Finish(answer);
            return task;
        };
        NetworkService::SetScreens(hooks);
        NetworkService::SetBadgeReceiver({[this](int v) { badges["mail"] = v; },
                                          [this](int v) { badges["mission"] = v; },
                                          [this](int v) { badges["collection"] = v; },
                                          [this](int v) { badges["partnerFishing"] = v; }});
        QX_Util::SetNetworkErrorPopup([this] {
            screens.popups.push_back("NoNetwork");
            const int answer = screens.NextAnswer();
            if (answer == 0 && screens.onNoNetworkOk) screens.onNoNetworkOk();
            auto task = std::make_shared<Skerry::WaitForTask<int>>(true);
            task->Finish(answer);
            return task;
        });
        NetworkService::Instance()->_readTimeout = std::chrono::seconds(1);
        Skerry::QX_PoolManager::Instance()->bLoaded = true; // the start-up preload is over
    }
    void TearDown() override {
        engine::HttpClient::Instance().AbortAll();
        engine::Engine::Reset();
    }

    // Runs frames (letting real time pass for the loopback server) until the
    // handle is finished; false after ten seconds.
    bool Finish(const std::shared_ptr<WaitForResponse<>>& handle) {
        return PumpUntil([&] { return !handle->keepWaiting(); });
    }
    bool PumpUntil(const std::function<bool()>& done, double seconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            pump.Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return true;
    }
    // Runs a few more frames, so anything that would run late has its chance.
    void Settle(int frames = 5) {
        for (int i = 0; i < frames; ++i) {
            pump.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    std::string Token() const {
        for (const auto& [name, value] : NetworkService::Instance()->_header)
            if (name == "rct") return value;
        return "(none)";
    }

    ::testing::FramePump pump; // first: a fresh engine
    testing::FakeHttpServer server{testing::FakeHttpServer::Scheme::Https};
    Skerry::QX_AppSettings settings;
    ScriptedScreens screens;
    std::map<std::string, int> badges;
};

} // namespace pipeline_test
