/*
 * Gives tests a gauge they can step by hand: SetUp wires page, gauge, fish panel and fish out of
 * bare objects instead of loading the scene, and leaves the fight already in progress. Inputs
 * reach the gauge by three roads: the globals map behind the application's global lookup, table
 * rows parsed from text, and the shared objects of the data manager. The helpers then change one
 * input at a time, and Run calls the gauge's own update without going through the pump. Much of
 * this state sits in singletons, so SetUp and TearDown both reset the engine's statics.
 */
#pragma once
// A fight reduced to what the gauges and the reel touch: the page with its
// warning effect, the tension gauge with its bar, lines and final-pin parts,
// the fish panel, a fish of known HP and abilities, the stage's final-pin
// group, and global tuning values the test chooses (exact binary fractions,
// so that timers reach their limits on the frame the arithmetic says).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/TableData.h"
#include "data/TsvTableData.h"
#include "data/tables/tb_Fish.h"
#include "data/tables/tb_Stage.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Statics.h"
#include "engine/motion/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishing/FishData.h"
#include "fishing/FishEventData.h"
#include "fishing/FishStatusData.h"
#include "fishing/RC_Fish.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/hud/InGame_HighComboEffect.h"
#include "fishing/hud/InGame_Tension_EffectFinalPin.h"
#include "fishing/hud/RC_InGameTension.h"
#include "fishing/hud/RC_InGame_FishInfo.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "player/PlayerData.h"
#include "missions/tutorial/TutorialManager.h"
#include "testing/FramePump.h"

namespace fishing_test {

using Rivercast::eFishEventType;
using Skerry::QX_Enum;
using eGlobal = QX_Enum::eGlobal;

// Replaces a table's rows with the text's lines (a header line first).
inline int LoadTableText(const char* table, const std::string& rows) {
    // The name must be one FindTable knows, as its result is used at once. This clears the table's
    // own manager; the rows in the shared store are cleared separately below.
    TsvTableData::FindTable(table)->clearManager();
    TableData& store = TableData::Instance();
    // The store keeps rows by index: the table's old rows go first.
#define RC_RESET_TABLE(Name, Loaded) \
    if (std::string_view(table) == #Name) store.Name = TableRows<Loaded>{};
    // The list expands to one comparison per table, and the table whose name matches is replaced
    // by an empty one. A name outside the list matches nothing, so nothing in the store would be
    // emptied before the parse.
    RC_TABLE_LIST(RC_RESET_TABLE)
#undef RC_RESET_TABLE
    return store.ParseTableText(table, table, "header\n" + rows).loadedRows;
}

class GaugeFixture : public ::testing::Test {
protected:
    // Also handed out as MAX_TENSION, so a test can state what it expects as a share of it:
    // MAX_NORMAL_TENSION at 750 is three quarters of the gauge.
    static constexpr float kMax = 1000.0f;

    // The ASSERTs on the tables' row counts end SetUp at once when a row fails to parse, and the
    // test body is then skipped, so no test runs on half-loaded tables.
    void SetUp() override {
        // Singletons outlive a test, so the reset comes before anything is set up; done later it
        // would undo the work below.
        engine::Statics::ResetAll();
        pump = std::make_unique<testing::FramePump>();
        // Keeps warnings and errors for the test to inspect and drops lower levels. The sink holds
        // this fixture's address, so TearDown has to remove it.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level >= engine::LogLevel::Warning) logged.emplace_back(text);
        });
        // The lookup below reads this map at each call, so a test may change or erase an entry
        // after SetUp and the next lookup answers accordingly.
        globals = {
            {eGlobal::MAX_TENSION, kMax},
            {eGlobal::DEFAULT_TENSION_UP_SPEED, 400.0f},
            {eGlobal::DEFAULT_TENSION_DOWN_SPEED, 200.0f},
            {eGlobal::MIN_TENSION_UP_SPEED, 100.0f},
            {eGlobal::MAX_TENSION_UP_SPEED, 1000.0f},
            {eGlobal::FAIL_MAX_TENSION_RATE, 0.25f},
            {eGlobal::FAIL_MAX_TENSION_DELAY_TIME, 1.0f},
            {eGlobal::FAIL_MIN_TENSION_DELAY_TIME, 2.0f},
            {eGlobal::TENSION_UP_FOR_FISH_EVENT_JUMPING, 1.0f},
            {eGlobal::TENSION_RATE_FOR_FISH_EVENT_RUNAWAY, 0.5f},
            {eGlobal::HOLD_EVENT_TENSION_UP_SPEED, 50.0f},
            {eGlobal::HOLD_EVENT_TENSION_DOWN_SPEED, 1.0f},
            {eGlobal::MAX_NORMAL_TENSION, 750.0f},
            {eGlobal::NORMAL_TENSION_AMOUNT_FOR_FEVER, 100.0f},
            {eGlobal::HIGH_TENSION_AMOUNT_FOR_FEVER, 100.0f},
            {eGlobal::NORMAL_FEVER_DEFAULT_INC, 10.0f},
            {eGlobal::HIGH_FEVER_DEFAULT_INC, 20.0f},
            {eGlobal::LIMIT_MAX_FISH_DAMAGE, 0.5f},
            {eGlobal::PARTNER_ACTIVE_SKILL_MISS_VALUE, 0.5f},
            {eGlobal::PARTNER_ACTIVE_SKILL_GOOD_VALUE, 1.0f},
            {eGlobal::PARTNER_ACTIVE_SKILL_PERFECT_VALUE, 2.0f},
        };
        // A copy of the current services in which just the global lookup is replaced, so the other
        // services stay as they were when it is set back.
        auto services = Skerry::QX_App::GetServices();
        services.global = [this](eGlobal key) -> std::optional<float> {
            const auto it = globals.find(key);
            // A key that is not in the map answers with no value rather than 0, which keeps a
            // value nobody chose apart from one chosen as zero.
            return it == globals.end() ? std::nullopt : std::optional<float>(it->second);
        };
        Skerry::QX_App::SetServices(services);

        // Group 1: Miss below 25 %, Cool to 50 %, Perfect to 75 %, Miss above;
        // group 2 (the empty stage's group) has no rows.
        ASSERT_EQ(LoadTableText("FinalPinInfo", "1\t1\t1\t0\t25\t0.5\t10\t1\n"
                                                "2\t1\t2\t25\t50\t1\t20\t1\n"
                                                "3\t1\t3\t50\t75\t2\t40\t1\n"
                                                "4\t1\t1\t75\t200\t0.5\t10\t1\n"
                                                "5\t3\t0\t0\t200\t1\t50\t1"),
                  5);
        ASSERT_EQ(LoadTableText("FinalPinCombo", "1\t1\t0.5\t4\n2\t2\t1\t4\n3\t3\t1.5\t4"), 3);
        ASSERT_EQ(LoadTableText("StackBoostInfo", "1\t0\t0\t0\n2\t1\t3\t50\n3\t4\t999\t100"), 3);
        // Two rows for each value 0 to 3 of the second column. The fourth column falls by 5 from
        // step to step (20, 15, 10, 5 and 60, 55, 50, 45), and no number in it repeats, so a
        // result tells which row was used.
        ASSERT_EQ(LoadTableText("TensionDamage", "1\t0\t1\t20\t-100\t-12\t0\n2\t0\t2\t60\t100\t-12\t0\n"
                                                 "3\t1\t1\t15\t-110\t-12\t0\n4\t1\t2\t55\t90\t-12\t0\n"
                                                 "5\t2\t1\t10\t-120\t-12\t0\n6\t2\t2\t50\t80\t-12\t0\n"
                                                 "7\t3\t1\t5\t-130\t-12\t0\n8\t3\t2\t45\t70\t-12\t0"),
                  8);

        auto& data = Skerry::QX_DataManager::Instance();
        data.inGameType = QX_Enum::eInGameType::Stage;
        data.playerData = std::make_shared<PlayerData>();
        data.playerData->tbStage = std::make_shared<tb_Stage>();
        // Points the stage at the group that has rows; left at its default, the stage would find
        // none.
        data.playerData->tbStage->FinalFinGroupMatch = 1;
        data.fishData = std::make_shared<Rivercast::FishData>();
        data.fishEventData = std::make_shared<Rivercast::FishEventData>();
        data.fishStatusData = std::make_shared<Rivercast::FishStatusData>();
        // The fixture keeps the same row object the fight data gets, which is how SetFishAbility
        // can still change the fish after SetUp.
        fishRow = std::make_shared<tb_FishEx>();
        // All abilities start at zero, so a test sees the effect of the ones it sets itself.
        fishRow->Ability.fill(0.0f);
        data.fishData->tbFish = fishRow;

        pageObject = engine::GameObject::Create("InGame_Ui");
        page = pageObject->AddComponent<Rivercast::RC_InGame_Ui>();
        warning = engine::GameObject::Create("warningEffect");
        // Starts hidden, so that finding it active later means something in the fight switched it
        // on.
        warning->SetActive(false);
        page->warningEffect = warning;

        auto* gaugeObject = engine::GameObject::Create("Tension");
        gauge = gaugeObject->AddComponent<Rivercast::RC_InGameTension>();
        gauge->gaugeObject = gaugeObject;
        gauge->tensionBar = engine::GameObject::Create("bar")->AddComponent<engine::Image>();
        gauge->imageLow = engine::GameObject::Create("low")->AddComponent<engine::Image>();
        gauge->imageHigh = engine::GameObject::Create("high")->AddComponent<engine::Image>();
        gauge->finalPinBar = engine::GameObject::Create("pinBar")->AddComponent<engine::Image>();
        gauge->finalPinBarMoveEffect = engine::GameObject::Create("pinMark");
        gauge->finalPinResetTimeBar = engine::GameObject::Create("resetBar")->AddComponent<engine::Image>();
        gauge->textComboCount = engine::GameObject::Create("combo")->AddComponent<engine::Text>();
        gauge->textDamageLineStackCount = engine::GameObject::Create("stack")->AddComponent<engine::Text>();
        gauge->textStackInfoObj = engine::GameObject::Create("stackInfo");
        for (int i = 0; i < 3; ++i)
            gauge->finalPinResultRange[i] = engine::GameObject::Create("range")->AddComponent<engine::Image>();
        for (auto& result : gauge->finalPinResultObj) result = engine::GameObject::Create("result");
        // The plain line and its lit partner are added in the same pass, so one index names the
        // pair in both lists.
        for (int i = 0; i < 3; ++i) {
            gauge->tensionDamageBaseLine.emplace_back(engine::GameObject::Create("line"));
            gauge->tensionDamageLine.emplace_back(engine::GameObject::Create("lineOn"));
        }
        // Four different colours, so the bar's colour alone shows which entry was applied.
        gauge->tensionBarComboColor = {engine::Color(1, 1, 1, 1), engine::Color(0, 1, 0, 1), engine::Color(0, 0, 1, 1),
                                       engine::Color(1, 0, 0, 1)};
        page->tensionBar = gauge;

        auto* infoObject = engine::GameObject::Create("FishInfo");
        info = infoObject->AddComponent<Rivercast::RC_InGame_FishInfo>();
        info->hpBar = engine::GameObject::Create("hp")->AddComponent<engine::Image>();
        info->nowDistance = engine::GameObject::Create("now")->AddComponent<engine::Text>();
        info->nowDistanceUnit = engine::GameObject::Create("nowUnit")->AddComponent<engine::Text>();
        info->maxDistance = engine::GameObject::Create("max")->AddComponent<engine::Text>();
        info->maxDistanceUnit = engine::GameObject::Create("maxUnit")->AddComponent<engine::Text>();
        info->canvasGroupHpInfo = engine::GameObject::Create("hpGroup")->AddComponent<engine::CanvasGroup>();
        info->canvasGroupDistanceInfo = engine::GameObject::Create("distGroup")->AddComponent<engine::CanvasGroup>();
        info->canvasGroupMasterCupDamageInfo =
            engine::GameObject::Create("cupGroup")->AddComponent<engine::CanvasGroup>();
        for (auto& icon : info->fishIcons) icon = engine::GameObject::Create("icon");
        page->fishInfo = info;

        fish = engine::GameObject::Create("Fish")->AddComponent<Rivercast::RC_Fish>();
        fish->Init(*page, false);
        // Set after Init and by hand, because the row's abilities are all zero and give no HP to
        // start from. With 1000 of 1000 a loss of 250 is exactly a quarter.
        fish->maxHp = 1000.0f;
        fish->nowHp = 1000.0f;
        page->fish = fish;
        // Written straight into the field, not through SetStatus, so none of the work tied to a
        // change of status runs.
        page->nowStatus = Rivercast::eInGameStatus::Fighting;

        // Comes last: by now the gauge's parts, the page's links, the fish and the fight status
        // are all in place for Init to find.
        gauge->Init(page);
        gauge->SetActive(true, true);
    }

    void TearDown() override {
        // The sink goes first, so nothing logged during the reset reaches this fixture.
        engine::Log::SetSink(nullptr);
        engine::Statics::ResetAll();
    }

    // Frames of the gauge with the reel held (or released).
    void Run(bool held, int frames, float dt) {
        // The direction is set once and holds for all the frames: 1 while reeling, -1 when
        // released. Run(true, 4, 0.25f) therefore gives the gauge exactly one second of holding,
        // without advancing the engine's clock.
        gauge->SetTensionBarMoveType(held ? 1 : -1);
        for (int i = 0; i < frames; ++i) gauge->UpdateTension(dt);
    }

    // The enum value is the index into the row's array and is not checked, so it must name a real
    // ability.
    void SetFishAbility(QX_Enum::eFishAbilityType kind, float value) {
        fishRow->Ability[static_cast<std::size_t>(kind)] = value;
    }
    // Goes into the page's formed totals directly, past the player data they are normally built
    // from.
    void SetPlayerAbility(QX_Enum::eAbilityType kind, float value) {
        page->totalPlayerAbility[static_cast<std::size_t>(kind)] = value;
    }
    // Changes the event's type and leaves the other event data alone.
    void StartEvent(eFishEventType type) { Skerry::QX_DataManager::Instance().fishEventData->fishEventType = type; }
    // Sets the HP without going through AddFishHpNew, so what that method does on a death does not
    // happen here.
    void KillFish() { fish->nowHp = 0.0f; }

    std::unique_ptr<testing::FramePump> pump;
    std::map<eGlobal, float> globals;
    std::vector<std::string> logged;
    std::shared_ptr<tb_FishEx> fishRow;
    // These pointers do not own what they point to. They are set in SetUp and must not be used
    // once TearDown has reset the engine.
    engine::GameObject* pageObject = nullptr;
    engine::GameObject* warning = nullptr;
    Rivercast::RC_InGame_Ui* page = nullptr;
    Rivercast::RC_InGameTension* gauge = nullptr;
    Rivercast::RC_InGame_FishInfo* info = nullptr;
    Rivercast::RC_Fish* fish = nullptr;
};

} // namespace fishing_test
