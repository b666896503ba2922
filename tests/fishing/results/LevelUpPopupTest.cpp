// The player level-up popup: OK only after the animation, the unlock notices
// one after another in level order with the master cup's rows left out, the
// continuation exactly once, the review question, the tier lock, the
// attribution event and the auto-play close.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/tb_Contentsunlock.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "fishing/results/Popup_LevelUp.h"
#include "framework/QX_App.h"
#include "framework/screens/Popup_Lobby.h"
#include "framework/screens/QX_PopupManager.h"
#include "tests/fishing/results/ResultsFixture.h"

namespace results_test {
namespace {

using Rivercast::ePopupUi;
using Rivercast::Popup_LevelUp;

class LevelUpPopupTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        // Level 4: partner fishing, level 5: trade then the master cup (left
        // out) then the grade shop, level 8: trade again; a row of another
        // condition type at level 5.
        ASSERT_EQ(LoadTableText("Contentsunlock", "1\t2\t1\t5\n2\t4\t1\t5\n3\t1\t1\t4\n4\t3\t1\t5\n5\t2\t1\t8\n"
                                                  "6\t1\t2\t5"),
                  6);
        ASSERT_EQ(LoadTableText("Tier", "1\t1\t0\t0\t0\t0\n2\t5\t0\t0\t0\t3"), 2);
    }

    Popup_LevelUp* Open(int oldLevel, int newLevel, int oldTier = 1) {
        player->SetPlayerLevel(newLevel);
        return dynamic_cast<Popup_LevelUp*>(Skerry::QX_PopupManager::PopupPlayerLevelUp(oldLevel, oldTier, [this] {
            ++continued;
        }));
    }
    // Frames until the level-up animation has ended.
    void PlayAnimation() { pump->Seconds(1.1f); }
    // Closes the reward notice on top, as its OK button would.
    bool CloseNotice() {
        auto* notice = Popup<Popup_MissionRewardReceiveNotify>(ePopupUi::Popup_MissionRewardReceiveNotify);
        if (!notice) return false;
        notices.push_back(notice->_messageText ? notice->_messageText->text : std::string());
        notice->OnBtnOk();
        pump->Frames(3);
        return true;
    }

    int continued = 0;
    std::vector<std::string> notices;
};

TEST_F(LevelUpPopupTest, OkWaitsForTheAnimationAndTheContinuationRunsOnce) {
    Popup_LevelUp* popup = Open(8, 9);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textNowLevel->text, "9");
    pump->Frames(2);
    ASSERT_FALSE(popup->btnTrans->interactable());
    engine::EventSystem::Tap(popup->btnTrans->gameObject());
    EXPECT_EQ(continued, 0);
    EXPECT_TRUE(IsOpen(ePopupUi::Popup_LevelUp));

    PlayAnimation();
    ASSERT_TRUE(popup->btnTrans->interactable());
    EXPECT_EQ(popup->ani->GetCurrentAnimatorStateInfo().name, Popup_LevelUp::kLoopState);
    engine::EventSystem::Tap(popup->btnTrans->gameObject());
    popup->BtnOk(); // a second press on the closing popup
    pump->Frames(3);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(IsOpen(ePopupUi::Popup_LevelUp));
    EXPECT_FALSE(IsOpen(ePopupUi::Popup_Lobby)); // no review question at level 9
    const auto& events = attribution->events();
    EXPECT_NE(std::find(events.begin(), events.end(), "player_lv_9"), events.end());
}

TEST_F(LevelUpPopupTest, UnlockRowsByLevelWithoutTheMasterCup) {
    struct Case {
        int oldLevel, newLevel;
        std::vector<int> indexes;
    };
    const Case cases[] = {
        {3, 4, {3}},
        {3, 9, {3, 1, 4, 5}}, // a jump: every level in between, lowest first, table order within a level
        {4, 5, {1, 4}},
        {5, 7, {}},
        {8, 8, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> got;
        for (const auto& row : Popup_LevelUp::UnlockRows(c.oldLevel, c.newLevel)) got.push_back(row->Index);
        EXPECT_EQ(got, c.indexes) << c.oldLevel << " -> " << c.newLevel;
    }
}

TEST_F(LevelUpPopupTest, NoticesComeOneAfterAnotherAndTheLastRunsTheContinuation) {
    Popup_LevelUp* popup = Open(3, 5);
    ASSERT_NE(popup, nullptr);
    PlayAnimation();
    popup->BtnOk();
    pump->Frames(3);
    EXPECT_FALSE(IsOpen(ePopupUi::Popup_LevelUp));
    ASSERT_TRUE(CloseNotice());
    EXPECT_EQ(continued, 0);
    ASSERT_TRUE(CloseNotice());
    EXPECT_EQ(continued, 0);
    ASSERT_TRUE(CloseNotice());
    EXPECT_FALSE(CloseNotice());
    EXPECT_EQ(notices, (std::vector<std::string>{"Contents_Unlock_1", "Contents_Unlock_2", "Contents_Unlock_3"}));
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Skerry::QX_DataManager::Instance().unlockContentsType, 3);
}

TEST_F(LevelUpPopupTest, TheReviewQuestionOnlyAtTheReviewLevelWithoutUnlocks) {
    ASSERT_EQ(LoadTableText("Contentsunlock", "1\t2\t1\t6\n2\t4\t1\t7"), 2);
    struct Case {
        int oldLevel, newLevel;
        bool notice, review;
    };
    const Case cases[] = {{5, 6, true, false}, {6, 7, false, false}, {4, 5, false, false}};
    for (const Case& c : cases) {
        Popup_LevelUp* popup = Open(c.oldLevel, c.newLevel);
        ASSERT_NE(popup, nullptr);
        PlayAnimation();
        popup->BtnOk();
        pump->Frames(3);
        EXPECT_EQ(CloseNotice(), c.notice) << c.newLevel;
        EXPECT_EQ(IsOpen(ePopupUi::Popup_Lobby), c.review) << c.newLevel;
        Rivercast::FlowNavigationHelper::Pop(Skerry::FlowNavigation::UiLayer::Popup);
        pump->Frames(3);
    }
    // Level 6 reached with the master cup's row only at 7 and none at 6.
    ASSERT_EQ(LoadTableText("Contentsunlock", "1\t4\t1\t6"), 1);
    continued = 0;
    Popup_LevelUp* popup = Open(5, 6);
    PlayAnimation();
    popup->BtnOk();
    pump->Frames(3);
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(IsOpen(ePopupUi::Popup_Lobby));
}

TEST_F(LevelUpPopupTest, TheTierLockFollowsANewTierReached) {
    struct Case {
        int tier, oldTier, newLevel;
        bool locked;
    };
    const Case cases[] = {{2, 1, 5, true}, {2, 2, 5, false}, {2, 1, 4, false}, {1, 1, 5, false}};
    for (const Case& c : cases) {
        Rivercast::GameIoc::PlayerViewModel()->SetStageTierLock(false);
        player->SetPlayerTier(c.tier);
        ASSERT_NE(Open(c.newLevel - 1, c.newLevel, c.oldTier), nullptr);
        EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->stageTierLock.Value(), c.locked)
            << c.tier << " " << c.oldTier << " " << c.newLevel;
        Rivercast::FlowNavigationHelper::Pop(Skerry::FlowNavigation::UiLayer::Popup);
        pump->Frames(3);
    }
}

TEST_F(LevelUpPopupTest, AutoPlayClosesItAfterTheGlobalTime) {
    globals[Skerry::QX_Enum::eGlobal::AUTO_LEVEL_UP_CLOSE_TIME] = 3.0f;
    Skerry::QX_DataManager::Instance().isAutoPlay = true;
    ASSERT_NE(Open(8, 9), nullptr);
    pump->Seconds(2.9f);
    EXPECT_EQ(continued, 0);
    pump->Seconds(0.2f);
    pump->Frames(2);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(IsOpen(ePopupUi::Popup_LevelUp));
}

} // namespace
} // namespace results_test
