// The checks before a cast: hooks, equipment and, in Stage, a free tank slot.
#include "FishingFixture.h"

#include "data/tables/tb_Mastercup.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "events/mastercup/MasterCupViewModel.h"
#include "fishing/hud/RC_InGameCast.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/BasePopup.h"
#include "items/ItemData.h"
#include "protocol/records/Aquarium.h"
#include "protocol/records/MasterCupSchedule.h"
#include "testing/TableLines.h"

namespace fishing_test {
namespace {

using Rivercast::eInGameStatus;
using Skerry::QX_Enum;

// Fixture for the cast checks. The two Mastercup rows differ in their cost item alone, both with a
// count of 3, so a cup case shows whether the page charges the cup's own count or falls back to
// the stage's.
class CastStartTest : public FishingTest {
protected:
    void SetUp() override {
        FishingTest::SetUp();
        InstallFightViewModels();
        // Cup 1 is paid in hooks (3), cup 2 in coins.
        testing::ReplaceTableRows(
            "Mastercup",
            {testing::TableLine<tb_Mastercup>({{"Index", "1"}, {"MastercupType", "1"}, {"CostIndex", "6001"}, {"CostCount", "3"}}),
             testing::TableLine<tb_Mastercup>({{"Index", "2"}, {"MastercupType", "1"}, {"CostIndex", "6101"}, {"CostCount", "3"}})});
    }
    void TearDown() override {
        // The table manager outlives the test, so the cup rows are taken out before the base
        // fixture is torn down.
        tb_Mastercup::Manager.Clear();
        FishingTest::TearDown();
    }
    // The schedule holds one running cup (its table row `cup`), or none for 0.
    static void RunCup(int cup) {
        // For cup 0 the list stays empty but is still sent, so a cup left running by the previous
        // case does not carry over.
        std::vector<std::shared_ptr<Rivercast::Service::Param::MasterCupSchedule>> schedules;
        if (cup != 0) {
            auto entry = std::make_shared<Rivercast::Service::Param::MasterCupSchedule>();
            entry->mts_idx = 7;
            entry->status = 1; // in progress
            entry->begin_date = "2026-12-28 08:00:00";
            entry->end_date = "2099-12-28 08:00:00";
            entry->master_cup = std::make_shared<Rivercast::Service::Param::MasterCup>();
            // This index ties the schedule entry to its table row and so to its price: 1 is paid
            // with item 6001, 2 with item 6101. The mts_idx is a number of its own and stays 7 for
            // both cups.
            entry->master_cup->index = cup;
            entry->master_cup->mastercup_type = 1;
            schedules.push_back(entry);
        }
        Rivercast::GameIoc::MasterCupViewModel()->UpdateMasterCupSchedule(schedules);
    }
};

// Each case enters the scene anew, sets the hooks and the fish, presses start and reads the page's
// status and the popup. Where several checks would fail at once, the popup shows which comes
// first: hooks, then equipment, then the tank.
TEST_F(CastStartTest, TheStartChecksInTheirOrder) {
    struct Case {
        const char* name;
        int hooks;
        bool equipmentChecked; // an item record with nothing equipped
        bool tankFull;
        QX_Enum::eInGameType type;
        const char* popupText; // none: the cast starts
        int cup = 0;           // the running master cup's row (0: none runs)
        int cost = 1;          // the hook cost the cast shows
    };
    // The pair to compare is "short before equipment" and "equipment": both have an equipment
    // record and a full tank, but 0 hooks bring up the hook question, while 1 hook lets the check
    // go on to the equipment warning.
    const Case cases[] = {
        {"exact hooks", 1, false, false, QX_Enum::eInGameType::Stage, nullptr},
        {"one short", 0, false, false, QX_Enum::eInGameType::Stage, "Common_X_Lack_Question_Buy"},
        {"short before equipment", 0, true, true, QX_Enum::eInGameType::Stage, "Common_X_Lack_Question_Buy"},
        {"equipment", 1, true, true, QX_Enum::eInGameType::Stage, "InGame_Warning_CantUseItem"},
        {"full tank", 1, false, true, QX_Enum::eInGameType::Stage, "InGame_Warning_FullFishTank"},
        {"full tank outside Stage", 1, false, true, QX_Enum::eInGameType::Secret, nullptr},
        // The master cup paid in hooks costs the cup's count, not the stage's.
        {"cup's exact hooks", 3, false, false, QX_Enum::eInGameType::MasterCup, nullptr, 1, 3},
        {"cup one short", 2, false, false, QX_Enum::eInGameType::MasterCup, "Common_X_Lack_Question_Buy", 1, 3},
        // A cup paid otherwise costs the stage's hooks.
        {"cup paid in coins", 1, false, false, QX_Enum::eInGameType::MasterCup, nullptr, 2, 1},
        {"cup paid in coins, no hook", 0, false, false, QX_Enum::eInGameType::MasterCup, "Common_X_Lack_Question_Buy", 2, 1},
    };
    // This writes into the table's shared row. With a cost of 1, one hook is exactly enough and
    // none is one short.
    tb_Stage::Manager.GetItemByIndex(101)->CostHook = 1;
    Skerry::QX_DataManager::Instance().isInGameStartSunglasses = false;
    for (const Case& c : cases) {
        auto& data = Skerry::QX_DataManager::Instance();
        data.inGameType = c.type;
        // Switched on for every case, so that a refused cast can be seen to switch it off.
        data.isAutoPlay = true;
        data.itemData = c.equipmentChecked ? std::make_shared<ItemData>() : nullptr;
        // The game type, the equipment and the running cup are in place before the page is
        // entered, because the page shows its hook cost from them.
        RunCup(c.cup);
        Rivercast::RC_InGame_Ui* page = EnterFishing();
        ASSERT_NE(page, nullptr) << c.name;
        page->tbStage = tb_Stage::Manager.GetItemByIndex(101);
        page->SetStatus(eInGameStatus::Cast_ready); // the cast again, now with the stage's cost
        pump->Frames(3);
        auto* shownCost = engine::FindWidget<engine::Text>(page->gameObject(), "Text_needHookCount");
        ASSERT_NE(shownCost, nullptr);
        EXPECT_EQ(shownCost->text, std::to_string(c.cost)) << c.name;
        // Set after the page is up, so the count at the press is the case's own whatever entering
        // the scene did to it.
        Rivercast::GameIoc::PlayerViewModel()->SetHook(c.hooks);
        std::vector<std::shared_ptr<Rivercast::Service::Param::Fish>> kept;
        // Three fish leave one of the 4 slots free and four leave none, so the tank check is
        // tested right at its limit.
        for (int id = 1; id <= (c.tankFull ? 4 : 3); ++id) {
            kept.push_back(std::make_shared<Rivercast::Service::Param::Fish>());
            kept.back()->idx = id;
            kept.back()->aquarium_idx = 1; // the fixture's tank of 4 slots
        }
        Rivercast::GameIoc::ViewModel().GetInstance<FishTankViewModel>()->UpdateHaveFishes(kept);
        page->OnBtnStartFishing();
        pump->Frames(3);
        auto* popup = Rivercast::FlowNavigationHelper::Navigator()->GetHistoryUiEntity<Skerry::Popup_2did>("Popup_2did");
        if (c.popupText == nullptr) {
            EXPECT_EQ(page->nowStatus, eInGameStatus::Cast_pinMove) << c.name;
            EXPECT_TRUE(page->castBar->gameObject().activeSelf()) << c.name;
            EXPECT_EQ(popup, nullptr) << c.name;
        } else {
            EXPECT_EQ(page->nowStatus, eInGameStatus::Cast_ready) << c.name;
            EXPECT_FALSE(data.isAutoPlay) << c.name;
            ASSERT_NE(popup, nullptr) << c.name;
            ASSERT_TRUE(popup->textInfo);
            // The key is searched for within the text, so a popup that puts more words around it
            // passes too.
            EXPECT_NE(popup->textInfo->text.find(c.popupText), std::string::npos) << c.name << ": " << popup->textInfo->text;
            // Popups are looked up by name in the history, so one left open here would be found by
            // the next case.
            Rivercast::FlowNavigationHelper::Pop(popup);
        }
        // Leaving for the lobby makes the next EnterFishing start from a fresh page instead of
        // this one's status.
        Rivercast::FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby);
        pump->Frames(30);
    }
}

} // namespace
} // namespace fishing_test
