#pragma once
// The client against a loopback game server, as the fishing and result tests
// connect it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Device.h"
#include "framework/QX_App.h"
#include "framework/QX_AppSettings.h"
#include "framework/QX_Enum.h"
#include "framework/WaitForTask.h"
#include "framework/screens/QX_PoolManager.h"
#include "protocol/NetworkService.h"
#include "testing/FakeHttpServer.h"

namespace fishing_test {

// The development server is `server`, with the given network mode.
inline void UseServer(const testing::FakeHttpServer& server,
                      Skerry::QX_Enum::eNetworkMode mode = Skerry::QX_Enum::eNetworkMode::All_Connect) {
    Skerry::QX_AppSettings settings;
    settings.serverKind = 0;
    settings.serverUrls = {server.url(), "https://qa.invalid", "https://live.invalid"};
    settings.networkMode = mode;
    settings.caFile = server.caFile().string();
    settings.keepEngineLog = true;
    Skerry::QX_App::Instance()->ApplySettings(settings);
}

// The client online against `server` with every request sent, the loading
// indicator a no-op, the pools ready. With `popups`, the request pipeline's
// error popups note their result code there and close at once (their OK
// runs); without, they keep the default screens.
inline void ConnectTo(const testing::FakeHttpServer& server, std::vector<int>* popups = nullptr) {
    engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    UseServer(server);
    Rivercast::NetworkService::Screens hooks;
    hooks.setLoading = [](bool) {};
    if (popups) {
        hooks.resultPopup = [popups](int code, std::function<void()> onOk) {
            popups->push_back(code);
            if (onOk) onOk();
            auto task = std::make_shared<Skerry::WaitForTask<int>>(true);
            task->Finish(0);
            return task;
        };
    }
    Rivercast::NetworkService::SetScreens(hooks);
    Skerry::QX_PoolManager::Instance()->bLoaded = true;
}

} // namespace fishing_test
