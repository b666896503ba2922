// The completion toast on the overlay: finished missions of successful
// answers shown one by one (the golden trace), a second answer while one
// shows, the game's time scale at 0, and the kind and mission lines.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Time.h"
#include "framework/NetFormat.h"
#include "framework/screens/QX_UiManager.h"
#include "missions/NotifyCompleteMissionObj.h"
#include "protocol/NetworkService.h"
#include "protocol/services/ResponseContextBase.h"
#include "tests/missions/MissionFixture.h"

namespace missions_test {
namespace {

class CompletionToastTest : public MissionFixture {
protected:
    CompletionToastTest() {
        Skerry::QX_DataManager::Instance().missionData = std::make_shared<MissionData>();
        MissionData::ListenToAnswers();
        toast = NotifyCompleteMissionObj::Of(*Skerry::QX_UiManager::Instance());
    }

    // A successful answer as the pipeline raises it before the caller's
    // callbacks.
    static void Answer(const std::string& performMissions) {
        Rivercast::Service::ResponseContextBase answer;
        ASSERT_TRUE(engine::json::FromJson(R"({"code":1000,"perform_missions":)" + performMissions + "}", answer));
        Rivercast::NetworkService::Instance()->OnPreSuccess.Invoke(answer);
    }
    static std::string WireJson(int type, int index, int state, int group = 1) {
        return "{\"type\":" + std::to_string(type) + ",\"group_idx\":" + std::to_string(group) +
               ",\"mission_idx\":" + std::to_string(index) + ",\"state\":" + std::to_string(state) + ",\"count\":1}";
    }
    float Height() const { return toast->infoTrans->localScale().y; }
    std::size_t Queued() const { return Skerry::QX_DataManager::Instance().missionData->notifyCompleteMissionList->size(); }

    // One line per change seen from frame to frame: the toast's lines when
    // a toast starts, "closing" when its timed closing has run, "idle" when
    // the queue has run out; times in tenths of a second since `from`.
    void Watch(double seconds, std::ostringstream& trace, double from) {
        const double end = engine::Time::unscaledTime() + seconds;
        while (engine::Time::unscaledTime() < end) {
            pump.Frame();
            const bool shown = toast->IsShowing();
            const std::string line = shown ? toast->textTitle->text + " " + toast->textMissionInfo->text : "";
            const bool pending = toast->IsInvoking("HideHead");
            const double at = std::round((engine::Time::unscaledTime() - from) * 10) / 10;
            if (shown && line != lastLine) trace << at << " " << line << "\n";
            else if (shown && wasPending && !pending) trace << at << " closing\n";
            if (!shown && wasShown) trace << at << " idle\n";
            lastLine = line;
            wasPending = pending;
            wasShown = shown;
        }
    }

    NotifyCompleteMissionObj* toast = nullptr;
    std::string lastLine;
    bool wasShown = false, wasPending = false;
};

TEST_F(CompletionToastTest, ThreeFinishedMissionsToastInTurnAndASecondAnswerOnlyQueues) {
    ASSERT_NE(toast, nullptr);
    ASSERT_FALSE(toast->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Height(), 0.0f) << "closed at creation";
    pump.Frame();
    const double start = engine::Time::unscaledTime();
    Answer("[" + WireJson(0, 1001, 2) + "," + WireJson(2, 40001, 1) + "," + WireJson(3, 50001, 2) + "," +
           WireJson(1, 30001, 2) + "]");
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_EQ(Queued(), 3u) << "the running one is not in the list yet: state 1 is ignored";
    std::ostringstream trace;
    Watch(0.5, trace, start);
    Answer("[" + WireJson(2, 40002, 2, 4) + "]"); // meanwhile: queued behind, the running toast undisturbed
    EXPECT_EQ(Queued(), 4u);
    Watch(5.5, trace, start);
    EXPECT_EQ(trace.str(),
              "0 [Mission_Tab_Stage Common_Mission] [Mission_Button_3] MissionName_101\n"
              "1 closing\n"
              "1.3 [Mission_Tab_Sudden Common_Mission] [Mission_Button_3] MissionName_101\n"
              "2.3 closing\n"
              "2.6 [Mission_Tab_Daily Common_Mission] [Mission_Button_3] MissionName_101\n"
              "3.6 closing\n"
              "3.9 [Mission_Tab_Achieve Common_Mission] [Mission_Button_3] MissionName_376\n"
              "4.9 closing\n"
              "5.2 idle\n");
    EXPECT_EQ(Queued(), 0u);
    EXPECT_FALSE(toast->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Height(), 0.0f);
    EXPECT_EQ(Unlocked(), (std::vector<std::string>{"ach_27", "ach_6"})) << "each shown mission's achievement";
}

TEST_F(CompletionToastTest, AtTimeScaleZeroTheOpeningPlaysAndTheClosingWaits) {
    pump.Frame();
    engine::Time::SetTimeScale(0.0f);
    Answer("[" + WireJson(0, 1001, 2) + "]");
    pump.Seconds(1.2);
    EXPECT_NEAR(Height(), 1.0f, 1e-3) << "the opening runs on unscaled time";
    pump.Seconds(5);
    EXPECT_TRUE(toast->IsShowing()) << "the closing is on the game's clock";
    EXPECT_NEAR(Height(), 1.0f, 1e-3);
    engine::Time::SetTimeScale(1.0f);
    pump.Seconds(0.9);
    EXPECT_NEAR(Height(), 1.0f, 1e-3);
    pump.Seconds(0.5);
    EXPECT_FALSE(toast->IsShowing());
    EXPECT_EQ(Queued(), 0u);
}

TEST_F(CompletionToastTest, TheOpeningOvershootsElasticallyAndTheQueueNeverUnderflows) {
    pump.Frame();
    Answer("[" + WireJson(0, 1001, 2) + "]");
    float highest = 0;
    for (int i = 0; i < 30; ++i) {
        pump.Frame();
        highest = std::max(highest, Height());
    }
    EXPECT_GT(highest, 1.0f) << "an elastic ease-out overshoots";
    // The queue emptied from outside while the toast runs: the closing finds
    // nothing to remove and the toast ends.
    Skerry::QX_DataManager::Instance().missionData->notifyCompleteMissionList->clear();
    pump.Seconds(2);
    EXPECT_FALSE(toast->IsShowing());
    // Answers with nothing finished do not open it.
    Answer("[" + WireJson(0, 1001, 1) + "]");
    Answer("null");
    EXPECT_FALSE(toast->IsShowing());
    EXPECT_FALSE(toast->gameObject().activeSelf());
}

} // namespace
} // namespace missions_test
