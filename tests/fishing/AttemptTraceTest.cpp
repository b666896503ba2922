// Golden traces of whole fishing attempts on the virtual clock against the
// loopback game server: a new stage from its start through the intro, the
// cast, the line's three phases, the bite request, the bite and the strike
// at a tenth of the speed, to the fight at normal speed once the strike
// banner's real-time wait is over; the same stage again (no intro); the cast
// again after a lost fish (the camera back to the cast view over 0.5 s).
//
// One row per frame that moves the clock. While the bite request is out the
// frame pump runs frames of no time; what happens in them (one-frame
// animator values, sounds, the request) is folded into the next row, so
// that a slow answer on a loaded machine never changes the trace.
#include "FishingFixture.h"

#include "data/GlobalLookup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <functional>
#include <map>
#include <set>

#include "data/tables/tb_Fish.h"
#include "engine/Device.h"
#include "engine/HttpClient.h"
#include "engine/ObjectTemplate.h"
#include "engine/Pool.h"
#include "engine/PoolTemplate.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AudioManager.h"
#include "framework/screens/QX_Sound.h"
#include "engine/motion/CameraRig.h"
#include "fishing/FishData.h"
#include "fishing/FishEventData.h"
#include "fishing/FishStatusData.h"
#include "fishing/InGame_LineRender.h"
#include "fishing/QX_Camera.h"
#include "fishing/RC_Fish.h"
#include "fishing/hud/InGame_HighComboEffect.h"
#include "fishing/hud/RC_InGameTension.h"
#include "engine/ui/CanvasGroup.h"
#include "fishing/RC_NPC.h"
#include "fishing/RC_Rod.h"
#include "fishing/hud/RC_InGameCast.h"
#include "framework/QX_App.h"
#include "framework/QX_AppSettings.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/screens/QX_PoolManager.h"
#include "protocol/NetworkService.h"
#include "testing/FakeHttpServer.h"
#include "testing/GoldenTrace.h"

namespace fishing_test {
namespace {

using Rivercast::eInGameStatus;
using Rivercast::RC_InGame_Ui;

constexpr int kCarp = 10101;
constexpr double kFrame = testing::FramePump::kFrame;

class AttemptTraceTest : public FishingTest {
protected:
    void SetUp() override {
        FishingTest::SetUp();
        engine::Random::InitState(17);
        ConnectTo(server);
        auto& manager = Skerry::QX_DataManager::Instance();
        Rivercast::FishData::InstallDataObjects();
        manager.Init();
        if (!manager.fishData) manager.fishData = std::make_shared<Rivercast::FishData>();
        if (!manager.fishEventData) manager.fishEventData = std::make_shared<Rivercast::FishEventData>();
        if (!manager.fishStatusData) manager.fishStatusData = std::make_shared<Rivercast::FishStatusData>();
        manager.inGameType = Skerry::QX_Enum::eInGameType::Stage;
        // The game's own tuning (tension limits and speeds) from the bundled Global table.
        {
            const auto path = std::filesystem::path(RC_SOURCE_DIR_DEFAULT) / "content" / "new_table" / "Global.txt";
            std::ifstream in(path, std::ios::binary);
            TableData::Instance().ParseTableText("Global", "Global",
                                                 std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
            auto services = Skerry::QX_App::GetServices();
            services.global = &FindTbGlobal;
            Skerry::QX_App::SetServices(services);
        }
        auto row = std::make_shared<tb_FishEx>();
        row->Index = kCarp;
        row->Code = "Fish_Carp";
        row->Rarity = 1;
        row->MinLength = 20;
        row->Ability[static_cast<int>(Skerry::QX_Enum::eFishAbilityType::Hp)] = 100.0f;
        TableData::Instance().Fish.TryAdd(row);
        server.Route("POST", "/fishing/bite",
                     testing::FakeResponse::Text(200, R"({"code":1000,"biteFish":{"is_predator":0,"bait_fish_idx":10101,)"
                                                      R"("bite_fish":{"fish_idx":10101,"fish_length":41,"exp":5,"coin":7}}})"));
        // The sound desk lives across the scene change and records every call.
        auto* deskObject = engine::GameObject::Create("QX_SoundDesk");
        engine::DontDestroyOnLoad(deskObject);
        desk = deskObject->AddComponent<engine::AudioManager>();
        desk->AddBus("BusBgm");
        desk->AddBus("BusEffect");
    }
    void TearDown() override {
        engine::HttpClient::Instance().AbortAll();
        TableData::Instance().Fish.Clear();
        FishingTest::TearDown();
    }

    RC_InGame_Ui* Enter(bool intro) {
        Skerry::QX_DataManager::Instance().isInGameStartSunglasses = intro;
        RC_InGame_Ui* page = EnterFishing();
        if (!page) return nullptr;
        page->tbStage = tb_Stage::Manager.GetItemByIndex(101);
        // The trail's row of the Effect pool, preloaded as the start-up does.
        Skerry::QX_PoolManager::Instance()
            ->GetOrCreatePool(Skerry::QX_PoolManager::ePoolMgrCategory::Effect)
            .AddTemplate("Water_Move", engine::Resources::Load<engine::ObjectTemplate>("Blueprints/0_Pool/Effect/Water_Move"));
        Rivercast::GameIoc::PlayerViewModel()->SetHook(5);
        return page;
    }

    static testing::GoldenTrace Trace(const std::string& name) {
        return testing::GoldenTrace("tests/fishing/traces/" + name + ".csv",
                                    {"frame", "time", "real", "scale", "status", "motor", "moving", "line", "sounds",
                                     "rod", "npc", "pin", "ready", "requests"});
    }

    // The line's phase while the lure flies: 0 arching, 1 straightening,
    // 2 dropping onto the water, 3 settled.
    static int LinePhase(const RC_InGame_Ui& page) {
        const auto* line = page.rod ? page.rod->rodLine.get() : nullptr;
        if (!line) return -1;
        if (line->isStartCurveDownLine) return 2;
        if (line->isLineStateCurveDown) return 3;
        if (line->isStartStraightLine) return 1;
        return 0;
    }

    // After every frame: the one-frame animator values are gathered; on a
    // frame that moved the clock a row is written.
    void Sample(testing::GoldenTrace& trace, const RC_InGame_Ui& page) {
        const auto value = [](const engine::Ref<engine::Animator>& a, const std::string& parameter, int none) {
            return a ? a->GetInteger(parameter) : none;
        };
        const int rodValue = page.rod ? value(page.rod->rodAni, Skerry::QX_Define::ROD_ACTION, 0) : 0;
        const int npcValue = page.npc ? value(page.npc->partnerAnimator, Skerry::QX_Define::NPC_ACTION, -1) : -1;
        if (rodValue != 0) rodSeen_.insert(rodValue);
        if (npcValue != -1) npcSeen_.insert(npcValue);

        const double real = engine::Time::realtimeSinceStartup();
        if (real <= lastReal_) return;
        lastReal_ = real;
        auto* camera = Skerry::QX_Camera::Instance();
        auto* rig = camera ? camera->GetCameraController() : nullptr;
        std::string sounds;
        const auto& calls = desk->calls();
        for (; soundCalls_ < calls.size(); ++soundCalls_) {
            const auto& call = calls[soundCalls_];
            const char* mark = call.operation == "PlaySoundAndForget" ? "+"
                               : call.operation == "StopAllOfSound" || call.operation == "FadeOutAllOfSound" ? "-"
                                                                                                          : nullptr;
            if (!mark || call.target.empty()) continue;
            sounds += (sounds.empty() ? "" : " ") + std::string(mark) + call.target;
        }
        const auto joined = [](std::set<int>& seen) {
            std::string text;
            for (int v : seen) text += (text.empty() ? "" : " ") + std::to_string(v);
            seen.clear();
            return text;
        };
        // The client sends in the frame after the one that asked; by the next
        // frame that moves the clock the answer is in, so the server has it.
        std::string requests;
        const auto recorded = server.requests();
        for (; requestsSeen_ < recorded.size(); ++requestsSeen_)
            requests += (requests.empty() ? "" : " ") + recorded[requestsSeen_].path;
        int pin = 0;
        if (page.castBar && page.castBar->gameObject().activeSelf()) pin = 1;
        trace.Row()
            .Set("frame", frame_++)
            .Set("time", engine::Time::time(), 4)
            .Set("real", real, 4)
            .Set("scale", engine::Time::timeScale(), 2)
            .Set("status", engine::EnumName(page.nowStatus))
            .Set("motor", camera ? camera->ActiveMotor() : -1)
            .Set("moving", rig && rig->inTransition())
            .Set("line", LinePhase(page))
            .Set("sounds", sounds)
            .Set("rod", joined(rodSeen_))
            .Set("npc", joined(npcSeen_))
            .Set("pin", pin)
            .Set("ready", page.uiButtons_Ready && page.uiButtons_Ready->activeSelf())
            .Set("requests", requests);
    }

    // Runs the attempt: the start button once the ready buttons show, the
    // pin stopped half a second into its turn, until `until` has held for
    // 10 frames of time.
    void Run(testing::GoldenTrace& trace, RC_InGame_Ui& page, eInGameStatus until) {
        bool started = false, stopped = false, equipped = false;
        double pinSince = -1;
        int after = 0;
        double lastCounted = -1;
        const bool held = pump->UntilAnswered(
            [&] {
                Sample(trace, page);
                if (!started && page.nowStatus == eInGameStatus::Cast_ready && page.uiButtons_Ready &&
                    page.uiButtons_Ready->activeSelf()) {
                    started = true;
                    page.OnBtnStartFishing();
                }
                if (page.nowStatus == eInGameStatus::Cast_pinMove && !stopped) {
                    if (pinSince < 0) {
                        pinSince = engine::Time::time();
                    } else if (engine::Time::time() - pinSince >= 0.5 - 1e-9) {
                        stopped = true;
                        page.OnReelPress();
                    }
                }
                if (page.nowStatus == eInGameStatus::Biting && !equipped) {
                    // The strike has just summed the player's abilities: a line of
                    // 200 m, as the equipped line would give.
                    equipped = true;
                    page.totalPlayerAbility[static_cast<std::size_t>(Skerry::QX_Enum::eAbilityType::LineLength)] = 200.0f;
                }
                if (page.nowStatus == until && engine::Time::realtimeSinceStartup() > lastCounted) {
                    lastCounted = engine::Time::realtimeSinceStartup();
                    ++after;
                }
                return after >= 10;
            },
            45 * 60, 60);
        EXPECT_TRUE(held) << "never reached " << engine::EnumName(until);
    }

    // The first row of a status, and its clock cells.
    static int First(const testing::GoldenTrace& trace, const char* status) {
        const auto row = trace.FindRow("status", status);
        EXPECT_TRUE(row) << status;
        return row ? *row : 0;
    }
    static double Time(const testing::GoldenTrace& trace, int row) { return std::stod(trace.Cell(row, "time")); }
    static double Real(const testing::GoldenTrace& trace, int row) { return std::stod(trace.Cell(row, "real")); }
    static bool Played(const testing::GoldenTrace& trace, int from, int to, const std::string& sound) {
        for (int row = from; row <= to && row < trace.RowCount(); ++row)
            if (trace.Cell(row, "sounds").find("+" + sound) != std::string::npos) return true;
        return false;
    }

    testing::FakeHttpServer server{testing::FakeHttpServer::Scheme::Https};
    engine::AudioManager* desk = nullptr;
    std::set<int> rodSeen_, npcSeen_;
    std::size_t soundCalls_ = 0, requestsSeen_ = 0;
    double lastReal_ = -1;
    int frame_ = 0;
};

TEST_F(AttemptTraceTest, ANewStageFromTheIntroToTheFight) {
    RC_InGame_Ui* page = Enter(true);
    ASSERT_NE(page, nullptr);
    auto trace = Trace("new-stage-attempt");
    Run(trace, *page, eInGameStatus::Fighting);
    EXPECT_EQ(trace.Finish(), "");

    // The intro's steps: 1, 1.2, 1, 1.3, 0.8, 0.5, 1.5 and 0.8 s apart.
    const char* intro[] = {"Fishing_Prepare_Delay", "Fishing_Sunglasses_Give", "Fishing_Sunglasses",
                           "Fishing_Sunglasses_Info", "Fishing_Hifive", "Fishing_Hifive_1", "Fishing_Hifive_2",
                           "Fishing_Hifive_3", "Fishing_Hifive_end"};
    const double waits[] = {1.0, 1.2, 1.0, 1.3, 0.8, 0.5, 1.5, 0.8};
    for (int i = 0; i < 8; ++i) {
        const double apart = Time(trace, First(trace, intro[i + 1])) - Time(trace, First(trace, intro[i]));
        EXPECT_NEAR(apart, waits[i], kFrame + 1e-6) << intro[i + 1];
    }
    EXPECT_TRUE(Played(trace, 0, 0, "BGM_Enter"));
    // The intro's camera moves: motors 1, 2, 3, then the cast view 4.
    EXPECT_EQ(trace.Cell(First(trace, "Fishing_Hifive_1"), "moving"), "1");
    EXPECT_EQ(trace.Cell(First(trace, "Cast_ready"), "motor"), "4");

    // Cast: the start button, the pin, the lure's flight through the line's
    // three phases onto the water, then the bite request.
    const int pinMove = First(trace, "Cast_pinMove");
    EXPECT_TRUE(Played(trace, pinMove, pinMove, "FX_UI_Pin_Cast"));
    const int casting = First(trace, "Casting");
    EXPECT_NEAR(Time(trace, casting) - Time(trace, pinMove), 0.5, kFrame + 1e-6);
    const auto arching = trace.FindRow("line", "0", casting);
    const auto straight = trace.FindRow("line", "1", casting);
    const auto dropping = trace.FindRow("line", "2", casting);
    const auto onWater = trace.FindRow("line", "3", casting);
    ASSERT_TRUE(arching && straight && dropping && onWater);
    EXPECT_LT(*arching, *straight);
    EXPECT_LT(*straight, *dropping);
    EXPECT_LT(*dropping, *onWater);
    const int biteReady = First(trace, "Bite_ready");
    EXPECT_GT(biteReady, *onWater);
    // One bite request, sent in the frame after the status was entered.
    EXPECT_EQ(trace.FindRow("requests", "/fishing/bite"), biteReady + 1);
    EXPECT_EQ(trace.FindRow("requests", "/fishing/bite", biteReady + 2), std::nullopt);
    // The bite 1 to 4 s after its answer, the strike 0.3 s after the bite.
    const int biteAction = First(trace, "Bite_action");
    const double biting = Time(trace, biteAction) - Time(trace, biteReady);
    EXPECT_GE(biting, 1.0 - kFrame);
    EXPECT_LE(biting, 4.0 + kFrame);
    const int strike = First(trace, "Biting");
    EXPECT_NEAR(Time(trace, strike) - Time(trace, biteAction), 0.3, kFrame + 1e-6);
    EXPECT_EQ(trace.Cell(strike, "scale"), "1.00");
    EXPECT_TRUE(Played(trace, strike, strike, "Jingle_Bite"));
    // 0.5 s of game time later the game runs at a tenth; the fight starts at
    // normal speed when the banner's 1.5 s of real time are over.
    const auto tenth = trace.FindRow("scale", "0.10", strike);
    ASSERT_TRUE(tenth);
    EXPECT_NEAR(Time(trace, *tenth) - Time(trace, strike), 0.5, kFrame + 1e-6);
    const int fighting = First(trace, "Fighting");
    EXPECT_EQ(trace.Cell(fighting - 1, "scale"), "0.10");
    EXPECT_EQ(trace.Cell(fighting, "scale"), "1.00");
    EXPECT_NEAR(Real(trace, fighting) - Real(trace, *tenth), 1.5, kFrame + 1e-6);
    EXPECT_LT(Time(trace, fighting) - Time(trace, *tenth), 0.2); // a tenth of 1.5 s, and a frame
    EXPECT_TRUE(Played(trace, fighting, fighting, "BGM_Fighting"));
    // The fight camera: motor 15 over 0.2 s.
    EXPECT_EQ(trace.Cell(fighting, "moving"), "1");
    const auto fightView = trace.FindRow("motor", "15", fighting);
    ASSERT_TRUE(fightView);
    EXPECT_NEAR(Time(trace, *fightView) - Time(trace, fighting), 0.2, kFrame + 1e-6);
    EXPECT_EQ(trace.Cell(trace.RowCount() - 1, "status"), "Fighting");
}

TEST_F(AttemptTraceTest, TheSameStageAgainStartsAtTheCast) {
    RC_InGame_Ui* page = Enter(false);
    ASSERT_NE(page, nullptr);
    auto trace = Trace("same-stage-attempt");
    Run(trace, *page, eInGameStatus::Biting);
    EXPECT_EQ(trace.Finish(), "");
    EXPECT_EQ(trace.Cell(0, "status"), "Cast_ready");
    EXPECT_EQ(trace.Cell(0, "motor"), "4");
    EXPECT_EQ(trace.Cell(0, "ready"), "1");
    EXPECT_FALSE(trace.FindRow("status", "Fishing_Prepare_Delay"));
    EXPECT_FALSE(trace.FindRow("status", "Fishing_Hifive_end"));
    EXPECT_TRUE(trace.FindRow("requests", "/fishing/bite"));
    EXPECT_TRUE(trace.FindRow("status", "Bite_action"));
}

TEST_F(AttemptTraceTest, ACastAfterALostFishTurnsTheCameraBackOverHalfASecond) {
    RC_InGame_Ui* page = Enter(false);
    ASSERT_NE(page, nullptr);
    auto* camera = Skerry::QX_Camera::Instance();
    ASSERT_NE(camera, nullptr);
    pump->Frames(2);
    camera->CameraControllerMotos(Skerry::eCameraAni::Fighting, false, 0.0f);
    // The attempt was lost and its result page is done (the report itself
    // is the result page's business, not this trace's).
    page->nowStatus = eInGameStatus::Fail;
    page->uiButtons_Ready->SetActive(false); // hidden since that attempt's cast
    pump->Frame();
    auto trace = Trace("restart-after-fail");
    page->Restart(eInGameStatus::Cast_ready, true, false);
    Run(trace, *page, eInGameStatus::Casting);
    EXPECT_EQ(trace.Finish(), "");
    // The camera moves back to the cast view over 0.5 s ...
    EXPECT_EQ(trace.Cell(0, "moving"), "1");
    const auto still = trace.FindRow("moving", "0");
    ASSERT_TRUE(still);
    EXPECT_NEAR(Time(trace, *still) - Time(trace, 0), 0.5, kFrame + 1e-6);
    EXPECT_EQ(trace.Cell(*still, "motor"), "4");
    // ... and the ready buttons come back 1 s after the restart.
    EXPECT_EQ(trace.Cell(0, "ready"), "0");
    const auto ready = trace.FindRow("ready", "1");
    ASSERT_TRUE(ready);
    EXPECT_NEAR(Time(trace, *ready) - Time(trace, 0), 1.0, kFrame + 1e-6);
    EXPECT_TRUE(trace.FindRow("status", "Cast_pinMove"));
}


// The sea and the gulls are heard from the intro to the strike, fall silent
// for the fight, and come back when the fish is lost or landed, whatever
// page did or did not open above the fishing page.
class AmbienceTest : public AttemptTraceTest {
protected:
    void SetUp() override {
        AttemptTraceTest::SetUp();
        for (const char* notice : {"PartnerNotice", "PartnerNotice_Small"})
            AddPoolRow(notice, "Blueprints/0_Pool/Ui/Popup/");
        for (const char* group : {"FX_Environ_Sea", "FX_Environ_Gull"})
            desk->AddGroup({group, "BusEffect", {}, 0, true});
    }
    static bool SeaHeard() {
        auto& sound = Skerry::QX_Sound::Instance();
        return sound.IsPlaying(Skerry::QX_Enum::eSound::FX_Environ_Sea) &&
               sound.IsPlaying(Skerry::QX_Enum::eSound::FX_Environ_Gull);
    }
    static bool SeaSilent() {
        auto& sound = Skerry::QX_Sound::Instance();
        return !sound.IsPlaying(Skerry::QX_Enum::eSound::FX_Environ_Sea) &&
               !sound.IsPlaying(Skerry::QX_Enum::eSound::FX_Environ_Gull);
    }
    // Plays an attempt as a player would (the start button, the pin stopped
    // after half a second, then `fight(frame)` on each frame of the fight)
    // until the page reaches `until`; notes after each frame whether the
    // ambience plays in each status the page was in at that frame's end.
    std::map<eInGameStatus, std::vector<bool>> Play(RC_InGame_Ui& page, eInGameStatus until, float lineLength,
                                                    const std::function<void(int)>& fight) {
        std::map<eInGameStatus, std::vector<bool>> heard;
        bool started = false, stopped = false;
        double pinSince = -1;
        int fightFrame = 0;
        const bool reached = pump->UntilAnswered(
            [&] {
                const bool playing = SeaHeard();
                EXPECT_TRUE(playing || SeaSilent()) << "the sea and the gulls go together";
                heard[page.nowStatus].push_back(playing);
                if (!started && page.nowStatus == eInGameStatus::Cast_ready && page.uiButtons_Ready &&
                    page.uiButtons_Ready->activeSelf()) {
                    started = true;
                    page.OnBtnStartFishing();
                }
                if (page.nowStatus == eInGameStatus::Cast_pinMove && !stopped) {
                    if (pinSince < 0) {
                        pinSince = engine::Time::time();
                    } else if (engine::Time::time() - pinSince >= 0.5 - 1e-9) {
                        stopped = true;
                        page.OnReelPress();
                        page.OnReelRelease();
                    }
                }
                if (page.nowStatus == eInGameStatus::Biting)
                    page.totalPlayerAbility[static_cast<std::size_t>(Skerry::QX_Enum::eAbilityType::LineLength)] = lineLength;
                if (page.nowStatus == eInGameStatus::Fighting) fight(fightFrame++);
                return page.nowStatus == until;
            },
            45 * 120, 60);
        EXPECT_TRUE(reached) << "never reached " << engine::EnumName(until) << ", stopped in "
                             << engine::EnumName(page.nowStatus);
        heard[page.nowStatus].push_back(SeaHeard());
        return heard;
    }
    static void Expect(const std::map<eInGameStatus, std::vector<bool>>& heard,
                       const std::vector<std::pair<eInGameStatus, bool>>& table) {
        for (const auto& [status, playing] : table) {
            const auto it = heard.find(status);
            ASSERT_NE(it, heard.end()) << "never in " << engine::EnumName(status);
            for (std::size_t i = 0; i < it->second.size(); ++i)
                EXPECT_EQ(it->second[i], playing) << engine::EnumName(status) << ", sample " << i;
        }
    }
};

TEST_F(AmbienceTest, TheSeaPlaysFromTheIntroToTheStrikeAndAfterALostFish) {
    RC_InGame_Ui* page = Enter(true);
    ASSERT_NE(page, nullptr);
    // Not reeled, the fish swims out to a 60 m line and is lost.
    const auto heard = Play(*page, eInGameStatus::Fail, 60.0f, [](int) {});
    Expect(heard, {{eInGameStatus::Fishing_Prepare_Delay, true},
                   {eInGameStatus::Fishing_Sunglasses_Give, true},
                   {eInGameStatus::Fishing_Hifive_end, true},
                   {eInGameStatus::Cast_ready, true},
                   {eInGameStatus::Cast_pinMove, true},
                   {eInGameStatus::Casting, true},
                   {eInGameStatus::Bite_ready, true},
                   {eInGameStatus::Bite_action, true},
                   {eInGameStatus::Biting, true},
                   {eInGameStatus::Fighting, false},
                   {eInGameStatus::Fish_escape, true},
                   {eInGameStatus::Fail, true}});
}

// A lost fish leaves nothing of its fight on the screen: the boat level, the
// groggy comment and the combo counter gone, the camera back on the fight
// view at once; the next cast starts from a level boat too.
TEST_F(AmbienceTest, ALostFishLeavesTheBoatLevelAndTheFightsNoticesGone) {
    RC_InGame_Ui* page = Enter(true);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->boat);
    ASSERT_TRUE(page->highComboEffect);
    auto* camera = Skerry::QX_Camera::Instance();
    ASSERT_NE(camera, nullptr);
    const int fightView = static_cast<int>(Skerry::eCameraAni::Fighting);
    bool groggyShown = false;
    float comboAlpha = -1.0f;
    Play(*page, eInGameStatus::Fail, 60.0f, [&](int frame) {
        // The fight has rolled the boat, the fish lies groggy with its
        // comment, the camera on it, and a high combo is on show.
        const engine::Vector3 euler = page->boat->localEulerAngles();
        if (frame >= 30) page->boat->SetLocalEulerAngles({euler.x, euler.y, 6.0f});
        if (frame != 30) return;
        page->SetFishDieNoti(true);
        groggyShown = static_cast<bool>(page->partnerNoticeSmall);
        auto& combo = *page->highComboEffect;
        if (combo.arrComboCount.empty()) combo.arrComboCount = {5};
        combo.SetCombo(combo.arrComboCount.front());
        comboAlpha = combo.canvasGroup ? combo.canvasGroup->alpha : -1.0f;
        camera->CameraControllerMotos(Skerry::eCameraAni::Fighting_FishGroggy, true, 0.5f);
    });
    ASSERT_TRUE(groggyShown) << "the groggy comment opened";
    ASSERT_FLOAT_EQ(comboAlpha, 1.0f) << "the combo counter showed";
    EXPECT_FLOAT_EQ(page->boat->localEulerAngles().z, 0.0f);
    EXPECT_FALSE(page->partnerNoticeSmall);
    EXPECT_FLOAT_EQ(page->highComboEffect->canvasGroup->alpha, 0.0f);
    EXPECT_EQ(camera->ActiveMotor(), fightView);
    ASSERT_NE(camera->GetCameraController(), nullptr);
    EXPECT_FALSE(camera->GetCameraController()->inTransition()) << "the fight view is taken at once";
}

// A landed fish leaves nothing of its fight on the screen either: the boat
// that the reeled fight rolled is level again the moment the fish is caught,
// and the groggy comment and the combo counter are gone.
TEST_F(AmbienceTest, ACaughtFishLeavesTheBoatLevelAndTheFightsNoticesGone) {
    // The game's own damage lines.
    {
        const auto path = std::filesystem::path(RC_SOURCE_DIR_DEFAULT) / "content" / "new_table" / "TensionDamage.txt";
        std::ifstream in(path, std::ios::binary);
        TableData::Instance().ParseTableText("TensionDamage", "TensionDamage",
                                             std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    RC_InGame_Ui* page = Enter(true);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->boat);
    ASSERT_TRUE(page->highComboEffect);
    bool groggyShown = false;
    float comboAlpha = -1.0f, widestRoll = 0.0f;
    // Pulled up across the damage lines with a rod that fells the fish, let
    // go in the final pin's band until the tension is back below them; the
    // dead fish is reeled in on a held reel.
    bool pulling = false;
    int slackUntil = 0;
    Play(*page, eInGameStatus::Fish_catch, 200.0f, [&](int frame) {
        if (frame == 0) {
            // The equipment's sums, as the strike would have read them: an
            // attack that fells the fish in a few lines, a 200 m line.
            page->totalPlayerAbility[static_cast<std::size_t>(Skerry::QX_Enum::eAbilityType::Atk)] = 1000.0f;
            if (page->fish) page->fish->maxDistance = 200.0f;
        }
        const float fill = page->tensionBar ? page->tensionBar->GetTensionBarFillAmount() : 0.0f;
        const bool dead = page->fish && page->fish->nowHp <= 0.0f;
        if (dead ? !page->isReelPress : !pulling && frame >= slackUntil && fill <= 0.45f) {
            pulling = true;
            page->OnReelPress();
        } else if (pulling && !dead && fill >= 0.83f) {
            pulling = false;
            slackUntil = frame + 80; // the pin's cool time
            page->OnReelRelease();
        }
        widestRoll = std::max(widestRoll, std::abs(page->boat->localEulerAngles().z));
        if (dead && !groggyShown) {
            // The death's comment is up; a high combo is on show too.
            groggyShown = static_cast<bool>(page->partnerNoticeSmall);
            auto& combo = *page->highComboEffect;
            if (combo.arrComboCount.empty()) combo.arrComboCount = {5};
            combo.SetCombo(combo.arrComboCount.front());
            comboAlpha = combo.canvasGroup ? combo.canvasGroup->alpha : -1.0f;
        }
    });
    ASSERT_EQ(page->nowStatus, eInGameStatus::Fish_catch);
    EXPECT_GT(widestRoll, 0.5f) << "the fight rolled the boat";
    ASSERT_TRUE(groggyShown) << "the dead fish's comment opened";
    ASSERT_FLOAT_EQ(comboAlpha, 1.0f) << "the combo counter showed";
    EXPECT_FLOAT_EQ(page->boat->localEulerAngles().z, 0.0f);
    EXPECT_FALSE(page->partnerNoticeSmall);
    EXPECT_FLOAT_EQ(page->highComboEffect->canvasGroup->alpha, 0.0f);
}

// A lost fish gives its water trail back to the Effect pool as it leaves:
// two attempts lost in a row leave no trail behind, and the second bite
// takes the first one's copy again.
TEST_F(AmbienceTest, ALostFishGivesItsWaterTrailBack) {
    RC_InGame_Ui* page = Enter(false);
    ASSERT_NE(page, nullptr);
    const engine::PoolTemplate* trails = Skerry::QX_PoolManager::Instance()
                                             ->GetOrCreatePool(Skerry::QX_PoolManager::ePoolMgrCategory::Effect)
                                             .FindTemplate("Water_Move");
    ASSERT_NE(trails, nullptr);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        std::size_t fighting = 0;
        Play(*page, eInGameStatus::Fail, 60.0f, [&](int) { fighting = std::max(fighting, trails->spawnedCount()); });
        ASSERT_EQ(page->nowStatus, eInGameStatus::Fail);
        EXPECT_EQ(fighting, 1u) << "the fish trails one copy through its fight";
        EXPECT_EQ(trails->spawnedCount(), 0u) << "the lost fish's trail is back in the pool";
        EXPECT_EQ(trails->totalCount(), 1u) << "one copy made for both fish";
        EXPECT_FALSE(page->fishMoveWaterEffect);
        page->Restart(eInGameStatus::Cast_ready, true, false);
        ASSERT_TRUE(pump->Until([&] { return page->nowStatus == eInGameStatus::Cast_ready; }, 90));
        pump->Frames(2);
    }
}

// The next cast starts clean whatever was left on the screen since the last
// attempt: the result page's restart levels the boat, closes the groggy
// comment, hides the combo counter and the fish's water trail.
TEST_F(AmbienceTest, TheCastAfterALostFishStartsFromALevelBoatWithNothingOfTheFightLeft) {
    RC_InGame_Ui* page = Enter(false);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->boat);
    ASSERT_TRUE(page->highComboEffect);
    Play(*page, eInGameStatus::Fail, 60.0f, [](int) {});
    ASSERT_EQ(page->nowStatus, eInGameStatus::Fail);
    // Left over on the result page: a rolled boat, the comment, the counter, the trail.
    const engine::Vector3 euler = page->boat->localEulerAngles();
    page->boat->SetLocalEulerAngles({euler.x, euler.y, -7.0f});
    page->SetFishDieNoti(true);
    ASSERT_TRUE(page->partnerNoticeSmall) << "the groggy comment opened";
    auto& combo = *page->highComboEffect;
    if (combo.arrComboCount.empty()) combo.arrComboCount = {5};
    combo.SetCombo(combo.arrComboCount.front());
    ASSERT_FLOAT_EQ(combo.canvasGroup->alpha, 1.0f) << "the combo counter showed";
    if (page->fishMoveWaterEffect) page->fishMoveWaterEffect->gameObject().SetActive(true);
    page->Restart(eInGameStatus::Cast_ready, true, false);
    ASSERT_TRUE(pump->Until([&] { return page->nowStatus == eInGameStatus::Cast_ready; }, 90));
    pump->Frames(2);
    EXPECT_FLOAT_EQ(page->boat->localEulerAngles().z, 0.0f);
    EXPECT_FALSE(page->partnerNoticeSmall);
    EXPECT_FLOAT_EQ(page->highComboEffect->canvasGroup->alpha, 0.0f);
    if (page->fishMoveWaterEffect) {
        EXPECT_FALSE(page->fishMoveWaterEffect->gameObject().activeSelf());
    }
}

} // namespace
} // namespace fishing_test
