#pragma once
// The ways a finger comes back to a button while its request is out, over
// the slow-answer fixture: a second tap in the same frame or the next, or the
// back key and the way back to the button (which a loading overlay may stop).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "tests/app/OpenPopups.h"
#include "tests/app/SlowAnswerFixture.h"

namespace app_test {

enum class Finger { TwiceInOneFrame, TwiceInTwoFrames, BackKeyThenAgain };

inline const char* NameOf(Finger f) {
    switch (f) {
    case Finger::TwiceInOneFrame: return "TwiceInOneFrame";
    case Finger::TwiceInTwoFrames: return "TwiceInTwoFrames";
    case Finger::BackKeyThenAgain: return "BackKeyThenAgain";
    }
    return "Unknown";
}

class SlowAnswerFingers : public SlowAnswerTest {
protected:
    using SlowAnswerTest::SlowAnswerTest;

    // `path` answers with these fields and the success code, slowly or not.
    void Answer(const std::string& path, nlohmann::json fields, bool slow = false) {
        fields["code"] = 1000;
        if (slow) {
            AnswerSlowly(path, fields.dump());
        } else {
            server.Route("POST", path, testing::FakeResponse::Text(200, fields.dump()));
        }
    }
    void Slow(const std::string& path, nlohmann::json fields) { Answer(path, std::move(fields), true); }

    // The finger on `go` (it must take the tap), then again as `finger` says
    // (`again` after the back key); then every answer in.
    void Press(engine::GameObject* go, Finger finger, const std::function<void()>& again) {
        ASSERT_NE(go, nullptr);
        ASSERT_TRUE(go->activeInHierarchy()) << go->name();
        ASSERT_EQ(TapNow(go), TapKind::Tapped) << "the first tap on " << go->name();
        switch (finger) {
        case Finger::TwiceInOneFrame: TapNow(go); break;
        case Finger::TwiceInTwoFrames:
            pump->Frame();
            if (go->activeInHierarchy()) TapNow(go);
            break;
        case Finger::BackKeyThenAgain:
            Rivercast::FlowNavigationHelper::BackKey();
            pump->Frames(3);
            if (again) again();
            break;
        }
        AwaitAnswers();
    }
    // A tap on a shown object of the top screen (inside `parent` when one is
    // named) when it takes one now; no failure when it does not.
    bool TryTapOnTop(const std::string& name, const std::string& parent = "") {
        engine::GameObject* at = TopRoot();
        if (at && !parent.empty()) at = FindShownFirst(at, parent);
        auto* go = at ? FindShownFirst(at, name) : nullptr;
        const bool tapped = go && go->activeInHierarchy() && TapNow(go) == TapKind::Tapped;
        pump->Frames(3);
        return tapped;
    }
    // A tap on `child` inside `parent` of the top screen, then a settle.
    bool TapIn(const std::string& parent, const std::string& child) {
        engine::GameObject* cell = OnTop(parent);
        engine::GameObject* go = cell ? engine::FindChild(*cell, child) : nullptr;
        if (!go) {
            ADD_FAILURE() << child << " is not in " << parent;
            return false;
        }
        if (TapNow(go) != TapKind::Tapped) {
            ADD_FAILURE() << parent << "/" << child << " did not take the tap";
            return false;
        }
        Settle(1.0, 3);
        return true;
    }
    static bool IsOpen(const std::string& name) { return OpenCount(name) > 0; }
};

} // namespace app_test
