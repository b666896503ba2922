// The stage selection's choice of list index, strip position and stars.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "lobby/stages/SelectMapListUnit.h"
#include "lobby/stages/SelectMap_Ui.h"

namespace {

std::vector<std::shared_ptr<tb_Stage>> Stages(std::initializer_list<int> tierMatch) {
    std::vector<std::shared_ptr<tb_Stage>> rows;
    int index = 1;
    for (int tier : tierMatch) {
        auto row = std::make_shared<tb_Stage>();
        row->Index = index++;
        row->TierMatch = tier;
        rows.push_back(row);
    }
    return rows;
}

TEST(StageSelectRulesTest, ListIndexFromStoreShortcutAndTier) {
    const auto rows = Stages({1, 1, 1, 1, 1, 3, 1});
    struct Case {
        int stored, shortcut, tier;
        int index;
        bool resave;
    };
    const Case cases[] = {
        {0, 0, 1, 0, false}, // nothing stored, no shortcut
        {2, 0, 1, 2, false},
        {5, 0, 2, 0, false}, // needs tier 3
        {5, 0, 3, 5, false},
        {2, 4, 1, 4, false}, // the shortcut wins
        {2, 5, 1, 0, false}, // a shortcut to a locked stage too falls back
        {9, 0, 1, 0, true},  // the list shrank since it was stored
        {-1, 0, 1, 0, true},
        {0, 7, 1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << " shortcut " << c.shortcut << " tier " << c.tier);
        int shortcut = c.shortcut;
        const auto choice = SelectMap_Ui::ChooseListIndex(c.stored, shortcut, c.tier, rows);
        EXPECT_EQ(choice.index, c.index);
        EXPECT_EQ(choice.resave, c.resave);
        EXPECT_EQ(shortcut, 0); // used once
    }
}

TEST(StageSelectRulesTest, StripScrollsFromTheFourthCell) {
    const float gap = SelectMap_Ui::kDefaultContentGapX;
    EXPECT_EQ(SelectMap_Ui::ContentX(0, gap), 0.0f);
    EXPECT_EQ(SelectMap_Ui::ContentX(2, gap), 0.0f);
    EXPECT_EQ(SelectMap_Ui::ContentX(3, gap), -135.0f);
    EXPECT_EQ(SelectMap_Ui::ContentX(6, gap), -540.0f);
    EXPECT_EQ(SelectMap_Ui::ContentX(6, 100.0f), -400.0f);
}

TEST(StageSelectRulesTest, StarsForCatchesAllCaughtAndTheBoss) {
    struct Case {
        int caught, fish;
        bool boss;
        int stars;
    };
    const Case cases[] = {
        {3, 3, true, 3}, {3, 3, false, 2}, {1, 3, false, 1}, {1, 3, true, 2}, {0, 3, false, 0},
        {0, 0, false, 1}, // a stage without fish counts as all of them caught
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.caught << " of " << c.fish << " boss " << c.boss);
        EXPECT_EQ(SelectMapListUnit::CountStars(c.caught, c.fish, c.boss), c.stars);
    }
}

} // namespace
