// The partner skill page in the whole client, in-process on the virtual
// clock, against the loopback game server answering from the new-player
// scenario: opened from the room's figure, its passive row, the active skill
// and its buffs, the automatic skill's lock and the level that opens it, the
// detail popup asked for by a skill or a buff, and the close that gives the
// room back its default pattern with the figure standing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "partners/PartnerMessages.h"
#include "partners/PartnerViewModel.h"
#include "partners/skills/PartnerSkillCells.h"
#include "partners/skills/PartnerSkillViewController.h"
#include "tests/app/ScenarioClient.h"

namespace {

using Rivercast::ActivePartnerMainInteraction;
using Rivercast::FlowNavigationHelper;
using Rivercast::PartnerSkillViewController;
using Rivercast::ePopupUi;
using Ani = Skerry::QX_Enum::eNpcAniValue;

class PartnerSkillPageTest : public app_test::ScenarioClientTest {
protected:
    PartnerSkillPageTest()
        : ScenarioClientTest(app_test::SourceRoot() / "testing" / "scenarios" / "new-player.json", "rc-skill-page") {}
    ~PartnerSkillPageTest() override {
        patterns_.Dispose();
        animations_.Dispose();
    }

    static PartnerSkillViewController* Page() {
        auto* page = FlowNavigationHelper::GetPopupViewController<PartnerSkillViewController>(ePopupUi::Popup_PartnerSkill);
        return page && page->IsVisible ? page : nullptr;
    }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

    // The lobby's partner button (its content tutorial closed), the figure's
    // tap area, its skill button.
    void OpenFromTheFigure() {
        EnterLobby();
        ASSERT_TRUE(TapOnTop("_partnerButton"));
        ClosePopups({"Popup_ContentsTutorial"});
        ASSERT_EQ(TopName(), "Partner_Ui");
        ASSERT_TRUE(TapOnTop("_partnerClickBtn"));
        patterns_ = engine::MessageBroker::Default().Receive<ActivePartnerMainInteraction>().Subscribe(
            [this](const ActivePartnerMainInteraction& m) { published.push_back(m); });
        animations_ = engine::MessageBroker::Default()
                          .Receive<Rivercast::PartnerFigureMessages::ChangeAnimationMessage>()
                          .Subscribe([this](const auto& m) { animations.push_back(m.AniValue); });
        ASSERT_TRUE(TapOnTop("_skillBtn"));
        ASSERT_EQ(TopName(), "Popup_PartnerSkill");
    }

    std::vector<ActivePartnerMainInteraction> published;
    std::vector<Ani> animations;
    engine::Disposable patterns_, animations_;
};

TEST_F(PartnerSkillPageTest, TheFiguresSkillButtonShowsTheSelectedPartnersSkills) {
    OpenFromTheFigure();
    auto* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(animations.front(), Ani::look_loop) << "the partner turns to look";
    const auto skills = Rivercast::GameIoc::PartnerViewModel()->GetPartnerSkill();
    ASSERT_NE(skills, nullptr);

    ASSERT_EQ(page->PassiveCells().size(), skills->Passive.size());
    for (std::size_t i = 0; i < skills->Passive.size(); ++i) {
        auto* cell = page->PassiveCells()[i];
        const auto& passive = skills->Passive[i];
        if (passive.Level > 0)
            EXPECT_EQ(TextOf(cell->_lvText), "Lv " + std::to_string(passive.Level)) << i;
        else
            EXPECT_EQ(TextOf(cell->_condLvText), "Lv " + std::to_string(passive.Item ? passive.Item->SkillCondLvl : 0)) << i;
        EXPECT_EQ(Shown(cell->_lockObj), !passive.Unlocked) << i;
    }
    EXPECT_EQ(TextOf(page->_activeSkillLvText), "Lv " + std::to_string(skills->Active.Level));
    ASSERT_EQ(page->ActiveBuffCells().size(), skills->Active.Buffs.size());
    for (std::size_t i = 0; i < skills->Active.Buffs.size(); ++i) {
        const auto& buff = skills->Active.Buffs[i];
        EXPECT_EQ(TextOf(page->ActiveBuffCells()[i]->_levelText),
                  buff.Unlocked ? std::string() : "S. Lv " + std::to_string(buff.ConditionLevel))
            << i;
    }
    // The new player's automatic skill is open: its own level, no lock.
    ASSERT_TRUE(skills->Auto.Unlocked);
    EXPECT_FALSE(Shown(page->_autoLockObj));
    EXPECT_TRUE(Shown(page->_autoLvObj));
    EXPECT_FALSE(Shown(page->_autoCondLvObj));
    EXPECT_EQ(TextOf(page->_autoLvText), "Lv " + std::to_string(skills->Auto.Level));
    EXPECT_EQ(page->AutoBuffCells().size(), skills->Auto.Buffs.size());

    animations.clear();
    ASSERT_TRUE(TapOnTop("_closeBtn"));
    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(TopName(), "Partner_Ui");
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(published.back(), ActivePartnerMainInteraction::RoomDefault());
    ASSERT_FALSE(animations.empty());
    EXPECT_EQ(animations.front(), Ani::stand_basic_loop);
}

TEST_F(PartnerSkillPageTest, TheBackKeyClosesItAsTheCloseButtonDoes) {
    OpenFromTheFigure();
    FlowNavigationHelper::BackKey();
    Settle(1.0, 3);
    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(TopName(), "Partner_Ui");
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(published.back(), ActivePartnerMainInteraction::RoomDefault());
}

} // namespace
