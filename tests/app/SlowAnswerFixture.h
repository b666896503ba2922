#pragma once
// The whole client against the loopback server whose answers can be held
// back: what the fast-finger, slow-network tests share. A screen's button is
// tapped twice (in one frame or in two) while its request is out, a count or
// tab is changed, or the back key pressed, before the answer comes.
#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/Popup_Lobby.h"
#include "framework/screens/QX_UiManager.h"
#include "lobby/LobbyViewController.h"
#include "testing/FakeHttpServer.h"
#include "testing/GameScenario.h"
#include "tests/app/OpenPopups.h"
#include "tests/app/ScenarioClient.h"

namespace app_test {

class SlowAnswerTest : public ScenarioClientTest {
protected:
    using ScenarioClientTest::ScenarioClientTest;
    using TapKind = engine::EventSystem::TapResult::Kind;

public:
    // The client started through its real start-up, in the lobby with the
    // entry's popups closed.
    void EnterLobby() {
        StartClient(std::make_shared<engine::HeadlessGameSignIn>(), kEntryStandInPopups, true);
        ASSERT_TRUE(RunUntil([] { return LobbyPage() != nullptr && LobbyPage()->IsVisible; }));
        Settle();
        ClosePopups({"Popup_Shop_Special", "Popup_Shop_AD", "Popup_Attendance", "Popup_ContentsTutorial"}, 5.0, 10);
    }
    static LobbyViewController* LobbyPage() {
        return Rivercast::FlowNavigationHelper::GetPageViewController<LobbyViewController>(Rivercast::ePageUi::Lobby_Ui);
    }
    // A tap that must be taken, then the client settles.
    void Tap(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        engine::EventSystem::TapResult tapped;
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(tapped = engine::EventSystem::TryTap(*go)); }))
            << go->name() << " is covered by " << tapped.coveredBy;
        Settle(2.0, 5);
    }
    void Tap(const std::string& screen, const std::string& path) {
        SCOPED_TRACE(screen + " " + path);
        Tap(FindOnScreen(screen, path));
    }

protected:
    // How long a held-back answer takes on the loopback server.
    static constexpr std::chrono::milliseconds kSlow{700};

    // `path` answers `body` after `delay`.
    void AnswerSlowly(const std::string& path, std::string body, std::chrono::milliseconds delay = kSlow) {
        auto answer = testing::FakeResponse::Text(200, std::move(body));
        answer.delay = delay;
        server.Route("POST", path, answer);
    }

    // `path` answers as the scenario file does (its first answer), after
    // `delay`.
    void AnswerScenarioSlowly(const std::filesystem::path& scenario, const std::string& path,
                              std::chrono::milliseconds delay = kSlow) {
        std::string error;
        const auto answers = testing::GameScenario::Load(scenario, error);
        ASSERT_TRUE(answers) << error;
        for (const auto& route : answers->routes)
            if (route.path == path && !route.answers.empty()) {
                auto answer = route.answers.front();
                answer.delay = delay;
                server.Route("POST", path, answer);
                return;
            }
        ADD_FAILURE() << "the scenario does not answer " << path;
    }

    // A finger's tap through the raycast, with no frame run after it.
    static TapKind TapNow(engine::GameObject* go) {
        if (!go) {
            ADD_FAILURE() << "nothing to tap";
            return TapKind::NoTap;
        }
        return engine::EventSystem::TryTap(*go).kind;
    }
    static TapKind TapNow(const std::string& screen, const std::string& path) {
        auto* go = FindOnScreen(screen, path);
        if (!go) ADD_FAILURE() << path << " is not on " << screen;
        return TapNow(go);
    }

    // Two taps on the widget: in one frame, or with one frame between them.
    // The first must be taken; what the second met is returned.
    TapKind TapTwice(const std::string& screen, const std::string& path, bool inTwoFrames) {
        SCOPED_TRACE(screen + " " + path);
        EXPECT_EQ(TapNow(screen, path), TapKind::Tapped) << "the first tap";
        if (inTwoFrames) pump->Frame();
        return FindOnScreen(screen, path) ? TapNow(screen, path) : TapKind::NoTap;
    }

    // Two taps on the widget while `path`'s answer is held back: the second
    // is not taken, the indicator shows, and, once answered, one request
    // went out and nothing was logged as an error.
    void ExpectOneRequestForTwoTaps(const std::string& screen, const std::string& button, const std::string& path,
                                    bool inTwoFrames) {
        const std::size_t before = Sent(path);
        const std::size_t errorsBefore = errors.size();
        EXPECT_NE(TapTwice(screen, button, inTwoFrames), TapKind::Tapped)
            << "the second tap was taken while the answer was out";
        EXPECT_TRUE(LoadingShown());
        AwaitAnswers();
        EXPECT_EQ(Sent(path) - before, 1u);
        EXPECT_EQ(errors.size(), errorsBefore) << (errors.size() > errorsBefore ? errors.back() : "");
    }

    // Frames until nothing is out and the client has settled.
    void AwaitAnswers() {
        RunUntil([] { return engine::HttpClient::Instance().inFlight() == 0; });
        Settle(2.0, 5);
    }

    // Requests to `path` since the start.
    std::size_t Sent(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.path == path ? 1 : 0;
        return n;
    }
    // The bodies of the requests to `path`, in order.
    std::vector<std::string> Bodies(const std::string& path) const {
        std::vector<std::string> out;
        for (const auto& r : server.requests())
            if (r.path == path) out.push_back(r.body);
        return out;
    }

    // The open screens of that name (a notice opened twice shows twice).
    static int OpenCount(const std::string& name) {
        int n = 0;
        for (const auto& e : engine::ScreenStack::OpenScreens()) n += e.name == name ? 1 : 0;
        return n;
    }
    // The open lobby notices whose text holds `part`.
    static int NoticesSaying(const std::string& part) {
        int n = 0;
        for (const auto& e : engine::ScreenStack::OpenScreens()) {
            if (e.name != "Popup_Lobby" || !e.root) continue;
            auto* popup = e.root->GetComponent<Rivercast::Popup_Lobby>();
            if (!popup) continue;
            for (auto* text : {popup->textInfo.get(), popup->textInfoCenter.get()})
                if (text && text->text.find(part) != std::string::npos) {
                    ++n;
                    break;
                }
        }
        return n;
    }
    static bool LoadingShown() { return Skerry::QX_UiManager::Instance()->IsLoadingShown(); }
};

} // namespace app_test
