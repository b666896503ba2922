// The partner skill detail popup in the whole client, in-process on the
// virtual clock, against the loopback game server answering from the
// new-player scenario (some answers changed per test): opened from the room
// figure's skill page, the active skill raised, a buff unlocked, the page
// showing the new levels and marks when the popup closes, a failed answer
// that changes no screen, and when the raise and unlock buttons can be
// pressed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "partners/PartnerMessages.h"
#include "partners/PartnerViewModel.h"
#include "partners/skills/PartnerSkillCells.h"
#include "partners/skills/PartnerSkillDetailViewController.h"
#include "partners/skills/PartnerSkillInfoItemViewController.h"
#include "partners/skills/PartnerSkillInfoMaterialItemViewController.h"
#include "partners/skills/PartnerSkillViewController.h"
#include "player/PlayerViewModel.h"
#include "tests/app/ScenarioClient.h"

namespace {

using nlohmann::json;
using Rivercast::ActivePartnerMainInteraction;
using Rivercast::FlowNavigationHelper;
using Rivercast::PartnerSkillDetailViewController;
using Rivercast::PartnerSkillViewController;
using Rivercast::ePopupUi;
using Ani = Skerry::QX_Enum::eNpcAniValue;
using SkillType = Skerry::QX_Enum::ePartnerSkillType;

// Resolved from the source root, so the result does not depend on the directory the tests are
// started from.
std::filesystem::path ScenarioFile() { return app_test::SourceRoot() / "testing" / "scenarios" / "new-player.json"; }

// Reads and parses the file again on each call, so a test can edit the returned document without
// touching another test's data. A missing or empty file gives empty text, on which json::parse
// throws, so the test stops there instead of running on empty answers.
json ReadScenario() {
    std::ifstream in(ScenarioFile());
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }
// A null reference counts as not shown, so EXPECT_FALSE(Shown(x)) also holds when x is not bound
// at all. Where a widget has to exist, check it with something that needs it, such as TextOf.
bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
// Takes references to components and asks their game object. For a Ref to a GameObject both
// overloads match and the plain function above wins, which it has to, since this body calls
// gameObject() on what it is given.
template <class W>
bool Shown(const engine::Ref<W>& widget) {
    return widget && widget->gameObject().activeInHierarchy();
}
// Shown comes first because it also rejects null, so interactable() is reached only through a
// valid reference. A button that is interactable but hidden counts as not pressable.
bool Pressable(const engine::Ref<engine::Button>& b) { return Shown(b) && b->interactable(); }

// How the new player's records are changed for a test.
struct Records {
    // With the defaults the tests meet the same state as those that do not call Answer: active
    // level 0, automatic level 1 and 1500 coins.
    int activeLevel = 0;   // 0: no record of the active skill
    int autoLevel = 1;     // 0: no record: the automatic skill is locked (a set needs one record)
    // Counts for the automatic skill's unlock, which needs partner level 3: at 2 the button is
    // shown but refused, at 3 it can be pressed.
    int partnerLevel = 1;  // Quenna's level
    // 1500 covers the first raise of the active skill, priced 500, and leaves 1000. 499 is the
    // largest amount that does not cover it.
    int coin = 1500;
    // Answer writes it with skill_type 3, the type the active skill's buffs carry, so an automatic
    // skill's buff such as 801 cannot be given this way.
    int unlockedBuff = 0; // a buff id held, 0 for none
};

// Fixture shared by the tests below. Answer, when a test needs it, has to come before OpenThePage
// or OpenTheDetail, because those enter the lobby and the client takes its partner and player
// records from the login's answers. From the opened page on, published and animations collect what
// the client sends to the room.
class PartnerSkillDetailTest : public app_test::ScenarioClientTest {
protected:
    PartnerSkillDetailTest() : ScenarioClientTest(ScenarioFile(), "rc-skill-detail") {}
    // Both handlers capture this and write into the fixture's vectors, while the default broker is
    // not owned by the fixture. Ending the subscriptions here, before the members and the base
    // class are torn down, keeps a late message from reaching a destroyed vector.
    ~PartnerSkillDetailTest() override {
        patterns_.Dispose();
        animations_.Dispose();
    }

    // The login's partner and lobby answers with these records.
    void Answer(const Records& r) {
        // Starts from the scenario's own answers and changes only the fields named in the records,
        // so the rest of the login stays as in a test that does not call this.
        json scenario = ReadScenario();
        json partners = scenario["routes"]["/partner/partnerinfoAll"]["answer"];
        partners["partner_status"][0]["level"] = r.partnerLevel;
        json skills = json::array();
        // Counts only the records really written, so the indexes stay consecutive when one is left
        // out: active level 2, no automatic skill and buff 701 give indexes 1 and 2.
        int index = 1;
        // Level 0 is expressed by leaving the record out, not by a record with level 0.
        if (r.activeLevel > 0)
            skills.push_back({{"index", index++}, {"partner_idx", 70001}, {"skill_type", 1}, {"skill_id", 501},
                              {"skill_reinforce_lv", r.activeLevel}});
        if (r.autoLevel > 0)
            skills.push_back({{"index", index++}, {"partner_idx", 70001}, {"skill_type", 2}, {"skill_id", 601},
                              {"skill_reinforce_lv", r.autoLevel}});
        if (r.unlockedBuff > 0)
            skills.push_back({{"index", index++}, {"partner_idx", 70001}, {"skill_type", 3},
                              {"skill_id", r.unlockedBuff}, {"skill_reinforce_lv", 1}});
        // Replaces the whole list, so skill records of the scenario itself do not survive next to
        // the ones built here.
        partners["user_skill"] = skills;
        server.Route("POST", "/partner/partnerinfoAll", testing::FakeResponse::Text(200, partners.dump()));
        json lobby = scenario["routes"]["/lobby"]["answer"];
        // The coins belong to the lobby's player data, not to the partner answer, which is why a
        // second route is replaced.
        lobby["player"]["coin"] = r.coin;
        server.Route("POST", "/lobby", testing::FakeResponse::Text(200, lobby.dump()));
    }

    // The lobby's partner button (its content tutorial closed), the figure's
    // tap area, its skill button.
    void OpenThePage() {
        // The ASSERT macros return from this helper only, not from the test that called it. A
        // caller that goes on must check HasFatalFailure or test the page pointer, as
        // OpenTheDetail and the tests do.
        EnterLobby();
        ASSERT_TRUE(TapOnTop("_partnerButton"));
        ClosePopups({"Popup_ContentsTutorial"});
        ASSERT_EQ(TopName(), "Partner_Ui");
        ASSERT_TRUE(TapOnTop("_partnerClickBtn"));
        ASSERT_TRUE(TapOnTop("_skillBtn"));
        ASSERT_EQ(TopName(), "Popup_PartnerSkill");
        // Subscribed only once the page is on top, so the messages sent while it opens are not
        // recorded. The lists then hold what happened after the page was there.
        patterns_ = engine::MessageBroker::Default().Receive<ActivePartnerMainInteraction>().Subscribe(
            [this](const ActivePartnerMainInteraction& m) { published.push_back(m); });
        animations_ = engine::MessageBroker::Default()
                          .Receive<Rivercast::PartnerFigureMessages::ChangeAnimationMessage>()
                          .Subscribe([this](const auto& m) { animations.push_back(m.AniValue); });
    }
    // The page, then the detail of its active or automatic skill.
    PartnerSkillDetailViewController* OpenTheDetail(SkillType type) {
        OpenThePage();
        // Without this check a failed opening would go on tapping on whatever screen is on top and
        // report a second, misleading failure.
        if (HasFatalFailure()) return nullptr;
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void. If the tap
        // fails, Detail() gives null and the caller's ASSERT_NE stops the test.
        EXPECT_TRUE(TapOnTop(type == SkillType::ActiveSkill ? "_activeBtn" : "_autoBtn"));
        return Detail();
    }

    // Null unless the page is flagged visible, so it serves to check that the page is back after
    // the detail closes. Tests that need the page while the detail lies over it look the
    // controller up directly instead.
    static PartnerSkillViewController* Page() {
        auto* page = FlowNavigationHelper::GetPopupViewController<PartnerSkillViewController>(ePopupUi::Popup_PartnerSkill);
        return page && page->IsVisible ? page : nullptr;
    }
    // Demands that the detail is the topmost popup as well as visible, so an error popup or the
    // item popup over it gives null. Comparing the result with a pointer kept from earlier
    // therefore proves two things: the detail is on top, and it is the same instance, not one
    // opened again.
    static PartnerSkillDetailViewController* Detail() {
        auto* detail = FlowNavigationHelper::GetPopupViewController<PartnerSkillDetailViewController>(
            ePopupUi::Popup_PartnerSkillDetail);
        return detail && detail->IsVisible && TopName() == "Popup_PartnerSkillDetail" ? detail : nullptr;
    }
    // The model behind the screens, fetched on each call. Tests read it to show that a refused
    // answer left the data alone, which unchanged widgets alone would not prove.
    static std::shared_ptr<PartnerSkillDesc> Skills() { return Rivercast::GameIoc::PartnerViewModel()->GetPartnerSkill(); }

    // One entry for each material cell, reading held/needed: "3/2" is three held and two needed.
    // When too few are held, the held number is wrapped in a red colour tag that is part of the
    // compared string.
    static std::vector<std::string> MaterialTexts(const PartnerSkillDetailViewController& detail) {
        std::vector<std::string> texts;
        for (auto* cell : detail.MaterialCells()) texts.push_back(TextOf(cell->_materialText));
        return texts;
    }
    // Parses the bodies of the requests the server received on this path, whatever their method.
    // Its size doubles as the sign that a request has gone out, which the tests wait for with
    // RunUntil.
    std::vector<json> Bodies(const std::string& path) const {
        std::vector<json> bodies;
        for (const auto& r : server.requests())
            if (r.path == path) bodies.push_back(json::parse(r.body));
        return bodies;
    }
    // Every text the detail shows now, in order, to compare before and after.
    static std::vector<std::string> ShownTexts(engine::GameObject& root) {
        // Inactive texts are skipped, so a widget that appears or vanishes changes the list just
        // as a changed text does. Images and the pressable state of buttons are not covered, so
        // tests that compare two lists check those separately.
        std::vector<std::string> texts;
        for (auto* t : root.GetComponentsInChildren<engine::Text>())
            if (t->gameObject().activeInHierarchy()) texts.push_back(t->gameObject().name() + "=" + t->text);
        return texts;
    }

    std::vector<ActivePartnerMainInteraction> published;
    std::vector<Ani> animations;
    // Ended in the destructor; they must not outlive the vectors their handlers fill.
    engine::Disposable patterns_, animations_;
};

TEST_F(PartnerSkillDetailTest, TheActiveSkillIsRaisedAndThePageShowsItsNewLevelAndMark) {
    auto* detail = OpenTheDetail(SkillType::ActiveSkill);
    ASSERT_NE(detail, nullptr);
    // The page lies under the detail here and may not count as visible, in which case Page() gives
    // null and the controller is looked up directly.
    auto* page = Page() ? Page() : FlowNavigationHelper::GetPopupViewController<PartnerSkillViewController>(
                                       ePopupUi::Popup_PartnerSkill);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Shown(page->_activeNewMark)) << "the new player can raise her active skill";
    EXPECT_EQ(TextOf(page->_activeSkillLvText), "Lv 0");

    EXPECT_EQ(detail->SkillType(), SkillType::ActiveSkill);
    EXPECT_FALSE(detail->IsBuff());
    EXPECT_EQ(TextOf(detail->_skillBind.Type), "Active skill");
    EXPECT_TRUE(Shown(detail->_skillBind.SkillSelectObj));
    EXPECT_EQ(TextOf(detail->_explainBind.Name), "Reed Lance");
    EXPECT_EQ(TextOf(detail->_explainBind.Level), "Lv -") << "level 0 reads as locked";
    // Two labels show the same level differently: the heading reads "Lv -" at level 0, while the
    // current level beside the next one is written as a number.
    EXPECT_EQ(TextOf(detail->_explainBind.CurrentLevel), "Lv 0");
    EXPECT_EQ(TextOf(detail->_explainBind.NextLevel), "Lv 1");
    EXPECT_EQ(TextOf(detail->_explainBind.NextAbility),
              "Deals 400 damage and causes Bleeding. Bleeding: damage over time.");
    EXPECT_EQ(TextOf(detail->_explainBind.ConsumeAmount), "500");
    // Three stones held, two needed for level 1. With 1500 coins against a price of 500, both
    // conditions of the raise are met.
    EXPECT_EQ(MaterialTexts(*detail), std::vector<std::string>{"3/2"});
    ASSERT_EQ(detail->BuffCells().size(), 2u);
    EXPECT_TRUE(Pressable(detail->_commandBind.SkillEnhance));
    EXPECT_TRUE(Shown(detail->_commandBind._EnhancePossibleBg));
    EXPECT_FALSE(Shown(detail->_commandBind._EnhanceImpossibleBg));
    // The active skill goes from level 0 to 1 through the raise button; the unlock button belongs
    // to a locked automatic skill.
    EXPECT_FALSE(Shown(detail->_commandBind.SkillUnlock.Button));

    // The material's own detail, and back.
    ASSERT_TRUE(TapOnTop("materialCell_0"));
    ASSERT_EQ(TopName(), "Popup_CommonItemInfo");
    EXPECT_NE(OnTop("Text_ItemName"), nullptr);
    EXPECT_EQ(TextOf(engine::Ref<engine::Text>(engine::FindWidget<engine::Text>(*TopRoot(), "Text_ItemName"))),
              "River Stone");
    ClosePopups({"Popup_CommonItemInfo"});
    ASSERT_EQ(Detail(), detail);

    ASSERT_TRUE(TapOnTop("skillEnhanceBtn"));
    // Waiting for the body shows only that the request arrived. Settle then gives the client time
    // to take the answer and redraw, so the checks below must stay after it.
    ASSERT_TRUE(RunUntil([this] { return Bodies("/partner/skillUpActive").size() == 1; }));
    Settle(1.0, 3);
    EXPECT_EQ(Bodies("/partner/skillUpActive")[0].value("skill_idx", 0), 5011) << "the next level's row";
    ASSERT_EQ(Detail(), detail) << "the popup stays open and redraws";
    EXPECT_EQ(TextOf(detail->_skillBind.Skill.LevelText), "Lv 1");
    EXPECT_EQ(TextOf(detail->_explainBind.Level), "Lv 1");
    EXPECT_EQ(TextOf(detail->_explainBind.CurrentLevel), "Lv 1");
    // The text that described the next level before the raise now describes the current one.
    EXPECT_EQ(TextOf(detail->_explainBind.CurrentAbility),
              "Deals 400 damage and causes Bleeding. Bleeding: damage over time.");
    EXPECT_EQ(TextOf(detail->_explainBind.NextLevel), "Lv 2");
    // The price of level 2 equals the 1000 coins left, so it is the stones alone, 1 of 4, that
    // make the raise impossible below.
    EXPECT_EQ(TextOf(detail->_explainBind.ConsumeAmount), "1,000");
    EXPECT_EQ(MaterialTexts(*detail), std::vector<std::string>{"<color=#ff0000>1</color>/4"})
        << "two stones spent, four needed";
    EXPECT_FALSE(Pressable(detail->_commandBind.SkillEnhance));
    EXPECT_TRUE(Shown(detail->_commandBind._EnhanceImpossibleBg));
    // Item 6101 reads the player's coins: 1500 less the price of 500.
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetConsumeItemCount(6101), 1000);

    // Drops what was recorded since the page opened, so that the empty lists below speak about the
    // closing of the detail alone.
    published.clear();
    animations.clear();
    ASSERT_TRUE(TapOnTop("_closeBtn"));
    EXPECT_EQ(TopName(), "Popup_PartnerSkill");
    EXPECT_TRUE(published.empty()) << "the detail's close leaves the room as the page has it";
    EXPECT_TRUE(animations.empty());
    ASSERT_EQ(Page(), page) << "the same page, not opened again";
    EXPECT_EQ(TextOf(page->_activeSkillLvText), "Lv 1");
    EXPECT_FALSE(Shown(page->_activeNewMark)) << "the next level is out of reach";
    EXPECT_EQ(page->_activeImg->sprite, "Partner_Active_501");

    ASSERT_TRUE(TapOnTop("_closeBtn"));
    EXPECT_EQ(TopName(), "Partner_Ui");
    // Closing the page, unlike closing the detail, does reset the room. The last interaction must
    // be the room's default, while for the animation it is the first one that is checked, so
    // further animations may follow it.
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(published.back(), ActivePartnerMainInteraction::RoomDefault());
    ASSERT_FALSE(animations.empty());
    EXPECT_EQ(animations.front(), Ani::stand_basic_loop);
}

// A buff of each skill, opened from its cell on the page: explained,
// unlocked (the active buff names its skill by the current level's row, the
// automatic one by the skill's id), its cell unlocked and still selected;
// the skill's icon brings the skill's explanation back; the page shows the
// buffs unlocked once the popup closes.
TEST_F(PartnerSkillDetailTest, ABuffOpenedFromItsCellIsUnlocked) {
    // Level 2 of each skill is exactly what its first buff asks for, so both buffs can be unlocked
    // while the second ones, which need level 4, stay locked.
    Answer({.activeLevel = 2, .autoLevel = 2});
    // The answer is fixed and does not depend on what was sent, so a wrong request would still
    // unlock the buff on screen. That is why the request's body is checked on its own further
    // down.
    server.Route("POST", "/partner/skillUpActiveBuff",
                 testing::FakeResponse::Text(200, R"({"code":1000,"user_skill":{"index":5,"partner_idx":70001,)"
                                                  R"("skill_type":3,"skill_id":701,"skill_reinforce_lv":1}})"));
    server.Route("POST", "/partner/skillUpAutoBuff",
                 testing::FakeResponse::Text(200, R"({"code":1000,"user_skill":{"index":6,"partner_idx":70001,)"
                                                  R"("skill_type":4,"skill_id":801,"skill_reinforce_lv":1}})"));
    OpenThePage();
    auto* page = Page();
    ASSERT_NE(page, nullptr);
    // What differs between the two skills: the cell to tap on the page, the path its unlock is
    // sent to, the ids expected in the body and the texts of the explanation.
    struct Case {
        const char* cell;
        const char* path;
        int skillId, buffId;
        const char* name;
        const char* ability;
        const char* condition;
    };
    const Case cases[] = {
        {"activeBuffCell_0", "/partner/skillUpActiveBuff", 501, 701, "Sharp Reeds",
         "Skill damage +10%\nStatus effect damage +5\nStatus effect damage rate +10%\nStatus effect time +0.5 s",
         "Unlocks with: Reed Lance Lv 2"},
        {"autoBuffCell_0", "/partner/skillUpAutoBuff", 601, 801, "Quick Hands",
         "Shortest wait -1 s\nLongest wait -2 s\nSkill damage +10%\nStatus effect damage +5\n"
         "Status effect damage rate +10%\nStatus effect time +0.5 s",
         "Unlocks with: Steady Hands Lv 2"},
    };
    // Both cases run in one client on one page, so each has to end with the detail closed and the
    // page on top for the next to find its cell.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        auto* cellRoot = OnTop(c.cell);
        ASSERT_NE(cellRoot, nullptr);
        // Looked up inside the cell because each tapped cell has its own child of this name; a
        // search of the whole page could not tell them apart.
        auto* info = engine::FindChild(*cellRoot, "_infoBtn");
        ASSERT_NE(info, nullptr);
        // Tapped directly rather than by name, which also lets a failure say which object lay over
        // the button.
        const auto tap = engine::EventSystem::TryTap(*info);
        ASSERT_EQ(tap.kind, engine::EventSystem::TapResult::Kind::Tapped) << "covered by " << tap.coveredBy;
        Settle(1.0, 3);
        auto* detail = Detail();
        ASSERT_NE(detail, nullptr);
        EXPECT_TRUE(detail->IsBuff());
        EXPECT_EQ(detail->SelectArrayIndex(), 0);
        auto cells = detail->BuffCells();
        ASSERT_EQ(cells.size(), 2u);
        EXPECT_TRUE(Shown(cells[0]->objectSelect));
        EXPECT_FALSE(Shown(cells[1]->objectSelect));
        EXPECT_FALSE(Shown(detail->_skillBind.SkillSelectObj));
        EXPECT_EQ(TextOf(detail->_explainBind.Name), c.name);
        EXPECT_EQ(TextOf(detail->_explainBind.Level), "Lv -");
        EXPECT_EQ(TextOf(detail->_explainBind.BuffAbility), c.ability);
        EXPECT_FALSE(Shown(detail->_explainBind.SkillGroup));
        // A buff's explanation lists no materials; its unlock depends on the skill's level, which
        // the label below states.
        EXPECT_TRUE(detail->MaterialCells().empty());
        // The label states the condition even when it is already met, so the button, not this
        // text, tells whether the buff can be unlocked.
        EXPECT_EQ(TextOf(detail->_commandBind.BuffUnlock.Label), c.condition);
        EXPECT_EQ(TextOf(detail->_commandBind.BuffUnlockText), "Unlock it to add its effect.");
        EXPECT_TRUE(Pressable(detail->_commandBind.BuffUnlock.Button));
        EXPECT_TRUE(Shown(detail->_commandBind._buffPossibleBg));

        ASSERT_TRUE(TapOnTop("buffUnlockBtn"));
        // Each path is used by one case only, so the request of the first case does not satisfy
        // the wait of the second.
        ASSERT_TRUE(RunUntil([&] { return Bodies(c.path).size() == 1; }));
        Settle(1.0, 3);
        const json body = Bodies(c.path)[0];
        EXPECT_EQ(body.value("skill_id", 0), c.skillId);
        EXPECT_EQ(body.value("skill_buff_id", 0), c.buffId);
        ASSERT_EQ(Detail(), detail);
        // Fetched again after the redraw, so the checks read the cells the popup has now and not
        // pointers taken before the unlock.
        cells = detail->BuffCells();
        EXPECT_EQ(TextOf(cells[0]->textSkillLevel), "");
        EXPECT_FALSE(Shown(cells[0]->objectLock));
        EXPECT_TRUE(Shown(cells[0]->objectSelect)) << "the unlocked buff stays selected";
        // The neighbour keeps its own condition: unlocking the first buff does not touch the
        // second, which waits for skill level 4.
        EXPECT_EQ(TextOf(cells[1]->textSkillLevel), "Lv 4");
        EXPECT_TRUE(detail->IsBuff());
        EXPECT_EQ(TextOf(detail->_explainBind.Level), "Lv -") << "an unlocked buff reads the same";
        EXPECT_FALSE(Shown(detail->_commandBind.BuffUnlock.Button));
        EXPECT_EQ(TextOf(detail->_commandBind.BuffUnlock.Label), "Buff unlocked");
        EXPECT_EQ(TextOf(detail->_commandBind.BuffUnlockText), "");

        // Selecting the skill again must clear the buff's selection and swap the explanation
        // groups, since one explanation area serves both.
        ASSERT_TRUE(TapOnTop("skillIconBtn"));
        EXPECT_FALSE(detail->IsBuff());
        EXPECT_TRUE(Shown(detail->_skillBind.SkillSelectObj));
        EXPECT_FALSE(Shown(detail->BuffCells()[0]->objectSelect));
        EXPECT_TRUE(Shown(detail->_explainBind.SkillGroup));
        EXPECT_FALSE(Shown(detail->_explainBind.BuffGroup));
        EXPECT_EQ(TextOf(detail->_explainBind.Level), "Lv 2");

        ASSERT_TRUE(TapOnTop("_closeBtn"));
        ASSERT_EQ(Page(), page);
        // Read from the page's own cell, not the popup's: the two are separate widgets and both
        // must follow the model.
        auto* pageCell = engine::FindChild(*TopRoot(), c.cell)->GetComponent<Rivercast::PartnerSkillItemViewController>();
        EXPECT_EQ(TextOf(pageCell->_levelText), "") << "unlocked on the page without opening it again";
        EXPECT_FALSE(Shown(pageCell->_lockObj));
    }
}

// An answer that is not a success leaves the popup, the page and the
// model as they were: the pipeline's error popup shows, nothing else.
TEST_F(PartnerSkillDetailTest, AFailedRaiseChangesNoScreen) {
    // The HTTP status is 200 and the refusal is in the body's code; 1000 is the code that the
    // successful answers in these tests carry.
    server.Route("POST", "/partner/skillUpActive", testing::FakeResponse::Text(200, R"({"code":1102})"));
    auto* detail = OpenTheDetail(SkillType::ActiveSkill);
    ASSERT_NE(detail, nullptr);
    // Taken before the tap, since the comparison below needs the state from before the request.
    const auto before = ShownTexts(detail->gameObject());
    ASSERT_TRUE(TapOnTop("skillEnhanceBtn"));
    ASSERT_TRUE(RunUntil([this] { return Bodies("/partner/skillUpActive").size() == 1; }));
    Settle(1.0, 3);
    EXPECT_EQ(TopName(), "Popup") << "the pipeline's error popup";
    ClosePopups({"Popup"});
    ASSERT_EQ(Detail(), detail);
    EXPECT_EQ(ShownTexts(detail->gameObject()), before);
    // The button must be usable again after the refusal, which the comparison of texts cannot
    // show.
    EXPECT_TRUE(Pressable(detail->_commandBind.SkillEnhance));
    // Level and coins are checked in the model too: neither the raise nor its price of 500 may be
    // applied before a success is known.
    EXPECT_EQ(Skills()->Active.Level, 0);
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetConsumeItemCount(6101), 1500);
    ASSERT_TRUE(TapOnTop("_closeBtn"));
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(TextOf(Page()->_activeSkillLvText), "Lv 0");
    EXPECT_TRUE(Shown(Page()->_activeNewMark));
}

// A refused buff unlock leaves the buff locked and selected, on the popup and
// on the page.
TEST_F(PartnerSkillDetailTest, AFailedBuffUnlockChangesNoScreen) {
    // Level 2 makes the first buff's button pressable. At a lower level no request would go out
    // and there would be no refusal to test.
    Answer({.activeLevel = 2});
    server.Route("POST", "/partner/skillUpActiveBuff", testing::FakeResponse::Text(200, R"({"code":1102})"));
    auto* detail = OpenTheDetail(SkillType::ActiveSkill);
    ASSERT_NE(detail, nullptr);
    // The popup's cells are named buffCell_N, apart from the page's activeBuffCell_N and
    // autoBuffCell_N.
    ASSERT_TRUE(TapOnTop("buffCell_0"));
    ASSERT_TRUE(detail->IsBuff());
    const auto before = ShownTexts(detail->gameObject());
    ASSERT_TRUE(TapOnTop("buffUnlockBtn"));
    ASSERT_TRUE(RunUntil([this] { return Bodies("/partner/skillUpActiveBuff").size() == 1; }));
    Settle(1.0, 3);
    EXPECT_EQ(TopName(), "Popup") << "the pipeline's error popup";
    ClosePopups({"Popup"});
    ASSERT_EQ(Detail(), detail);
    EXPECT_EQ(ShownTexts(detail->gameObject()), before);
    EXPECT_TRUE(detail->IsBuff());
    EXPECT_TRUE(Shown(detail->BuffCells()[0]->objectSelect));
    EXPECT_TRUE(Shown(detail->BuffCells()[0]->objectLock));
    EXPECT_TRUE(Pressable(detail->_commandBind.BuffUnlock.Button));
    EXPECT_FALSE(Skills()->Active.Buffs[0].Unlocked);
    ASSERT_TRUE(TapOnTop("_closeBtn"));
    ASSERT_NE(Page(), nullptr);
    // The page still shows the skill level that would unlock the buff; once unlocked, this text
    // would be empty.
    EXPECT_EQ(TextOf(Page()->ActiveBuffCells()[0]->_levelText), "S. Lv 2");
}

// Two taps of the raise before its answer send one request.
TEST_F(PartnerSkillDetailTest, ASecondTapBeforeTheAnswerSendsNothingMore) {
    auto* detail = OpenTheDetail(SkillType::ActiveSkill);
    ASSERT_NE(detail, nullptr);
    auto* button = OnTop("skillEnhanceBtn");
    ASSERT_NE(button, nullptr);
    // Two direct taps with no Settle or RunUntil between them, so the virtual clock does not move
    // on and the second tap comes before the first one's answer.
    ASSERT_TRUE(engine::EventSystem::TryTap(*button));
    engine::EventSystem::TryTap(*button); // refused or ignored: either way nothing more goes
    ASSERT_TRUE(RunUntil([this] { return Bodies("/partner/skillUpActive").size() == 1; }));
    // The wait above already ends at the first request. This gives a second one time to arrive, so
    // that the count below means something.
    Settle(1.0, 3);
    EXPECT_EQ(Bodies("/partner/skillUpActive").size(), 1u);
    EXPECT_EQ(Skills()->Active.Level, 1);
    // One price of 500 taken from 1500, which together with level 1 shows the raise was applied
    // once.
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetConsumeItemCount(6101), 1000);
}

// A locked automatic skill unlocks once the partner reaches its level: the
// unlock sends the first level's row, then the popup explains the unlocked
// skill and the page shows it without its lock.
TEST_F(PartnerSkillDetailTest, TheLockedAutomaticSkillIsUnlockedAtThePartnersLevel) {
    // Partner level 3 is exactly the level the unlock needs. The active skill gets level 1 because
    // the automatic skill has no record here and the list must not be empty.
    Answer({.activeLevel = 1, .autoLevel = 0, .partnerLevel = 3});
    server.Route("POST", "/partner/skillUpAuto",
                 testing::FakeResponse::Text(200, R"({"code":1000,"user_skill":{"index":7,"partner_idx":70001,)"
                                                  R"("skill_type":2,"skill_id":601,"skill_reinforce_lv":1}})"));
    auto* detail = OpenTheDetail(SkillType::AutoSkill);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(TextOf(detail->_explainBind.Level), "Lv -");
    // While the skill is locked, the next ability is that of level 1, the level the unlock gives.
    EXPECT_EQ(TextOf(detail->_explainBind.NextAbility),
              "Every 11 to 19 s: deals 150 damage and causes Slow. Slow: the fish swims slower.");
    ASSERT_TRUE(TapOnTop("skillUnlockBtn"));
    ASSERT_TRUE(RunUntil([this] { return Bodies("/partner/skillUpAuto").size() == 1; }));
    Settle(1.0, 3);
    const json body = Bodies("/partner/skillUpAuto")[0];
    // The row of skill 601 at level 1, just as the active skill 501 sends 5011 for its first
    // level.
    EXPECT_EQ(body.value("skill_idx", 0), 6011);
    EXPECT_EQ(body.value("partner_idx", 0), 70001);
    ASSERT_EQ(Detail(), detail);
    // Unlocking swaps the buttons in the open popup: the raise button takes the place of the
    // unlock button without the popup being opened again.
    EXPECT_TRUE(Shown(detail->_commandBind.SkillEnhance));
    EXPECT_FALSE(Shown(detail->_commandBind.SkillUnlock.Button));
    EXPECT_FALSE(Shown(detail->_skillBind.Skill.LockObject));
    EXPECT_FALSE(Shown(detail->_explainBind.LockExplainObject));
    EXPECT_EQ(TextOf(detail->_skillBind.Skill.LevelText), "Lv 1");
    EXPECT_EQ(TextOf(detail->_explainBind.CurrentLevel), "Lv 1");
    EXPECT_EQ(TextOf(detail->_explainBind.NextLevel), "Lv 2");
    EXPECT_EQ(detail->MaterialCells().size(), 1u) << "the next level's stones";
    ASSERT_TRUE(TapOnTop("_closeBtn"));
    ASSERT_NE(Page(), nullptr);
    EXPECT_FALSE(Shown(Page()->_autoLockObj));
    EXPECT_EQ(TextOf(Page()->_autoLvText), "Lv 1");
}

// A locked automatic skill reads, under its lock, the partner level that
// unlocks it (3 in the bundled table), on the page and on the detail's icon.
TEST_F(PartnerSkillDetailTest, ALockedAutomaticSkillReadsThePartnerLevelThatUnlocksIt) {
    // One level below the needed 3, so the lock and its condition are shown.
    Answer({.activeLevel = 1, .autoLevel = 0, .partnerLevel = 2});
    OpenThePage();
    auto* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Shown(page->_autoLockObj));
    // The condition's level and the skill's own level are separate objects, and only one of them
    // may show at a time.
    EXPECT_TRUE(Shown(page->_autoCondLvObj));
    EXPECT_FALSE(Shown(page->_autoLvObj));
    EXPECT_EQ(TextOf(page->_autoCondLvText), "Lv 3");
    ASSERT_TRUE(TapOnTop("_autoBtn"));
    auto* detail = Detail();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(Shown(detail->_skillBind.Skill.LockObject));
    EXPECT_TRUE(Shown(detail->_skillBind.Skill.CondLevelObj));
    EXPECT_FALSE(Shown(detail->_skillBind.Skill.LevelObj));
    EXPECT_EQ(TextOf(detail->_skillBind.Skill.CondLevelText), "Lv 3");
    EXPECT_EQ(TextOf(detail->_explainBind.LockExplain), "Unlocks with: Quenna Lv 3");
}

// Any kind but the active skill explains the automatic skill; only a popup
// asked for the automatic skill by name raises it.
TEST_F(PartnerSkillDetailTest, AnyOtherKindExplainsTheAutomaticSkill) {
    OpenThePage();
    // The kinds go in as plain integers through the popup's parameters, past the page's buttons,
    // which ask for the active or the automatic skill.
    for (const int kind : {static_cast<int>(SkillType::None), static_cast<int>(SkillType::Passive), 7}) {
        SCOPED_TRACE(kind);
        auto parameters = FlowNavigationHelper::SpawnParam();
        parameters->Set("skill_type", kind);
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_PartnerSkillDetail, parameters);
        Settle(1.0, 3);
        auto* detail = Detail();
        ASSERT_NE(detail, nullptr);
        // SkillType() reads AutoSkill for these kinds as well, so it does not tell whether the
        // popup was asked for the automatic skill by name. The raise depends on that difference,
        // as the next test shows.
        EXPECT_EQ(detail->SkillType(), SkillType::AutoSkill);
        EXPECT_EQ(TextOf(detail->_skillBind.Type), "Automatic skill");
        EXPECT_EQ(TextOf(detail->_explainBind.Name), "Steady Hands");
        EXPECT_EQ(TextOf(detail->_skillBind.Skill.LevelText), "Lv 1");
        // Closes the popup so that the next kind is pushed over the page and not over the previous
        // detail.
        ASSERT_TRUE(TapOnTop("_closeBtn"));
    }
}

// The unlock of the locked automatic skill, pressable at the partner's
// level, sends nothing from a popup asked for another kind of skill.
TEST_F(PartnerSkillDetailTest, AnyOtherKindRaisesNothing) {
    // Partner level 3 makes the unlock pressable, so when nothing is sent the reason is the kind
    // asked for and not a disabled button.
    Answer({.activeLevel = 1, .autoLevel = 0, .partnerLevel = 3});
    OpenThePage();
    for (const int kind : {static_cast<int>(SkillType::None), static_cast<int>(SkillType::Passive), 7}) {
        SCOPED_TRACE(kind);
        auto parameters = FlowNavigationHelper::SpawnParam();
        parameters->Set("skill_type", kind);
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_PartnerSkillDetail, parameters);
        Settle(1.0, 3);
        auto* detail = Detail();
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(TextOf(detail->_explainBind.Name), "Steady Hands");
        ASSERT_TRUE(Pressable(detail->_commandBind.SkillUnlock.Button));
        const auto before = ShownTexts(detail->gameObject());
        ASSERT_TRUE(TapOnTop("skillUnlockBtn"));
        // Both raise paths are checked, because a wrongly chosen kind could also send the request
        // of the active skill.
        EXPECT_TRUE(Bodies("/partner/skillUpAuto").empty());
        EXPECT_TRUE(Bodies("/partner/skillUpActive").empty());
        EXPECT_EQ(Detail(), detail);
        EXPECT_TRUE(Shown(detail->_skillBind.Skill.LockObject)) << "still locked";
        EXPECT_EQ(ShownTexts(detail->gameObject()), before);
        ASSERT_TRUE(TapOnTop("_closeBtn"));
    }
    // Asked for by name, the same button unlocks it.
    ASSERT_TRUE(TapOnTop("_autoBtn"));
    // The counterpart to the loop: same client, same records, same button, and this time a request
    // goes out. It shows that the silence above came from the kind and not from the setup.
    ASSERT_TRUE(TapOnTop("skillUnlockBtn"));
    EXPECT_EQ(Bodies("/partner/skillUpAuto").size(), 1u);
}

// When the raise and the unlock can be pressed, and what the explanation
// lists with them.
struct PressCase {
    // Becomes the end of the test's name, so it must be unique among the cases and use only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    Records records;
    SkillType type;
    bool unlocked;      // the raise button shows, else the unlock button
    bool pressable;     // the button shown can be pressed
    bool highest;       // the highest-level text, no price
    // In the form MaterialTexts gives, colour tags included; empty when no cells are expected, as
    // for a locked skill or one at its highest level.
    std::vector<std::string> materials;
    const char* price;  // "" when no price is shown
    // "" for a locked skill, which has no current level.
    const char* current;
    // At the highest level it repeats the current one: "Lv 5" and "Lv 5".
    const char* next;
};

// Adds the parameter to the fixture above, so the cases use the same helpers for answers and
// opening as the plain tests.
class PartnerSkillDetailPressTest : public PartnerSkillDetailTest,
                                    public ::testing::WithParamInterface<PressCase> {};

// Runs once for each case: sets the records, opens the detail and compares buttons, backgrounds,
// materials, price and levels. For a button that cannot be pressed it also taps it.
TEST_P(PartnerSkillDetailPressTest, TheButtonCanBePressedOnlyWhenEverythingNeededIsThere) {
    const PressCase& c = GetParam();
    Answer(c.records);
    auto* detail = OpenTheDetail(c.type);
    ASSERT_NE(detail, nullptr);
    const auto& command = detail->_commandBind;
    EXPECT_EQ(Shown(command.SkillEnhance), c.unlocked);
    EXPECT_EQ(Shown(command.SkillUnlock.Button), !c.unlocked);
    // The two checks above establish which of the buttons is shown; everything after this works on
    // that one.
    const auto& shownButton = c.unlocked ? command.SkillEnhance : command.SkillUnlock.Button;
    EXPECT_EQ(Pressable(shownButton), c.pressable);
    if (c.unlocked) {
        // The two backgrounds are opposites and follow the button's state, so a mismatch means the
        // look and the behaviour disagree.
        EXPECT_EQ(Shown(command._EnhancePossibleBg), c.pressable);
        EXPECT_EQ(Shown(command._EnhanceImpossibleBg), !c.pressable);
    } else {
        EXPECT_EQ(Shown(command._unLockPossibleBg), c.pressable);
        EXPECT_EQ(Shown(command._unlockImpossibleBg), !c.pressable);
        EXPECT_TRUE(Shown(detail->_explainBind.UnLockTextObj));
        EXPECT_TRUE(Shown(detail->_explainBind.LockExplainObject));
        EXPECT_EQ(TextOf(detail->_explainBind.LockExplain), "Unlocks with: Quenna Lv 3");
        EXPECT_TRUE(Shown(detail->_skillBind.Skill.LockObject));
        EXPECT_EQ(TextOf(detail->_skillBind.Skill.CondLevelText), "Lv 3") << "the level that unlocks it";
    }
    EXPECT_EQ(Shown(detail->_explainBind.MaxLevelTextObj), c.highest);
    EXPECT_EQ(MaterialTexts(*detail), c.materials);
    EXPECT_EQ(Shown(detail->_explainBind.ConsumeObject), std::string(c.price) != "");
    // Without a price only the hidden group is checked; the amount text may hold anything, since
    // it cannot be seen.
    if (std::string(c.price) != "") {
        EXPECT_EQ(TextOf(detail->_explainBind.ConsumeAmount), c.price);
    }
    EXPECT_EQ(TextOf(detail->_explainBind.CurrentLevel), c.current);
    EXPECT_EQ(TextOf(detail->_explainBind.NextLevel), c.next);
    if (c.highest) {
        EXPECT_EQ(TextOf(detail->_explainBind.NextAbility), "The skill is at its highest level.");
    }
    if (!c.pressable) {
        // Counts the requests on all paths, so the tap may not trigger any traffic at all. The
        // result of TryTap is ignored because a refusal and an ignored tap are both fine.
        const auto sent = server.requests().size();
        engine::EventSystem::TryTap(shownButton->gameObject());
        Settle(1.0, 3);
        EXPECT_EQ(server.requests().size(), sent) << "a button that cannot be pressed sends nothing";
    }
}

// Each refused case has one cause. AMaterialShort: 3 stones of 4, though 1500 coins cover the 800.
// TheCoinsShort: 499 of 500, though 3 stones cover the 2. HighestLevel: no level after 5.
// LockedBelowTheLevel: partner level 2 of 3. LockedAtTheLevel has 0 coins and is still pressable,
// which shows that the unlock costs none.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartnerSkillDetailPressTest,
    ::testing::Values(
        PressCase{"Raisable", {}, SkillType::ActiveSkill, true, true, false, {"3/2"}, "500", "Lv 0", "Lv 1"},
        PressCase{"HighestLevel", {.activeLevel = 5}, SkillType::ActiveSkill, true, false, true, {}, "", "Lv 5", "Lv 5"},
        PressCase{"AMaterialShort", {}, SkillType::AutoSkill, true, false, false, {"<color=#ff0000>3</color>/4"},
                  "800", "Lv 1", "Lv 2"},
        PressCase{"TheCoinsShort", {.coin = 499}, SkillType::ActiveSkill, true, false, false, {"3/2"}, "500", "Lv 0",
                  "Lv 1"},
        PressCase{"LockedBelowTheLevel", {.activeLevel = 1, .autoLevel = 0, .partnerLevel = 2}, SkillType::AutoSkill, false, false,
                  false, {}, "", "", "Lv 1"},
        PressCase{"LockedAtTheLevel", {.activeLevel = 1, .autoLevel = 0, .partnerLevel = 3, .coin = 0}, SkillType::AutoSkill, false,
                  true, false, {}, "", "", "Lv 1"}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

// The level texts of the cells and of the explanation: the page's buff cell
// reads the skill level that unlocks it with "S. Lv ", the popup's with
// "Lv "; an unlocked buff's cell reads nothing, its explanation "Lv -".
TEST_F(PartnerSkillDetailTest, TheCellsReadTheLevelsThatUnlockThem) {
    // Skill level 2 with the first buff held gives one unlocked and one locked cell side by side,
    // the second waiting for level 4.
    Answer({.activeLevel = 2, .unlockedBuff = 701});
    auto* detail = OpenTheDetail(SkillType::ActiveSkill);
    ASSERT_NE(detail, nullptr);
    // Looked up directly because the detail is on top here, so the page need not count as visible.
    auto* page = FlowNavigationHelper::GetPopupViewController<PartnerSkillViewController>(ePopupUi::Popup_PartnerSkill);
    ASSERT_NE(page, nullptr);
    const auto pageCells = page->ActiveBuffCells();
    const auto cells = detail->BuffCells();
    ASSERT_EQ(pageCells.size(), 2u);
    ASSERT_EQ(cells.size(), 2u);
    struct Case {
        int index;
        const char* page;
        const char* cell;
        bool locked;
    };
    // Index 0 is the buff held and index 1 the locked one; the expected texts of page and popup
    // differ only in the "S. " prefix.
    for (const Case c : {Case{0, "", "", false}, Case{1, "S. Lv 4", "Lv 4", true}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(TextOf(pageCells[c.index]->_levelText), c.page);
        EXPECT_EQ(TextOf(cells[c.index]->textSkillLevel), c.cell);
        EXPECT_EQ(Shown(cells[c.index]->objectLock), c.locked);
        ASSERT_TRUE(TapOnTop("buffCell_" + std::to_string(c.index)));
        EXPECT_EQ(TextOf(detail->_explainBind.Level), "Lv -");
        // The two cells fail to be pressable for different reasons: the first has its button
        // hidden, the second shows it but the skill is at level 2 of the needed 4.
        EXPECT_EQ(Shown(detail->_commandBind.BuffUnlock.Button), c.locked);
        EXPECT_FALSE(Pressable(detail->_commandBind.BuffUnlock.Button)) << "unlocked, or the skill is below Lv 4";
    }
    ASSERT_TRUE(TapOnTop("skillIconBtn"));
    // Back on the skill, the same label that read "Lv -" for both buffs shows a real level again.
    EXPECT_EQ(TextOf(detail->_explainBind.Level), "Lv 2");
    EXPECT_EQ(TextOf(detail->_skillBind.Skill.LevelText), "Lv 2");
}

} // namespace
