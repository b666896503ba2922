// Goods change hands once on the partner screens, in the whole client
// against the loopback game server: an unlock takes nothing its popup did not
// list, a new partner's answer leaves the cheers of the partners held as they
// were, and, with the server's answer held back, a second tap in the same or
// the next frame, or the back key and the way back to the button, never
// spends, grants or takes twice, and opens nothing over another screen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "framework/QX_Define.h"
#include "framework/QX_Enum.h"
#include "framework/QX_Time.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "items/InventoryViewModel.h"
#include "partners/PartnerFishingViewModel.h"
#include "partners/PartnerViewModel.h"
#include "partners/fishing/PartnerFishingViewController.h"
#include "player/PlayerViewModel.h"
#include "tests/app/OpenPopups.h"
#include "tests/app/ScenarioClient.h"
#include "tests/app/SlowAnswerFingers.h"

namespace {

using nlohmann::json;
using Rivercast::FlowNavigationHelper;
using app_test::Finger;
using app_test::NameOf;
using app_test::SlowAnswerFingers;

std::filesystem::path Scenario(const char* name) { return app_test::SourceRoot() / "testing" / "scenarios" / name; }

// A scenario's answer of `path`: the first of a sequence, or the one for
// `key` of an answer chosen by a request key.
json ScenarioAnswer(const char* scenario, const std::string& path, const std::string& key = "") {
    // Reads and parses the scenario file again on each call, so a caller may change the returned
    // copy freely without affecting another row or test.
    std::ifstream in(Scenario(scenario));
    // A path the scenario lacks yields null here and null again for its "answer"; erasing "code"
    // from null then throws, so a misspelt path stops the test instead of serving an empty answer.
    json route = json::parse(in)["routes"][path];
    if (route.is_array()) route = route[0];
    if (!key.empty()) route = route["answers"][key];
    json answer = route["answer"];
    // The result code is dropped, so a caller that builds a raw response from this, as Hold does,
    // has to put its own "code" back in.
    answer.erase("code");
    return answer;
}

constexpr int kMaterialKind = static_cast<int>(Skerry::QX_Enum::eItemType::Material);
constexpr int kRiverStone = 9001;    // the active and automatic skills' and the cheers' material
constexpr int kPolishedShell = 9002; // the first passive's material

// Without an inventory the count is -1, not 0, so a check that expects an empty holding fails
// instead of passing by accident.
int Held(int item, int kind = kMaterialKind) {
    const auto inventory = Rivercast::GameIoc::InventoryViewModel();
    return inventory ? inventory->GetItemCount(item, kind) : -1;
}

// One entry of "user_skill" as the server sends it, for partner 70001. Type 2 goes with the
// answers of skillUpAuto and type 0 with those of skillUpPassive; a skill without an entry counts
// as locked in these tests.
json Skill(int type, int skillId, int level) {
    return {{"index", 40 + skillId % 100}, {"user_idx", 0},       {"partner_idx", 70001},
            {"skill_type", type},          {"skill_id", skillId}, {"skill_reinforce_lv", level}};
}

// ================================================================ the room

// The new player of the bundled scenario: Quenna with her skills, cheers and
// two fish bowls, three River Stones in the bag.
class PartnerGoodsTest : public SlowAnswerFingers {
protected:
    PartnerGoodsTest() : SlowAnswerFingers(Scenario("new-player.json"), "rc-goods-partners") {}

    // Quenna's level and skill records, and the Polished Shells held.
    void Hold(int partnerLevel, const json& skills, int shells) {
        // Starts from the scenario's own answers and changes just what the test needs, so the rest
        // of the player stays as bundled. Call it before EnterRoom: the routes have to stand when
        // the client goes through the lobby.
        json partners = ScenarioAnswer("new-player.json", "/partner/partnerinfoAll");
        // server.Route sends the body exactly as given, and ScenarioAnswer took the code out, so
        // it is set again here and in the lobby answer below.
        partners["code"] = 1000;
        partners["partner_status"][0]["level"] = partnerLevel;
        // Replaces the whole list instead of adding to it: a skill the caller leaves out is
        // locked, which is how the unlock tests get their locked skill.
        partners["user_skill"] = skills;
        server.Route("POST", "/partner/partnerinfoAll", testing::FakeResponse::Text(200, partners.dump()));
        json lobby = ScenarioAnswer("new-player.json", "/lobby");
        lobby["code"] = 1000;
        // With zero shells no row is added at all, rather than a row whose count is 0. The River
        // Stones come from the scenario's own items and are left alone.
        if (shells > 0)
            lobby["items"].push_back({{"idx", 90}, {"item_type", 9}, {"item_idx", kPolishedShell}, {"is_equip", false},
                                      {"reinforce", 0}, {"durability", 0}, {"count", shells}, {"tier", 1}});
        server.Route("POST", "/lobby", testing::FakeResponse::Text(200, lobby.dump()));
    }
    // The lobby's partner button (its content tutorial closed): the room.
    void EnterRoom() {
        // Goes through the lobby itself, so a test calls this instead of EnterLobby, and sets up
        // its answers beforehand.
        EnterLobby();
        ASSERT_TRUE(TapOnTop("_partnerButton"));
        ClosePopups({"Popup_ContentsTutorial"});
        ASSERT_EQ(TopName(), "Partner_Ui");
    }
    // The figure's tap area, then one of its option buttons.
    void FromTheFigure(const std::string& button, const std::string& opens) {
        // Expects the room on top. The option buttons belong to the figure and come out after its
        // tap, so the two taps cannot be swapped.
        ASSERT_TRUE(TapOnTop("_partnerClickBtn"));
        pump->Seconds(0.5); // the option buttons grow in
        ASSERT_TRUE(TapOnTop(button));
        ASSERT_EQ(TopName(), opens);
    }
    static std::shared_ptr<PartnerSkillDesc> Skills() { return Rivercast::GameIoc::PartnerViewModel()->GetPartnerSkill(); }
    // Searches the view model's current list at each call instead of keeping a pointer, so a check
    // made after an answer reads the present record whether the answer updated or replaced it. An
    // id not in the list gives null.
    static std::shared_ptr<PartnerCheerDesc> Cheer(int id) {
        for (const auto& cheer : Rivercast::GameIoc::PartnerViewModel()->Cheers())
            if (cheer->CheerId == id) return cheer;
        return nullptr;
    }
    // Looked up anew for each check, like Cheer; null when the player has no bowl of that id.
    static std::shared_ptr<PartnerFishBowlDesc> Bowl(int id) {
        for (const auto& bowl : Rivercast::GameIoc::PartnerViewModel()->GetFishBowls())
            if (bowl->FishBowlId == id) return bowl;
        return nullptr;
    }
};

// ---------------------------------------------------------------- unlocks

// A locked automatic skill's popup lists no material and no price: the
// unlock leaves the River Stones in the bag; the next level then lists them.
TEST_F(PartnerGoodsTest, UnlockingTheAutomaticSkillTakesNoStones) {
    // One skill entry of type 1 and none of type 2, so the automatic skill starts locked. No
    // shells are added; the three stones are the scenario's.
    Hold(3, json::array({Skill(1, 501, 1)}), 0);
    // The answer holds the new skill record and no item counts, so if the stones drop after the
    // unlock, the client itself took them.
    Answer("/partner/skillUpAuto", {{"user_skill", Skill(2, 601, 1)}});
    EnterRoom();
    FromTheFigure("_skillBtn", "Popup_PartnerSkill");
    ASSERT_TRUE(TapOnTop("_autoBtn"));
    ASSERT_EQ(TopName(), "Popup_PartnerSkillDetail");
    // Pins the count before the tap; without it the same figure after the unlock would prove
    // nothing.
    ASSERT_EQ(Held(kRiverStone), 3);
    EXPECT_FALSE(app_test::ShownOnScreen("Popup_PartnerSkillDetail", "materialCell_0")) << "the unlock lists no material";
    ASSERT_TRUE(TapOnTop("skillUnlockBtn"));
    ASSERT_EQ(Sent("/partner/skillUpAuto"), 1u);
    EXPECT_EQ(Held(kRiverStone), 3) << "the unlock took what it never listed";
    // Held over needed: the three untouched stones against the four of level 2. Three is too few,
    // hence the red tag around the held count. The same text shows that the popup moved on from
    // the unlock to the next level.
    EXPECT_EQ(app_test::TextOnScreen("Popup_PartnerSkillDetail", "materialCell_0/_materialText"), "<color=#ff0000>3</color>/4")
        << "the second level lists four stones, three held";
}

// A locked passive skill's popup lists no material: the unlock leaves the
// Polished Shell in the bag.
TEST_F(PartnerGoodsTest, UnlockingAPassiveSkillTakesNoShells) {
    // The automatic skill is held and no entry of type 0 exists, so the first passive cell is
    // locked. The one shell is there so that a wrong charge would show as 0.
    Hold(4, json::array({Skill(2, 601, 1)}), 1);
    Answer("/partner/skillUpPassive", {{"user_skill", Skill(0, 301, 1)}});
    EnterRoom();
    FromTheFigure("_skillBtn", "Popup_PartnerSkill");
    ASSERT_TRUE(TapIn("passiveCell_0", "_infoBtn"));
    ASSERT_EQ(TopName(), "Popup_PartnerPassiveInfo");
    ASSERT_EQ(Held(kPolishedShell), 1);
    ASSERT_TRUE(TapOnTop("_unlockBtn"));
    ASSERT_EQ(Sent("/partner/skillUpPassive"), 1u);
    // The level read from the popup proves that the unlock's answer was applied, so the unchanged
    // shell count below is not merely the sign of a tap that did nothing.
    EXPECT_EQ(app_test::TextOnScreen("Popup_PartnerPassiveInfo", "_skillLevelText"), "Lv 1");
    EXPECT_EQ(Held(kPolishedShell), 1) << "the unlock took what it never listed";
}

// The Letter from Maren used from the bag: her answer holds her own records
// only, and Quenna's cheers (Fighting Cheer and Hand Heart at level 1) read
// as before on her cheer page.
TEST_F(PartnerGoodsTest, ANewPartnerLeavesTheCheersOfThePartnersHeld) {
    // No answer is set up here: the scenario's own reply to "/partner/add" is what has to leave
    // the other partner's cheers alone.
    EnterRoom();
    ASSERT_TRUE(TapOnTop("_inventoryBtn"));
    ASSERT_EQ(TopName(), "Popup_PartnerInventory");
    ASSERT_TRUE(TapOnTop("_etcBtn"));
    ASSERT_TRUE(TapIn("item_7202", "_giftOrUseBtn"));
    // Confirms the use of the letter and sends the request. The button of the same name tapped
    // further down belongs to the result.
    ASSERT_TRUE(TapOnTop("_okBtn"));
    ASSERT_EQ(Sent("/partner/add"), 1u);
    // The new partner has to be in the view model before the cheers are read; otherwise they would
    // be unchanged just because no answer had been applied.
    ASSERT_TRUE(Rivercast::GameIoc::PartnerViewModel()->IshavePartnerCheck(70003));
    ASSERT_TRUE(TapOnTop("_okBtn")); // the result
    // Closes the bag, because FromTheFigure starts from a tap in the room itself.
    ASSERT_TRUE(TapOnTop("_closeBtn"));
    ASSERT_EQ(TopName(), "Partner_Ui");

    FromTheFigure("_cheerBtn", "Popup_PartnerCheer");
    EXPECT_EQ(app_test::TextOnScreen("Popup_PartnerCheer", "cheer_1/_levelText"), "Lv 1");
    EXPECT_EQ(app_test::TextOnScreen("Popup_PartnerCheer", "cheer_4/_levelText"), "Lv 1");
    // A cheer without a level reads "Lv -", so this also catches an answer that would unlock
    // cheers besides one that resets them.
    EXPECT_EQ(app_test::TextOnScreen("Popup_PartnerCheer", "cheer_5/_levelText"), "Lv -") << "Air Kiss stays locked";
}

// ---------------------------------------------------------------- slow answers

class PartnerSlowAnswerTest;

// One button and its whole story. The test runs answer, then reach, presses button, and ends with
// check; again runs as part of the press. The functions take the fixture as an argument because
// rows are also built while the tests are registered, when no fixture exists yet.
struct RoomButton {
    // Becomes part of the test's name, so it has to be unique among the rows and made of letters,
    // digits and underscores, as GoogleTest demands.
    const char* name;
    // The request that is counted: exactly one may have gone out by the end.
    const char* path;
    std::function<void(PartnerSlowAnswerTest&)> answer; // the held-back answer (and the holdings for it)
    std::function<void(PartnerSlowAnswerTest&)> reach;
    // Either a plain name, looked up on the top screen, or "cell/button" when several cells have a
    // button of that name, as in "bowl_3/SelectButton".
    const char* button;
    std::function<void(PartnerSlowAnswerTest&)> again; // after the back key: the way back, the button tapped again
    std::function<void(PartnerSlowAnswerTest&)> check; // the goods once, and what the screen shows
};

// Each row meets each of the three fingers, so five rows make fifteen tests.
class PartnerSlowAnswerTest : public PartnerGoodsTest,
                              public ::testing::WithParamInterface<std::tuple<int, Finger>> {
public:
    // Static because the suite's instantiation calls it for the number of rows and for their
    // names, before any client runs. Whatever needs the client or the server therefore belongs
    // inside a row's functions.
    static std::vector<RoomButton> Rows();

};

std::vector<RoomButton> PartnerSlowAnswerTest::Rows() {
    using T = PartnerSlowAnswerTest;
    return {
        {"SkillRaise", "/partner/skillUpActive",
         [](T& t) { t.Answer("/partner/skillUpActive", ScenarioAnswer("new-player.json", "/partner/skillUpActive", "5011"), true); },
         [](T& t) {
             // The assertions in these functions end just the function they stand in; the test
             // looks for a fatal failure after reach and stops there.
             t.EnterRoom();
             t.FromTheFigure("_skillBtn", "Popup_PartnerSkill");
             ASSERT_TRUE(t.TapOnTop("_activeBtn"));
             ASSERT_EQ(T::TopName(), "Popup_PartnerSkillDetail");
         },
         "skillEnhanceBtn",
         [](T& t) {
             // The back key may have closed the detail popup, so its opener is tapped first. The
             // taps are attempts whose results are ignored: what counts is the number of requests
             // and the goods afterwards.
             t.TryTapOnTop("_activeBtn");
             t.TryTapOnTop("skillEnhanceBtn");
         },
         [](T& t) {
             EXPECT_EQ(T::Skills()->Active.Level, 1);
             // Three stones less the two of level 1 leave one; a second charge could not leave
             // that number.
             EXPECT_EQ(Held(kRiverStone), 1) << "the first level's two stones, once";
             EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetConsumeItemCount(6101), 1000);
             // After the back key the popup may be gone, and then there is no text to read. The
             // goods above are checked either way.
             if (T::IsOpen("Popup_PartnerSkillDetail")) {
                 EXPECT_EQ(app_test::TextOnScreen("Popup_PartnerSkillDetail", "currentLevelText"), "Lv 1");
             }
             (void)t;
         }},
        {"PassiveRaise", "/partner/skillUpPassive",
         [](T& t) {
             // The passive skill starts at level 1 with four shells, twice the price of level 2. A
             // second charge would thus be affordable and would show: 4 - 2 = 2 is right, 4 - 2 -
             // 2 = 0 is the double.
             t.Hold(1, json::array({Skill(2, 601, 1), Skill(0, 301, 1)}), 4);
             // The answer's player is the scenario's complete record with the coin alone changed,
             // not a partial one.
             json player = ScenarioAnswer("new-player.json", "/lobby")["player"];
             player["coin"] = 900;
             t.Answer("/partner/skillUpPassive", {{"user_skill", Skill(0, 301, 2)}, {"player", player}}, true);
         },
         [](T& t) {
             t.EnterRoom();
             t.FromTheFigure("_skillBtn", "Popup_PartnerSkill");
             ASSERT_TRUE(t.TapIn("passiveCell_0", "_infoBtn"));
             ASSERT_EQ(T::TopName(), "Popup_PartnerPassiveInfo");
         },
         "_SkillupBtn",
         [](T& t) {
             // TryTapOnTop takes the button first and its cell second, the reverse of TapIn above.
             t.TryTapOnTop("_infoBtn", "passiveCell_0");
             t.TryTapOnTop("_SkillupBtn");
         },
         [](T& t) {
             EXPECT_EQ(T::Skills()->Passive[0].Level, 2);
             EXPECT_EQ(Held(kPolishedShell), 2) << "the second level's two shells, once";
             if (T::IsOpen("Popup_PartnerPassiveInfo")) {
                 EXPECT_EQ(app_test::TextOnScreen("Popup_PartnerPassiveInfo", "_skillLevelText"), "Lv 2");
             }
             (void)t;
         }},
        {"CheerLevelUp", "/partner/cheerUp",
         [](T& t) { t.Answer("/partner/cheerUp", ScenarioAnswer("new-player.json", "/partner/cheerUp", "402"), true); },
         [](T& t) {
             t.EnterRoom();
             t.FromTheFigure("_cheerBtn", "Popup_PartnerCheer");
             // The cheer is chosen first and the info button then opens the popup for it, so the
             // way back has to repeat both taps.
             ASSERT_TRUE(t.TapOnTop("cheer_4"));
             ASSERT_TRUE(t.TapOnTop("_InfoBtn"));
             ASSERT_EQ(T::TopName(), "Popup_PartnerCheerInfo");
         },
         "_levelpUpBtn",
         [](T& t) {
             t.TryTapOnTop("cheer_4");
             t.TryTapOnTop("_InfoBtn");
             t.TryTapOnTop("_levelpUpBtn");
         },
         [](T& t) {
             EXPECT_EQ(T::Cheer(4)->CheerLv, 2);
             // Three stones less one leave two; a second charge would leave one.
             EXPECT_EQ(Held(kRiverStone), 2) << "one level's stone, once";
             if (T::IsOpen("Popup_PartnerCheerInfo")) {
                 EXPECT_EQ(app_test::TextOnScreen("Popup_PartnerCheerInfo", "_cheerLevelText"), "Lv 2");
             }
             (void)t;
         }},
        {"FishBowlClaim", "/partner/fishbowlreward",
         [](T& t) {
             json answer = ScenarioAnswer("new-player.json", "/partner/fishbowlreward");
             t.Answer("/partner/fishbowlreward", answer, true);
         },
         [](T& t) {
             t.EnterRoom();
             ASSERT_TRUE(t.TapOnTop("_fishBowlOpenBtn"));
             ASSERT_EQ(T::TopName(), "Popup_PartnerFishBowl");
         },
         "bowl_1/RewardGetButton",
         [](T& t) {
             t.TryTapOnTop("_fishBowlOpenBtn");
             t.TryTapOnTop("RewardGetButton", "bowl_1");
         },
         [](T& t) {
             // The bowl's points are read as a fraction, and the claim has to bring it below 1.
             // The exact remainder is left open.
             EXPECT_LT(T::Bowl(1)->PointNormalize.Value(), 1.0f) << "the bowl's fish were given";
             // At most one and not exactly one, because after the back key it is right for no
             // reward popup to show at all.
             EXPECT_LE(T::OpenCount("Popup_PartnerlReward"), 1);
             if (!T::IsOpen("Popup_PartnerFishBowl")) {
                 EXPECT_FALSE(T::IsOpen("Popup_PartnerlReward")) << "no reward over the room after the bowls closed";
             }
             (void)t;
         }},
        {"FishBowlSelect", "/partner/changeFishBowl",
         [](T& t) {
             t.Answer("/partner/changeFishBowl", ScenarioAnswer("new-player.json", "/partner/changeFishBowl"), true);
         },
         [](T& t) {
             t.EnterRoom();
             ASSERT_TRUE(t.TapOnTop("_fishBowlOpenBtn"));
             ASSERT_EQ(T::TopName(), "Popup_PartnerFishBowl");
         },
         "bowl_3/SelectButton",
         [](T& t) {
             // If the back key closed the bowls, they are opened again and the same bowl is chosen
             // while the first answer may still be out; that second choice must not become a
             // second request.
             t.TryTapOnTop("_fishBowlOpenBtn");
             t.TryTapOnTop("SelectButton", "bowl_3");
         },
         [](T& t) {
             EXPECT_TRUE(T::Bowl(3)->Selected.Value());
             // The selection is exclusive: choosing bowl 3 has to release bowl 1 as well, so both
             // sides are checked.
             EXPECT_FALSE(T::Bowl(1)->Selected.Value());
             (void)t;
         }},
    };
}

TEST_P(PartnerSlowAnswerTest, SendsOnceAndChangesTheGoodsOnce) {
    const auto& [index, finger] = GetParam();
    // Copied out of the list, since Rows returns a temporary; a reference to its element would
    // dangle after this statement.
    const RoomButton row = Rows()[static_cast<std::size_t>(index)];
    // Has to come before reach: PassiveRaise also sets the player's holdings here, and reach then
    // takes the client through the lobby.
    row.answer(*this);
    row.reach(*this);
    // A failed ASSERT inside reach returns from that function alone. Without this check the press
    // would go on from the wrong screen and bury the first error under others.
    if (HasFatalFailure()) return;
    // Remembered before the press, to tell afterwards whether the back key closed the popup the
    // button was on.
    const std::string top = TopName();
    const std::string button = row.button;
    // "bowl_1/RewardGetButton" splits at position 6 into the cell "bowl_1" and the button
    // "RewardGetButton", which is then searched inside that cell. "skillEnhanceBtn" has no slash
    // and is looked up on the whole top screen.
    const auto slash = button.find('/');
    engine::GameObject* go = slash == std::string::npos
                                 ? OnTop(button)
                                 : app_test::FindShownFirst(app_test::FindShownFirst(TopRoot(), button.substr(0, slash)),
                                                            button.substr(slash + 1));
    Press(go, finger, [&] { row.again(*this); });
    if (HasFatalFailure()) return;
    EXPECT_EQ(Sent(row.path), 1u) << row.path;
    row.check(*this);
    // When the popup stayed open, the row's own check has covered it. When it closed, the late
    // answer must leave the room on top, with no popup or result of its own.
    if (finger == Finger::BackKeyThenAgain && !IsOpen(top)) {
        EXPECT_EQ(TopName(), "Partner_Ui") << "closed: nothing of it opens over the room";
    }
}

// The range follows the size of Rows, so a new row is run with each finger without a change here.
INSTANTIATE_TEST_SUITE_P(
    RoomButtons, PartnerSlowAnswerTest,
    ::testing::Combine(::testing::Range(0, static_cast<int>(PartnerSlowAnswerTest::Rows().size())),
                       ::testing::Values(Finger::TwiceInOneFrame, Finger::TwiceInTwoFrames, Finger::BackKeyThenAgain)),
    [](const ::testing::TestParamInfo<std::tuple<int, Finger>>& info) {
        return std::string(PartnerSlowAnswerTest::Rows()[static_cast<std::size_t>(std::get<0>(info.param))].name) + "_" +
               NameOf(std::get<1>(info.param));
    });

// A bowl chosen, the back key before the answer, the bowls opened again:
// every cell starts clean, so choosing back the first bowl and then the
// second again each asks the server.
TEST_F(PartnerGoodsTest, AReopenedBowlListTakesEveryChoiceAgain) {
    // Held back rather than answered at once, so that the back key below gets in between the
    // request and its answer.
    Slow("/partner/changeFishBowl", ScenarioAnswer("new-player.json", "/partner/changeFishBowl"));
    EnterRoom();
    ASSERT_TRUE(TapOnTop("_fishBowlOpenBtn"));
    engine::GameObject* bowl = OnTop("bowl_3");
    ASSERT_NE(bowl, nullptr);
    // Tapped through the event system directly, with nothing run between this tap and the back
    // key, so the key arrives while the request is out.
    ASSERT_TRUE(engine::EventSystem::TryTap(*engine::FindChild(*bowl, "SelectButton")));
    FlowNavigationHelper::BackKey();
    // Time for the late answer to arrive; the checks below need it applied, with bowl 3 selected,
    // before the bowls are used again.
    Settle(1.0, 3);
    ASSERT_EQ(Sent("/partner/changeFishBowl"), 1u);
    ASSERT_TRUE(Bowl(3)->Selected.Value());
    // Both outcomes of the back key are accepted: the popup may have closed or stayed, and the
    // test goes on from the open list.
    if (TopName() != "Popup_PartnerFishBowl") { ASSERT_TRUE(TapOnTop("_fishBowlOpenBtn")); }
    ASSERT_EQ(TopName(), "Popup_PartnerFishBowl");

    // The scenario's answer selects bowl 3. With the two flags swapped it serves as the server's
    // reply to choosing bowl 1 again.
    json back = ScenarioAnswer("new-player.json", "/partner/changeFishBowl");
    back["user_fishbowl"][0]["selected"] = true;
    back["user_fishbowl"][1]["selected"] = false;
    // Replaces the slow route with a plain answer: from here on the choices are tapped and
    // answered one after the other.
    Answer("/partner/changeFishBowl", back);
    ASSERT_TRUE(TapIn("bowl_1", "SelectButton"));
    EXPECT_EQ(Sent("/partner/changeFishBowl"), 2u);
    EXPECT_TRUE(Bowl(1)->Selected.Value());
    Answer("/partner/changeFishBowl", ScenarioAnswer("new-player.json", "/partner/changeFishBowl"));
    ASSERT_TRUE(TapIn("bowl_3", "SelectButton"));
    // The count runs over the whole test: one for the choice before the back key, two for bowl 1,
    // three for bowl 3. A cell still waiting for its old answer would swallow the tap and leave it
    // at two.
    EXPECT_EQ(Sent("/partner/changeFishBowl"), 3u) << "the cell the back key left while its answer was out";
    EXPECT_TRUE(Bowl(3)->Selected.Value());
}

// ================================================================ partner fishing

// A date on the client's clock, `seconds` from now, as the server writes it.
std::string At(double seconds) {
    // A negative number gives a time already past: At(-60) is a minute ago, for a fishing that is
    // finished, while At(300) is five minutes ahead.
    return (QX_Time::GetNowDateTime() + sys::TimeSpan::FromSeconds(seconds)).TryToString("yyyy-MM-dd HH:mm:ss").value();
}

// One fishing as the server lists it. The rows vary its idx, by which they find it again in the
// view model, and its end, which decides whether it is still running; the other values are the
// same for all of them.
json Biting(int idx, const std::string& end) {
    return {{"idx", idx},         {"user_idx", 1},       {"stage_idx", 501}, {"fish_index", 10101},
            {"fish_rarity", 2},   {"fish_length", 3050}, {"exp", 12},        {"plus_exp", 3},
            {"partner_idx", 70001}, {"partner_exp", 5},  {"coin", 80},       {"plus_coin", 20},
            {"cost_data", 30},    {"end_time", end},     {"timepassing", false}};
}

// The hook count is the one value that varies, so a row can tell from it that the answer's player
// record was applied.
json FishingPlayer(int hook) {
    return {{"level", 10}, {"exp", 60}, {"grade", 1}, {"grade_exp", 0}, {"bag_size", 30}, {"bag_count", 0},
            {"friend_count", 0}, {"coin", 1500}, {"pearl", 60}, {"coral", 40}, {"hook", hook}, {"tier", 1},
            {"hook_charged_time", ""}, {"hook_charge_remain", 240}, {"nickname", "tempName1"}, {"name_check", false}};
}

constexpr int kTicket = Skerry::QX_Define::PARTNER_FISHING_INSTANT_COMPLETION_ITEM_INDEX;
constexpr int kTicketKind = static_cast<int>(Skerry::QX_Enum::eItemType::Ticket);

// Like RoomButton, but each row starts from the same popup, so it names the fishings listed there
// instead of a way to reach the button.
struct FishingButton {
    const char* name;
    const char* path;
    // Built when Rows runs, end times included. The test calls Rows anew, so the times count from
    // that test and not from the registration.
    json fishings;                                   // what "/partner/readfishing" lists
    // A function and not a value, so its times are taken when the answer is set up, after the
    // popup has opened.
    std::function<json()> answer;                    // the held-back answer
    const char* button;                              // on the first slot cell
    std::function<void(SlowAnswerFingers&)> check;    // the goods once, and the screen
};

class PartnerFishingSlowAnswerTest : public SlowAnswerFingers,
                                     public ::testing::WithParamInterface<std::tuple<int, Finger>> {
public:
    PartnerFishingSlowAnswerTest() : SlowAnswerFingers(Scenario("level-ten-player.json"), "rc-goods-pfish") {}
    static std::vector<FishingButton> Rows();

    static std::shared_ptr<PartnerFishingViewModel> Model() {
        return Rivercast::GameIoc::ViewModel().GetInstance<PartnerFishingViewModel>();
    }
    static bool Shown(const std::string& path) { return app_test::ShownOnScreen("Popup_PartnerFishing", path); }
    // A button of the popup's first slot cell.
    static engine::GameObject* FirstCellButton(const std::string& name) {
        // Null when the popup is missing or hidden or has no first cell. The way back relies on
        // this to skip its tap when the popup did not open again.
        auto* popup = FlowNavigationHelper::GetPopupViewController<PartnerFishingViewController>(
            Rivercast::ePopupUi::Popup_PartnerFishing);
        if (!popup || !popup->IsVisible || popup->FishingCells().empty() || !popup->FishingCells()[0]) return nullptr;
        return engine::FindChild(popup->FishingCells()[0]->gameObject(), name);
    }
    // The lobby's button, its content tutorial passed.
    void OpenFishing() {
        ASSERT_TRUE(TapOnTop("_partnerFishingButton"));
        // Bounded, so a tutorial that does not close fails the check below instead of looping
        // forever.
        for (int taps = 0; TopName() == "Popup_ContentsTutorial" && taps < 20; ++taps) TapOnTop("btnNext");
        ASSERT_EQ(TopName(), "Popup_PartnerFishing");
    }
};

std::vector<FishingButton> PartnerFishingSlowAnswerTest::Rows() {
    using T = PartnerFishingSlowAnswerTest;
    return {
        {"Cast", "/partner/fishing", json::array(),
         [] { return json{{"biting_info", Biting(31, At(300))}, {"player", FishingPlayer(17)}}; }, "_castButton",
         [](SlowAnswerFingers&) {
             EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetHook(), 17);
             // The list was empty at the start, so fishing 31 can be known only from the cast's
             // answer.
             EXPECT_NE(T::Model()->GetFightingDesc(31), nullptr);
             if (T::IsOpen("Popup_PartnerFishing")) {
                 EXPECT_EQ(app_test::TextOnScreen("Popup_PartnerFishing", "_hookText"), "17");
                 EXPECT_EQ(app_test::TextOnScreen("Popup_PartnerFishing", "_rodText"), "2/3") << "one rod taken";
             }
         }},
        {"FinishNowWithATicket", "/partner/fishingend", json::array({Biting(21, At(900))}),
         [] { return json{{"player", FishingPlayer(18)}}; }, "_finishNowButton",
         [](SlowAnswerFingers&) {
             // The answer carries the player record and no ticket count, so the fall from the one
             // ticket checked at the start to zero is the client's own doing.
             EXPECT_EQ(Held(kTicket, kTicketKind), 0) << "one ticket, taken once";
             // Fishing 21 had fifteen minutes left, so it cannot have reached its result by the
             // clock; the finish did it.
             EXPECT_EQ(T::Model()->GetFightingDesc(21)->State, PartnerFishingFightingState::Result);
             if (T::IsOpen("Popup_PartnerFishing")) {
                 EXPECT_EQ(app_test::TextOnScreen("Popup_PartnerFishing", "_ticketText"), "0");
             }
         }},
        {"CollectTheResult", "/partner/fishingrewardresult", json::array({Biting(22, At(-60))}),
         [] {
             return json{{"biting_info", Biting(22, At(-60))}, {"reward_info", {{{"type", 9}, {"index", 9001}, {"count", 2}}}}};
         },
         "_resultButton",
         [](SlowAnswerFingers&) {
             // None is right too, when the back key closed the popup before the answer came.
             EXPECT_LE(T::OpenCount("Popup_PartnerFishingResult"), 1) << "one result per collection";
             if (!T::IsOpen("Popup_PartnerFishing")) {
                 EXPECT_FALSE(T::IsOpen("Popup_PartnerFishingResult")) << "no result over the lobby";
             }
         }},
    };
}

TEST_P(PartnerFishingSlowAnswerTest, SendsOnceAndChangesTheGoodsOnce) {
    const auto& [index, finger] = GetParam();
    const FishingButton row = Rows()[static_cast<std::size_t>(index)];
    EnterLobby();
    // Set before the popup opens, since the slots shown there come from this list.
    Answer("/partner/readfishing", {{"biting_info", row.fishings}});
    OpenFishing();
    if (HasFatalFailure()) return;
    // The row that spends a ticket expects zero at the end, which means something only if exactly
    // one was held before.
    ASSERT_EQ(Held(kTicket, kTicketKind), 1);
    // Slowed only now, after the popup is open, so that the press alone meets the held-back
    // answer.
    Slow(row.path, row.answer());
    Press(FirstCellButton(row.button), finger, [&] {
        // The popup again as a quick finger opens it while the answer is out:
        // its (fast) list answer and its show, no more.
        if (TryTapOnTop("_partnerFishingButton")) {
            RunUntil([] { return IsOpen("Popup_PartnerFishing"); }, 5);
            pump->Frames(10);
            for (int taps = 0; TopName() == "Popup_ContentsTutorial" && taps < 20; ++taps) TryTapOnTop("btnNext");
        }
        // The cell may offer another button by now, or none at all; then there is nothing to tap a
        // second time, and the single request still has to hold.
        if (auto* b = FirstCellButton(row.button); b && b->activeInHierarchy()) TapNow(b);
    });
    if (HasFatalFailure()) return;
    EXPECT_EQ(Sent(row.path), 1u) << row.path;
    row.check(*this);
}

// Three rows with three fingers make nine tests, each with its own client.
INSTANTIATE_TEST_SUITE_P(
    FishingButtons, PartnerFishingSlowAnswerTest,
    ::testing::Combine(::testing::Range(0, static_cast<int>(PartnerFishingSlowAnswerTest::Rows().size())),
                       ::testing::Values(Finger::TwiceInOneFrame, Finger::TwiceInTwoFrames, Finger::BackKeyThenAgain)),
    [](const ::testing::TestParamInfo<std::tuple<int, Finger>>& info) {
        return std::string(PartnerFishingSlowAnswerTest::Rows()[static_cast<std::size_t>(std::get<0>(info.param))].name) +
               "_" + NameOf(std::get<1>(info.param));
    });

} // namespace
