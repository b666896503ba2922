#pragma once
// A whole fight frame by frame: the gauge fixture's page, tension gauge and
// fish panel with a fish hooked through its bite at a chosen distance, the
// page's frame running the fish and the gauge in their order, the reel
// pressed and released through the page as the reel button does, and one
// golden-trace row recorded per 1/45 s frame on the virtual clock with a
// seeded engine::Random. A stand-in result panel notes in which frame the
// page hands it the fight's outcome.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fishing/IInGameFishingResult.h"
#include "testing/GoldenTrace.h"
#include "tests/fishing/GaugeFixture.h"

namespace fishing_test {

// The page's result panel as the page sees it, calling back with each outcome.
class ResultPanelStandIn : public engine::Component, public Rivercast::IInGameFishingResult {
public:
    std::function<void(bool)> onResult;
    void Init(Rivercast::RC_InGame_Ui&) override {}
    void SetResult(bool isSuccess) override {
        if (onResult) onResult(isSuccess);
    }
    void GoRestart() override {}
    void OnBtnEnjoy() override {}
    bool IsEnjoy() const override { return false; }
};

// The trace's columns and one row of them: the page's status and event, the
// reel, the fought fish's HP and distance, the fight's damage and the gauge.
inline testing::GoldenTrace FightTrace(const std::string& name) {
    return testing::GoldenTrace("tests/fishing/traces/" + name + ".csv",
                                {"frame", "status", "event", "reel", "hp", "damage", "tension", "distance", "line",
                                 "combo", "shown", "stack"});
}
inline void RecordFightRow(testing::GoldenTrace& trace, int frame, const Rivercast::RC_InGame_Ui& page,
                           const Rivercast::RC_InGameTension& gauge, const Rivercast::RC_Fish& fish) {
    trace.Row()
        .Set("frame", frame)
        .Set("status", engine::EnumName(page.nowStatus))
        .Set("event", engine::EnumName(page.nowFightingEvent))
        .Set("reel", page.isReelPress)
        .Set("hp", static_cast<double>(fish.nowHp), 2)
        .Set("damage", static_cast<double>(page.totalFishDamage), 2)
        .Set("tension", static_cast<double>(gauge.nowTensionValue), 2)
        .Set("distance", static_cast<double>(fish.nowDistance), 3)
        .Set("line", page.nextTensionDamageArr)
        .Set("combo", gauge.comboCount)
        .Set("shown", gauge.displayComboCount)
        .Set("stack", gauge.damageLineStackCount);
}

class FightTraceFixture : public GaugeFixture {
protected:
    using Status = Rivercast::eInGameStatus;
    using Event = Rivercast::eFightingEvent;

    void SetUp() override {
        GaugeFixture::SetUp();
        engine::Random::InitState(18);
        globals[eGlobal::FISH_EVENT_CHECK_TIME] = 3.0f;
        globals[eGlobal::CRI_MULTIPLE] = 2.0f;
        globals[eGlobal::DRAG_LENGTH] = 1.0f;
        globals[eGlobal::TENSION_VALUE_FOR_FISH_DRAG] = 100.0f;
        globals[eGlobal::RETRY_FISH_HP_VALUE] = 0.5f;
        globals[eGlobal::URC_MIN_DISTANCE] = 20.0f;

        SetFishAbility(QX_Enum::eFishAbilityType::Hp, 1000.0f);
        SetFishAbility(QX_Enum::eFishAbilityType::MoveSpeed, 200.0f); // 2 m/s
        SetPlayerAbility(QX_Enum::eAbilityType::Atk, 100.0f);
        SetPlayerAbility(QX_Enum::eAbilityType::LineLength, 150.0f);
        page->fishParent = &engine::GameObject::Create("fishParent")->transform();
        page->predatorParent = &engine::GameObject::Create("predatorParent")->transform();
        engine::GameObject::Create("Fish_mouth")->transform().SetParent(&fish->transform(), false);
        page->SetMovingTensionDamageLine(0);
        auto* panelObject = engine::GameObject::Create("InGame_FishingResult");
        auto* panel = panelObject->AddComponent<ResultPanelStandIn>();
        panel->onResult = [this](bool isSuccess) { results.emplace_back(frame_, isSuccess); };
        page->popupResult = engine::Ref<Rivercast::IInGameFishingResult>(panel, *panelObject);
        pump->Frame(); // the page and the actors start
    }

    // The fish bites at `distance` and the fight begins once its bite jump
    // hangs; the trace starts when it is back in the water.
    void Hook(float distance) {
        fish->castingDistance = distance;
        fish->SetStatus(Status::Bite_action);
        fish->SetStatus(Status::Biting);
        page->nowStatus = Status::Biting;
        pump->Seconds(1.1);
        page->SetStatus(Status::Fighting);
        FollowStatus();
        pump->Seconds(0.5);
    }

    // The page hands its status changes to the fish; with the page's own
    // hand-over not wired yet the trace does it after each frame.
    void FollowStatus() {
        if (fish && fish->status != page->nowStatus) fish->SetStatus(page->nowStatus);
    }

    void Press() { page->OnReelPress(); }
    void Release() { page->OnReelRelease(); }

    // Runs frames, calling `input(frame)` before each, until `done` holds or
    // `maxFrames` ran; one trace row per frame.
    void Play(testing::GoldenTrace& trace, const std::function<void(int)>& input,
              const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            input(frame_);
            pump->Frame();
            FollowStatus();
            Record(trace);
        }
    }

    static testing::GoldenTrace Trace(const std::string& name) { return FightTrace(name); }

    void Record(testing::GoldenTrace& trace) { RecordFightRow(trace, frame_++, *page, *gauge, *fish); }

    static double Number(const testing::GoldenTrace& trace, int row, const char* column) {
        return std::stod(trace.Cell(row, column));
    }

    int frame_ = 0;
    // (trace row, landed) of each outcome the page handed its result panel.
    std::vector<std::pair<int, bool>> results;
};

} // namespace fishing_test
