// The partner passive skill popup in the whole client, in-process on the
// virtual clock, against the loopback game server answering from the
// new-player scenario (its partner, bag and coins changed per test where the
// case needs it): opened from the skill page's passive cells, the row and
// the selected skill as the player reads them, the unlock and the level-up
// with what they send and tell the fishing screen's buff list, a refused
// answer, the buttons' states, and the page behind it after the close.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "partners/PartnerViewModel.h"
#include "partners/screens/AllBuffListViewController.h"
#include "partners/skills/PartnerPassiveInfoViewController.h"
#include "partners/skills/PartnerSkillInfoMaterialItemViewController.h"
#include "partners/skills/PartnerSkillCells.h"
#include "partners/skills/PartnerSkillViewController.h"
#include "tests/app/ScenarioClient.h"

namespace {

using nlohmann::json;
using Rivercast::FlowNavigationHelper;
using Rivercast::PartnerPassiveInfoItemViewController;
using Rivercast::PartnerPassiveInfoViewController;
using Rivercast::PartnerSkillViewController;
using Rivercast::ePopupUi;

// Parses the scenario file anew on each call and returns the answer by value, so a test can edit
// its copy without changing what another call gets. A path the scenario lacks yields a null json,
// not an exception.
json ScenarioAnswer(const std::string& path) {
    std::ifstream in(app_test::NewPlayerScenario());
    return json::parse(in)["routes"][path]["answer"];
}

// What the player's account holds for a case: the selected partner's level,
// the first passive skill's level (0: locked), the Polished Shells (the
// passive's material) and the coins.
struct Holdings {
    // Cases use designated initializers and name only what matters to them; the rest keeps these
    // defaults. {.firstPassiveLevel = 1, .shells = 2, .coins = 600} therefore leaves the partner
    // at level 1.
    int partnerLevel = 1;
    int firstPassiveLevel = 0;
    int shells = 0;
    int coins = 1500;
};

// One skill entry in the shape shared by the login's user_skill list and the skillUpPassive
// answer. The index is derived from the skill, so 301 gives 351 and two skills never share one.
json UserSkill(int skillId, int level) {
    return {{"index", 50 + skillId}, {"user_idx", 0},      {"partner_idx", 70001},
            {"skill_type", 0},       {"skill_id", skillId}, {"skill_reinforce_lv", level}};
}

// Each test sets its server routes first, with Hold and AnswerFirstPassiveAt, and only then calls
// OpenFromThePage, because the client reads its holdings while it enters the lobby. Tests that
// skip Hold play the scenario's player as recorded.
class PartnerPassivePopupTest : public app_test::ScenarioClientTest {
protected:
    PartnerPassivePopupTest() : ScenarioClientTest(app_test::NewPlayerScenario(), "rc-passive-popup") {}
    // The subscription's handler counts through `this`, so it is ended before the fixture's
    // members and its base are destroyed.
    ~PartnerPassivePopupTest() override { buffs_.Dispose(); }

    // The login's answers for the holdings.
    void Hold(const Holdings& h) {
        json partners = ScenarioAnswer("/partner/partnerinfoAll");
        partners["partner_status"][0]["level"] = h.partnerLevel;
        // A locked skill is told by the absence of its entry; level 0 adds nothing to the list
        // instead of adding an entry with level 0.
        if (h.firstPassiveLevel > 0) partners["user_skill"].push_back(UserSkill(301, h.firstPassiveLevel));
        server.Route("POST", "/partner/partnerinfoAll", testing::FakeResponse::Text(200, partners.dump()));
        json lobby = ScenarioAnswer("/lobby");
        lobby["player"]["coin"] = h.coins;
        // No shells means no item row at all. Otherwise they are one stack of type 9, index 9002,
        // the same pair the level-up test asks the view model for.
        if (h.shells > 0)
            lobby["items"].push_back({{"idx", 90}, {"item_type", 9}, {"item_idx", 9002}, {"is_equip", false},
                                      {"reinforce", 0}, {"durability", 0}, {"count", h.shells}, {"tier", 1}});
        server.Route("POST", "/lobby", testing::FakeResponse::Text(200, lobby.dump()));
    }
    // The server's answer to an unlock or level-up of the first passive.
    void AnswerFirstPassiveAt(int level, int coins) {
        // The server computes no price here: the caller passes the coins left afterwards, so 600
        // coins less a price of 600 is AnswerFirstPassiveAt(2, 0). The answer carries the skill
        // and the player but no items.
        json player = ScenarioAnswer("/lobby")["player"];
        player["coin"] = coins;
        const json answer = {{"code", 1000}, {"user_skill", UserSkill(301, level)}, {"player", player}};
        server.Route("POST", "/partner/skillUpPassive", testing::FakeResponse::Text(200, answer.dump()));
    }

    // Null covers both a controller that does not exist and one whose screen is not visible, so
    // the tests can use it to tell open from closed. Popup() follows the same rule.
    static PartnerSkillViewController* Page() {
        auto* page = FlowNavigationHelper::GetPopupViewController<PartnerSkillViewController>(ePopupUi::Popup_PartnerSkill);
        return page && page->IsVisible ? page : nullptr;
    }
    static PartnerPassiveInfoViewController* Popup() {
        auto* popup = FlowNavigationHelper::GetPopupViewController<PartnerPassiveInfoViewController>(
            ePopupUi::Popup_PartnerPassiveInfo);
        return popup && popup->IsVisible ? popup : nullptr;
    }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }
    // Asks for activeInHierarchy, so a widget under a hidden parent counts as hidden even if it is
    // active itself.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject().activeInHierarchy(); }
    // False for a hidden button as well as for a visible one that is disabled; tests that must
    // tell the two apart check Shown too.
    static bool On(const engine::Ref<engine::Button>& b) { return Shown(b) && b->interactable(); }
    // The material cells' count texts, in order.
    static std::vector<std::string> Materials() {
        // Needs the popup on screen, since Popup() is used without a null check. An empty result
        // means that no material is listed.
        std::vector<std::string> texts;
        for (auto* go : Popup()->MaterialCells())
            if (auto* cell = go->GetComponent<Rivercast::PartnerSkillInfoMaterialItemViewController>())
                texts.push_back(TextOf(cell->_materialText));
        return texts;
    }

    // A finger's tap on `child` inside `parent` of the top screen, then the
    // client settles (an answer asked for is in).
    bool TapIn(const std::string& parent, const std::string& child) {
        // The parent is found first because child names repeat: passiveCell_0 and passiveCell_1
        // each have an _infoBtn, and a search by child name alone could not choose between them.
        engine::GameObject* cell = OnTop(parent);
        engine::GameObject* go = cell ? engine::FindChild(*cell, child) : nullptr;
        if (!go) {
            ADD_FAILURE() << child << " is not in " << parent;
            return false;
        }
        // TryTap also tells what lies over the target, so a covered button fails the test with the
        // name of its cover instead of passing as a tap without effect.
        const auto result = engine::EventSystem::TryTap(*go);
        if (result.kind != engine::EventSystem::TapResult::Kind::Tapped) {
            ADD_FAILURE() << parent << "/" << child << " did not take the tap (covered by " << result.coveredBy << ")";
            return false;
        }
        Settle(1.0, 3);
        return true;
    }
    int Requests(const std::string& path) const {
        int n = 0;
        for (const auto& r : server.requests()) n += r.path == path ? 1 : 0;
        return n;
    }
    // Later requests overwrite earlier ones, which leaves the newest body. With no request to the
    // path the result is a null json, which equals none of the expected objects.
    json LastBody(const std::string& path) const {
        json body;
        for (const auto& r : server.requests())
            if (r.path == path) body = json::parse(r.body);
        return body;
    }

    // The lobby's partner button (its content tutorial closed), the
    // figure's tap area, its skill button, then the page's passive cell.
    void OpenFromThePage(int cell) {
        EnterLobby();
        ASSERT_TRUE(TapOnTop("_partnerButton"));
        ClosePopups({"Popup_ContentsTutorial"});
        ASSERT_TRUE(TapOnTop("_partnerClickBtn"));
        ASSERT_TRUE(TapOnTop("_skillBtn"));
        ASSERT_NE(Page(), nullptr);
        // Counting starts with the page already open, so notices sent while entering the lobby are
        // left out, while one sent by opening the popup would be counted.
        buffs_ = engine::MessageBroker::Default()
                     .Receive<Rivercast::AllBuffListViewController::ChangePartnerBuff>()
                     .Subscribe([this](const auto&) { ++buffChanges; });
        ASSERT_TRUE(TapIn("passiveCell_" + std::to_string(cell), "_infoBtn"));
        ASSERT_EQ(TopName(), "Popup_PartnerPassiveInfo");
        ASSERT_NE(Popup(), nullptr);
    }

    // Runs on for the whole test; nothing sets it back to 0, so a later check also covers all that
    // happened before it.
    int buffChanges = 0;
    engine::Disposable buffs_;
};

// Without Hold the partner stands at level 1, three below the level 4 that both passives ask for,
// so the whole row is locked.
TEST_F(PartnerPassivePopupTest, TheFirstCellOfThePageOpensTheRowAndExplainsALockedSkill) {
    OpenFromThePage(0);
    auto* popup = Popup();
    EXPECT_EQ(popup->SelectArrayIndex(), 0);
    // Both page tests fit (index + 1) / count: the first of two cells gives 1/2 = 0.5, the second
    // 2/2 = 1.0.
    EXPECT_FLOAT_EQ(popup->_passiveScrollRect->horizontalNormalizedPosition(), 0.5f) << "the first of two";

    const auto cells = popup->PassiveCells();
    ASSERT_EQ(cells.size(), 2u);
    for (auto* cell : cells) {
        EXPECT_FALSE(Shown(cell->_lvObj));
        EXPECT_EQ(TextOf(cell->_condLvText), "Lv 4") << "the partner level a locked skill needs";
        EXPECT_TRUE(Shown(cell->objectLock));
    }
    EXPECT_EQ(cells[0]->imageSkillThumbnail->sprite, "Partner_Passive_301");
    EXPECT_TRUE(Shown(cells[0]->objectSelect));
    EXPECT_FALSE(Shown(cells[1]->objectSelect));

    EXPECT_EQ(popup->_skillImg->sprite, "Partner_Passive_301");
    EXPECT_EQ(TextOf(popup->_SkillNameText), "Keen Strike");
    EXPECT_EQ(TextOf(popup->_SkillDescription), "Every cast strikes harder.");
    EXPECT_EQ(TextOf(popup->_skillLevelText), "Lv -");
    // A locked skill swaps the level-up view for the unlock view and hides the price, as an unlock
    // asks for a partner level and no coins.
    EXPECT_TRUE(Shown(popup->_unLockViewOjb));
    EXPECT_FALSE(Shown(popup->_skillUpViewObj));
    EXPECT_FALSE(Shown(popup->_priceObj));
    EXPECT_EQ(TextOf(popup->_UnlockConditionText), "Unlocks with: Quenna Lv 4");
    EXPECT_EQ(TextOf(popup->_UnlockConditionGuideText), "Unlock it to add its effect.");
    // For a locked skill the next level is the first one, so the text comes from level 1 although
    // the skill has no current level.
    EXPECT_EQ(TextOf(popup->_unlockNextLevelText), "Lv 1");
    EXPECT_EQ(TextOf(popup->_unlockNextAbillityText), "Attack +10");
    EXPECT_FALSE(On(popup->_unlockBtn)) << "Quenna is at level 1";
    EXPECT_TRUE(Shown(popup->_unlockImpossibleBg));
    EXPECT_FALSE(Shown(popup->_unLockPossibleBg));

    // Another cell: it is explained and framed, the first loses its frame;
    // the same cell again keeps its frame.
    ASSERT_TRUE(TapIn("passiveInfoCell_1", "buttonSkillInfo_1"));
    EXPECT_EQ(popup->SelectArrayIndex(), 1);
    // The cell pointers were read before the tap, so these checks also rely on a selection keeping
    // the row's cells and only moving the frame.
    EXPECT_FALSE(Shown(cells[0]->objectSelect));
    EXPECT_TRUE(Shown(cells[1]->objectSelect));
    EXPECT_EQ(TextOf(popup->_SkillNameText), "Lucky Water");
    EXPECT_EQ(popup->_skillImg->sprite, "Partner_Passive_302");
    ASSERT_TRUE(TapIn("passiveInfoCell_1", "buttonSkillInfo_1"));
    EXPECT_TRUE(Shown(cells[1]->objectSelect));
    // Choosing a cell is local to the popup; only the unlock and level-up buttons send this
    // request.
    EXPECT_EQ(Requests("/partner/skillUpPassive"), 0);

    ASSERT_TRUE(TapOnTop("_closeBtn"));
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(TopName(), "Popup_PartnerSkill");
}

TEST_F(PartnerPassivePopupTest, TheSecondCellOfThePageScrollsTheRowToItsEnd) {
    OpenFromThePage(1);
    EXPECT_EQ(Popup()->SelectArrayIndex(), 1);
    EXPECT_FLOAT_EQ(Popup()->_passiveScrollRect->horizontalNormalizedPosition(), 1.0f);
    EXPECT_EQ(TextOf(Popup()->_SkillNameText), "Lucky Water");
    EXPECT_TRUE(Shown(Popup()->PassiveCells()[1]->objectSelect));
    EXPECT_FALSE(Shown(Popup()->PassiveCells()[0]->objectSelect));
    // The back key closes it as its close button does.
    FlowNavigationHelper::BackKey();
    // The back key is called directly and not through a tap helper, so the client gets its time
    // here before the screens are read.
    Settle(1.0, 3);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(TopName(), "Popup_PartnerSkill");
}

TEST_F(PartnerPassivePopupTest, AnUnlockAtThePartnersLevelSendsTheNextRowAndTellsTheBuffListOnce) {
    // Coins and shells are zero on purpose: the unlock must depend on the partner's level alone,
    // here exactly the 4 it needs.
    Hold({.partnerLevel = 4, .firstPassiveLevel = 0, .shells = 0, .coins = 0});
    AnswerFirstPassiveAt(1, 0);
    OpenFromThePage(0);
    auto* popup = Popup();
    ASSERT_TRUE(On(popup->_unlockBtn)) << "the level is enough; nothing else is held";
    EXPECT_TRUE(Shown(popup->_unLockPossibleBg));

    ASSERT_TRUE(TapOnTop("_unlockBtn"));
    ASSERT_EQ(Requests("/partner/skillUpPassive"), 1);
    // The request names the row of the level to be reached, not the current one: skill 301 while
    // locked asks for 3011, and at level 1 it asks for 3012.
    EXPECT_EQ(LastBody("/partner/skillUpPassive"), (json{{"skill_idx", 3011}, {"partner_idx", 70001}}));
    // An unlock adds a new effect to the buff list and is announced once; the level-up test
    // expects no such notice.
    EXPECT_EQ(buffChanges, 1);
    ASSERT_EQ(Popup(), popup) << "the popup stays open";
    // Read again after the answer, so the checks do not depend on the row keeping its old cells
    // through an unlock.
    auto* cell = popup->PassiveCells()[0];
    EXPECT_TRUE(Shown(cell->_lvObj));
    EXPECT_EQ(TextOf(cell->_lvText), "Lv 1");
    EXPECT_FALSE(Shown(cell->objectLock));
    EXPECT_TRUE(Shown(cell->objectSelect)) << "reselected";
    EXPECT_FALSE(Shown(popup->_unLockViewOjb));
    EXPECT_TRUE(Shown(popup->_skillUpViewObj));
    EXPECT_EQ(TextOf(popup->_skillLevelText), "Lv 1");
    EXPECT_EQ(TextOf(popup->_currentLevelText), "Lv 1");
    EXPECT_EQ(TextOf(popup->_currentAbillityText), "Attack +10");
    EXPECT_EQ(TextOf(popup->_nextLevelText), "Lv 2");
    EXPECT_EQ(TextOf(popup->_nextAbillityText), "Attack +20");
    EXPECT_TRUE(Shown(popup->_priceObj));
    EXPECT_EQ(TextOf(popup->_skillUpNeedCostText), "600");
    EXPECT_EQ(popup->_costImg->sprite, "Item_6101");
    EXPECT_FALSE(On(popup->_SkillupBtn)) << "no shell, no coin";

    ASSERT_TRUE(TapOnTop("_closeBtn"));
    ASSERT_NE(Page(), nullptr);
    auto* pageCell = Page()->PassiveCells()[0];
    EXPECT_EQ(TextOf(pageCell->_lvText), "Lv 1") << "the page shows the new level without reopening";
    EXPECT_FALSE(Shown(pageCell->_lockObj));
    // Still 1 after the close: neither closing the popup nor refreshing the page behind it
    // announces the buff a second time.
    EXPECT_EQ(buffChanges, 1);
}

TEST_F(PartnerPassivePopupTest, ALevelUpSendsTheNextRowSpendsTheShellsAndTellsNoBuffList) {
    // Exactly the price of level 2, two shells and 600 coins, so both run out and the button must
    // turn off for level 3, which costs three shells and 900 coins.
    Hold({.partnerLevel = 1, .firstPassiveLevel = 1, .shells = 2, .coins = 600});
    AnswerFirstPassiveAt(2, 0);
    OpenFromThePage(0);
    auto* popup = Popup();
    ASSERT_TRUE(On(popup->_SkillupBtn));
    EXPECT_TRUE(Shown(popup->_SkillupBg));
    EXPECT_FALSE(Shown(popup->_SkillimpossibleBg));
    EXPECT_EQ(Materials(), std::vector<std::string>{"2/2"}) << "two Polished Shells held of two";

    ASSERT_TRUE(TapOnTop("_SkillupBtn"));
    ASSERT_EQ(Requests("/partner/skillUpPassive"), 1);
    EXPECT_EQ(LastBody("/partner/skillUpPassive"), (json{{"skill_idx", 3012}, {"partner_idx", 70001}}));
    EXPECT_EQ(buffChanges, 0);
    EXPECT_EQ(TextOf(popup->PassiveCells()[0]->_lvText), "Lv 2");
    EXPECT_EQ(TextOf(popup->_currentAbillityText), "Attack +20");
    EXPECT_EQ(TextOf(popup->_nextLevelText), "Lv 3");
    EXPECT_EQ(TextOf(popup->_skillUpNeedCostText), "900");
    // The answer lists no items, so the client itself has to take the shells from its bag: 2 held
    // less 2 spent is 0.
    EXPECT_EQ(Rivercast::GameIoc::PartnerViewModel()->GetCurrentNumnberOfMaterials(9002, 9), 0) << "both shells spent";
    EXPECT_FALSE(On(popup->_SkillupBtn)) << "the next level needs three shells";
    // Only the held count turns red when it falls short; the needed count after the slash keeps
    // its colour.
    EXPECT_EQ(Materials(), std::vector<std::string>{"<color=#ff0000>0</color>/3"});
    EXPECT_TRUE(Shown(popup->_SkillimpossibleBg));

    ASSERT_TRUE(TapOnTop("_closeBtn"));
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(TextOf(Page()->PassiveCells()[0]->_lvText), "Lv 2");
}

TEST_F(PartnerPassivePopupTest, ASecondTapBeforeTheAnswerSendsNothingMore) {
    Hold({.partnerLevel = 1, .firstPassiveLevel = 1, .shells = 2, .coins = 600});
    AnswerFirstPassiveAt(2, 0);
    OpenFromThePage(0);
    engine::GameObject* button = OnTop("_SkillupBtn");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(engine::EventSystem::Tap(*button));
    // Sent to the same button with no settling in between, so the first answer is not yet handled.
    // Its result is left unchecked, because only the number of requests matters.
    engine::EventSystem::Tap(*button);
    Settle(1.0, 3);
    EXPECT_EQ(Requests("/partner/skillUpPassive"), 1);
    EXPECT_EQ(TextOf(Popup()->_skillLevelText), "Lv 2");
}

TEST_F(PartnerPassivePopupTest, ARefusedAnswerChangesNoScreen) {
    Hold({.partnerLevel = 4});
    // The refusal is in the body's code while the HTTP status stays 200, so the client has to read
    // the answer to notice it.
    server.Route("POST", "/partner/skillUpPassive", testing::FakeResponse::Text(200, R"({"code":9001})"));
    OpenFromThePage(0);
    auto* popup = Popup();
    ASSERT_TRUE(On(popup->_unlockBtn));
    ASSERT_TRUE(TapOnTop("_unlockBtn"));
    ASSERT_EQ(Requests("/partner/skillUpPassive"), 1);
    EXPECT_EQ(TopName(), "Popup") << "the request pipeline's error popup";
    // The error popup lies on top and would take the place of the passive popup in TapOnTop, so it
    // is closed before the popup below is used again.
    ClosePopups({"Popup"});
    ASSERT_EQ(Popup(), popup);
    EXPECT_EQ(buffChanges, 0);
    EXPECT_TRUE(Shown(popup->_unLockViewOjb));
    EXPECT_EQ(TextOf(popup->_skillLevelText), "Lv -");
    EXPECT_EQ(TextOf(popup->PassiveCells()[0]->_condLvText), "Lv 4");
    EXPECT_TRUE(Shown(popup->PassiveCells()[0]->objectLock));
    EXPECT_TRUE(On(popup->_unlockBtn)) << "it can be tried again";
    // The model is checked as well as the screen: a level raised there too early would show up the
    // next time a view is filled.
    EXPECT_EQ(Rivercast::GameIoc::PartnerViewModel()->GetPartnerSkill()->Passive[0].Level, 0);
    ASSERT_TRUE(TapOnTop("_closeBtn"));
    ASSERT_NE(Page(), nullptr);
    EXPECT_TRUE(Shown(Page()->PassiveCells()[0]->_lockObj));
}

TEST_F(PartnerPassivePopupTest, TheButtonsFollowTheLevelsTheMaterialsAndTheCoins) {
    using Texts = std::vector<std::string>;
    // `on` speaks of whichever button the state shows, the unlock button if `locked` and the
    // level-up button otherwise; `max` is only looked at for an unlocked skill.
    struct Case {
        const char* what;
        Holdings holdings;
        bool locked, max, on;
        Texts materials;
    };
    // The cases stand on both sides of each limit: two shells against one, 600 coins against 599,
    // partner level 4 against 3. The plentiful 9 shells and 9000 coins show that the highest level
    // or a lock turns the button off by itself.
    const Case cases[]{
        {"at the highest level", {.firstPassiveLevel = 3, .shells = 9, .coins = 9000}, false, true, false, {}},
        {"all held", {.firstPassiveLevel = 1, .shells = 2, .coins = 600}, false, false, true, {"2/2"}},
        {"a shell short", {.firstPassiveLevel = 1, .shells = 1, .coins = 600}, false, false, false,
         {"<color=#ff0000>1</color>/2"}},
        {"a coin short", {.firstPassiveLevel = 1, .shells = 2, .coins = 599}, false, false, false, {"2/2"}},
        {"locked, the partner a level below", {.partnerLevel = 3, .shells = 9, .coins = 9000}, true, false, false, {}},
        {"locked, the partner at the level", {.partnerLevel = 4, .shells = 0, .coins = 0}, true, false, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Hold(c.holdings);
        OpenFromThePage(0);
        auto* popup = Popup();
        // A failed ASSERT inside OpenFromThePage only leaves that helper and the loop body goes
        // on, so the popup is checked here before it is used.
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Shown(popup->_unLockViewOjb), c.locked);
        EXPECT_EQ(Shown(popup->_skillUpViewObj), !c.locked);
        if (c.locked) {
            EXPECT_EQ(On(popup->_unlockBtn), c.on);
            EXPECT_EQ(Shown(popup->_unLockPossibleBg), c.on);
            EXPECT_EQ(Shown(popup->_unlockImpossibleBg), !c.on);
        } else {
            EXPECT_EQ(Shown(popup->_maxGuideObj), c.max);
            EXPECT_EQ(Shown(popup->_SkillupBtn), !c.max);
            EXPECT_EQ(Shown(popup->_priceObj), !c.max);
            // At the highest level the button is hidden, and On then gives the expected false. Its
            // background is compared only below that level.
            EXPECT_EQ(On(popup->_SkillupBtn), c.on);
            if (!c.max) {
                EXPECT_EQ(Shown(popup->_SkillupBg), c.on);
            }
        }
        if (c.max) {
            EXPECT_EQ(TextOf(popup->_nextAbillityText), "The skill is at its highest level.");
            EXPECT_EQ(TextOf(popup->_nextLevelText), "Lv 3") << "the current level again";
            EXPECT_EQ(TextOf(popup->_currentAbillityText), "Attack +30");
        }
        EXPECT_EQ(Materials(), c.materials) << "an unlock and the highest level list none";
        EXPECT_EQ(Requests("/partner/skillUpPassive"), 0);
        // Every case runs a client of its own within one test: the preferences are closed, the
        // statics reset and the subscription dropped, so the next OpenFromThePage enters the lobby
        // with the next holdings and subscribes anew.
        engine::PlayerPrefs::Close();
        engine::Statics::ResetAll();
        buffs_.Dispose();
    }
}

TEST_F(PartnerPassivePopupTest, ALevelWithoutItsRowIsShownWithoutAbilitiesAndLogged) {
    // The skill's highest level is 3, so level 7 has no row, and neither has the level 8 that
    // would follow it.
    Hold({.firstPassiveLevel = 7});
    OpenFromThePage(0);
    auto* popup = Popup();
    EXPECT_EQ(TextOf(popup->PassiveCells()[0]->_lvText), "Lv 7");
    EXPECT_EQ(TextOf(popup->_skillLevelText), "Lv 7");
    EXPECT_EQ(TextOf(popup->_currentAbillityText), "");
    EXPECT_TRUE(Shown(popup->_maxGuideObj)) << "no row above it either";
    EXPECT_FALSE(Shown(popup->_SkillupBtn));
    bool logged = false;
    // One message naming the skill is enough; other logged errors neither help nor fail the test.
    for (const auto& e : errors) logged = logged || e.find("passive skill 301") != std::string::npos;
    EXPECT_TRUE(logged);
}

} // namespace
