#pragma once
// The partner room's popups in the whole client, in-process on the virtual
// clock, against the loopback server answering from the bundled new-player
// scenario: the broker traffic the popups send to the room (its visible
// parts, the figure's animations and costume parts) recorded, the open
// screens read by name.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "partners/PartnerMessages.h"
#include "partners/PartnerViewModel.h"
#include "partners/screens/Partner3DObjectViewController.h"
#include "testing/GameScenario.h"
#include "tests/app/ScenarioClient.h"

namespace app_test {

// The bundled new player's answer to a game endpoint, for a test to change
// and route in its place.
inline nlohmann::json NewPlayerAnswer(const std::string& path) {
    std::ifstream in(testing::BundledNewPlayerScenario(SourceRoot()));
    const nlohmann::json scenario = nlohmann::json::parse(in, nullptr, false);
    if (scenario.is_discarded() || !scenario.contains("routes") || !scenario["routes"].contains(path) ||
        !scenario["routes"][path].contains("answer")) {
        ADD_FAILURE() << "the new player's scenario answers no " << path;
        return nlohmann::json::object();
    }
    return scenario["routes"][path]["answer"];
}

class PartnerRoomTest : public ScenarioClientTest {
protected:
    PartnerRoomTest() : ScenarioClientTest(testing::BundledNewPlayerScenario(SourceRoot()), "rc-partner-room") {}
    ~PartnerRoomTest() override {
        for (auto& d : subscriptions) d.Dispose();
    }

    void Enter() {
        EnterLobby();
        auto& broker = engine::MessageBroker::Default();
        subscriptions.push_back(
            broker.Receive<Rivercast::ActivePartnerMainInteraction>().Subscribe([this](const auto& m) {
                rooms.push_back(std::string(m.isPartnerClick ? "1" : "0") + (m.isPartnerOtion ? "1" : "0") +
                                (m.isPartnerbowl ? "1" : "0") + (m.isMainmenu ? "1" : "0") + (m.isInfo ? "1" : "0") +
                                (m.isPullView ? "1" : "0"));
            }));
        subscriptions.push_back(
            broker.Receive<Rivercast::Partner3DObjectViewController::ChangeAnimationMessage>().Subscribe(
                [this](const auto& m) { animations.push_back(static_cast<int>(m.AniValue)); }));
    }
    static std::shared_ptr<PartnerViewModel> Model() { return Rivercast::GameIoc::PartnerViewModel(); }
    // The login's partner answer ("/partner/partnerinfoAll") in place of the
    // scenario's.
    void AnswerLogin(const nlohmann::json& answer) {
        server.Route("POST", "/partner/partnerinfoAll", testing::FakeResponse::Text(200, answer.dump()));
    }
    // The lobby's partner button, the room's content tutorial closed.
    void OpenRoom() {
        ASSERT_TRUE(TapOnTop("_partnerButton"));
        ClosePopups({"Popup_ContentsTutorial"});
        ASSERT_EQ(TopName(), "Partner_Ui");
    }
    // A tap on the figure, then on one of the option buttons it opens.
    void TapFigureOption(const std::string& option) {
        ASSERT_TRUE(TapOnTop("_partnerClickBtn"));
        pump->Seconds(0.5); // the option buttons grow in
        ASSERT_TRUE(TapOnTop(option));
    }

    static Skerry::ViewController* Open(const std::string& name) {
        for (const auto& entry : engine::ScreenStack::OpenScreens())
            if (entry.name == name && entry.root) return entry.root->GetComponent<Skerry::ViewController>();
        return nullptr;
    }
    template <class T>
    static T* OpenAs(const std::string& name) {
        auto* view = Open(name);
        return view ? dynamic_cast<T*>(view) : nullptr;
    }
    static engine::GameObject* Find(const std::string& screen, const std::string& name) {
        auto* view = Open(screen);
        return view ? engine::FindChild(view->gameObject(), name) : nullptr;
    }
    static std::string TextOf(const std::string& screen, const std::string& name) {
        auto* go = Find(screen, name);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    static bool Interactable(const std::string& screen, const std::string& name) {
        auto* go = Find(screen, name);
        auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
        return button && button->interactable();
    }
    // A finger's tap on an object of an open screen, then a settle.
    bool TapIn(engine::GameObject* go, double quiet = 1.0) {
        if (!go) {
            ADD_FAILURE() << "nothing to tap";
            return false;
        }
        const auto result = engine::EventSystem::TryTap(*go);
        const bool tapped = result.kind == engine::EventSystem::TapResult::Kind::Tapped;
        if (!tapped)
            ADD_FAILURE() << go->name() << " did not take the tap (" << static_cast<int>(result.kind)
                          << ", covered by " << result.coveredBy << ")";
        Settle(quiet, 3);
        return tapped;
    }
    bool Tap(const std::string& screen, const std::string& name, double quiet = 1.0) {
        engine::GameObject* go = Find(screen, name);
        if (!go) ADD_FAILURE() << name << " is not on " << screen;
        return go && TapIn(go, quiet);
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : server.requests()) paths.push_back(request.path);
        return paths;
    }
    int Count(const std::string& path) const {
        int n = 0;
        for (const auto& request : server.requests()) n += request.path == path;
        return n;
    }
    std::string LastBody(const std::string& path) const {
        std::string body;
        for (const auto& request : server.requests())
            if (request.path == path) body = request.body;
        return body;
    }

    static constexpr const char* kRoomDefault = "101111";
    static constexpr const char* kInfoOnly = "000010";
    static constexpr const char* kAllHidden = "000000";
    std::vector<std::string> rooms;   // the room's visible parts published, as six 0/1
    std::vector<int> animations;      // the figure's animation requests
    std::vector<engine::Disposable> subscriptions;
};

} // namespace app_test
