// The fish bowl popups in the whole client: Quenna's two bowls, the full one
// claimed into Popup_PartnerlReward ("/partner/fishbowlreward"), a bowl
// change that fails (the room's figure still told) and one that goes
// through, the description with its rewards, the back key's order; and the
// tables of what a fill shows, how many fish a bowl model holds and how a
// drop's count reads.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "data/TableData.h"
#include "data/tables/tb_Fish.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "framework/screens/ScreenTemplates.h"
#include "engine/ui/Image.h"
#include "fishtank/scene/SchoolController.h"
#include "partners/room/Partner_PopupFishBowl.h"
#include "testing/GameScenario.h"
#include "tests/app/PartnerRoomFixture.h"

namespace {

using namespace Rivercast::Service::Param;

// Stands in for the reward popup: what its bag held.
struct RewardBag {
    int partnerItems = -1, items = -1, gifts = -1;
    bool currencies = false;
    int coin = -1;
};
RewardBag& LastRewardBag() {
    static RewardBag bag;
    return bag;
}
class RewardRecorder : public Rivercast::PopupViewController {
public:
    void Show(const Skerry::ParametersReader& p) override {
        PopupViewController::Show(p);
        RewardBag& bag = LastRewardBag();
        bag.partnerItems = static_cast<int>(
            p.GetValueOrDefault("PartnerItems", std::vector<std::shared_ptr<PartnerInven>>{}, false).size());
        bag.items = static_cast<int>(p.GetValueOrDefault("Items", std::vector<std::shared_ptr<Item>>{}, false).size());
        bag.gifts = static_cast<int>(p.GetValueOrDefault("Gifts", std::vector<std::shared_ptr<Gift>>{}, false).size());
        const auto currencies = p.GetValueOrDefault("Currencies", std::shared_ptr<Currency>{}, false);
        bag.currencies = currencies != nullptr;
        bag.coin = currencies ? currencies->coin : -1;
    }
};

using Rivercast::ePopupUi;
using Rivercast::FishBowlFill;
using Rivercast::FlowNavigationHelper;
using Rivercast::Partner_FishBowl;
using Rivercast::Partner_PopupFishBowl;

class PartnerFishBowlPopupTest : public app_test::PartnerRoomTest {
protected:
    void Enter() {
        PartnerRoomTest::Enter();
        subscriptions.push_back(engine::MessageBroker::Default().Receive<Partner_PopupFishBowl::ChangeMessage>().Subscribe(
            [this](const Partner_PopupFishBowl::ChangeMessage& m) { changes.push_back(m.FishBowlId); }));
    }
    // The room's bowl button: the room hidden, then the popup.
    void OpenBowls() {
        Rivercast::ActivePartnerMainInteraction::AllHidden().Publish();
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_PartnerFishBowl);
        Settle(1.0, 3);
    }
    engine::GameObject* Bowl(int id) { return Find("Popup_PartnerFishBowl", "bowl_" + std::to_string(id)); }
    std::string Text(int bowl, const std::string& name) {
        auto* go = Bowl(bowl);
        auto* t = go ? engine::FindWidget<engine::Text>(*go, name) : nullptr;
        return t ? t->text : "<none>";
    }
    // The one state button a bowl shows.
    std::string State(int bowl) {
        auto* go = Bowl(bowl);
        std::string shown;
        for (const char* b : {"SelectButton", "SelectionButton", "RewardGetButton"})
            if (auto* c = go ? engine::FindChild(*go, b) : nullptr; c && c->activeSelf()) shown += b;
        return shown;
    }
    bool TapBowl(int bowl, const std::string& button) {
        auto* go = Bowl(bowl);
        if (!go) ADD_FAILURE() << "no bowl " << bowl;
        return go && TapIn(engine::FindChild(*go, button));
    }
    std::vector<int> changes;
};

TEST_F(PartnerFishBowlPopupTest, AClaimIntoTheRewardPopupAFailedAndASuccessfulChange) {
    Enter();
    OpenBowls();
    ASSERT_NE(Open("Popup_PartnerFishBowl"), nullptr);
    // The selected bowl is full (120 of 100): its claim button, 20.0% and x1.
    EXPECT_EQ(Text(1, "Name"), "Fish bowl 1");
    EXPECT_EQ(Text(1, "Percent"), "20.0%");
    EXPECT_EQ(Text(1, "RewardCnt"), "x1");
    EXPECT_EQ(State(1), "RewardGetButton");
    EXPECT_TRUE(engine::FindChild(*Bowl(1), "HighlightObject")->activeSelf());
    EXPECT_EQ(State(3), "SelectButton");
    EXPECT_EQ(Text(3, "Percent"), "0.0%");

    // The claim: the reward popup with the drops; the bowl empties to 20.
    ASSERT_TRUE(TapBowl(1, "RewardGetButton"));
    EXPECT_EQ(Count("/partner/fishbowlreward"), 1);
    EXPECT_NE(LastBody("/partner/fishbowlreward").find(R"("fishbowl_id":1)"), std::string::npos);
    ASSERT_NE(Open("Popup_PartnerlReward"), nullptr);
    ClosePopups({"Popup_PartnerlReward"});
    EXPECT_EQ(Text(1, "Percent"), "20.0%");
    EXPECT_EQ(Text(1, "RewardCnt"), "x0");
    EXPECT_EQ(State(1), "SelectionButton");
    // The selected bowl that is not full: its button does nothing.
    ASSERT_TRUE(TapBowl(1, "SelectionButton"));
    EXPECT_EQ(Count("/partner/fishbowlreward"), 1);
    EXPECT_EQ(Count("/partner/changeFishBowl"), 0);

    // A change the server refuses: the figure is told all the same, the
    // cells keep their state.
    server.Route("POST", "/partner/changeFishBowl", testing::FakeResponse::Text(200, R"({"code":1500})"));
    ASSERT_TRUE(TapBowl(3, "SelectButton"));
    EXPECT_EQ(Count("/partner/changeFishBowl"), 1);
    EXPECT_EQ(changes, std::vector<int>{3});
    ClosePopups({"Popup"});
    EXPECT_EQ(State(3), "SelectButton");
    EXPECT_EQ(State(1), "SelectionButton");
    // Then it goes through: the highlight and the buttons move.
    server.Route("POST", "/partner/changeFishBowl",
                 testing::FakeResponse::Text(
                     200, R"({"code":1000,"user_fishbowl":[{"idx":1,"fish_bowl_id":1,"partner_idx":70001,"cur_point":20,)"
                          R"("selected":false},{"idx":2,"fish_bowl_id":3,"partner_idx":70001,"cur_point":0,"selected":true}]})"));
    ASSERT_TRUE(TapBowl(3, "SelectButton"));
    EXPECT_EQ(changes, (std::vector<int>{3, 3}));
    EXPECT_EQ(State(3), "SelectionButton");
    EXPECT_TRUE(engine::FindChild(*Bowl(3), "HighlightObject")->activeSelf());
    EXPECT_EQ(State(1), "SelectButton");
    EXPECT_FALSE(engine::FindChild(*Bowl(1), "HighlightObject")->activeSelf());
}

TEST_F(PartnerFishBowlPopupTest, TheDescriptionListsTheRewardsAndTheBackKeyClosesItFirst) {
    Enter();
    OpenBowls();
    auto* popup = OpenAs<Partner_PopupFishBowl>("Popup_PartnerFishBowl");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(TapBowl(1, "DescriptionButton"));
    auto* description = popup->_fishBowlDescriptionPopup.get();
    ASSERT_NE(description, nullptr);
    ASSERT_TRUE(description->gameObject().activeSelf());
    EXPECT_EQ(description->_baseBind.Title->text, "Fish bowl 1");
    EXPECT_FALSE(description->_baseBind.ReceiveReward->gameObject().activeSelf());
    const auto cells = description->Cells();
    ASSERT_EQ(cells.size(), 2u); // the drop rows of the bowl's group, in table order
    EXPECT_EQ(cells[0]->_nameLabel->text, "Honey Cake");
    EXPECT_EQ(cells[0]->_amountLabel->text, "(1~2)");
    EXPECT_EQ(cells[1]->_amountLabel->text, "(5~10)");
    // Its blind covers the list; closed and opened again, the cells are
    // made anew, not added.
    ASSERT_TRUE(TapIn(&description->_baseBind.Close->gameObject()));
    EXPECT_FALSE(description->gameObject().activeSelf());
    ASSERT_TRUE(TapBowl(1, "DescriptionButton"));
    EXPECT_EQ(description->Cells().size(), 2u);

    rooms.clear();
    FlowNavigationHelper::BackKey();
    Settle(1.0, 3);
    EXPECT_FALSE(description->gameObject().activeSelf());
    EXPECT_NE(Open("Popup_PartnerFishBowl"), nullptr);
    FlowNavigationHelper::BackKey();
    Settle(1.0, 3);
    EXPECT_EQ(Open("Popup_PartnerFishBowl"), nullptr);
    EXPECT_EQ(rooms, std::vector<std::string>{kRoomDefault});
}

// What a fill shows: the gauge and percent of the part above the full
// bowls, their count and the gift icon bright once one waits; exactly 1.0 is
// a full gauge with the icon still dimmed.
TEST_F(PartnerFishBowlPopupTest, Fills) {
    struct Case {
        float value;
        float gauge;
        const char* percent;
        const char* count;
        bool bright;
    };
    const Case cases[] = {{0.0f, 0.0f, "0.0%", "x0", false},    {0.33f, 0.33f, "33.0%", "x0", false},
                          {0.5f, 0.5f, "50.0%", "x0", false},   {0.9f, 0.9f, "90.0%", "x0", false},
                          {1.0f, 1.0f, "100.0%", "x0", false},  {1.25f, 0.25f, "25.0%", "x1", true},
                          {2.5f, 0.5f, "50.0%", "x2", true},    {3.0f, 1.0f, "100.0%", "x2", true},
                          // 1,700,000,000 points of a 100-point bowl, beyond a float's whole steps
                          {17000000.0f, 1.0f, "100.0%", "x16999999", true},
                          {3.0e9f, 1.0f, "100.0%", "x2999999999", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const FishBowlFill fill = FishBowlFill::Of(c.value);
        EXPECT_NEAR(fill.gauge, c.gauge, 1e-5);
        EXPECT_EQ(fill.percent, c.percent);
        EXPECT_EQ(fill.count, c.count);
        EXPECT_FLOAT_EQ(fill.iconAlpha, c.bright ? 1.0f : 100.0f / 255.0f);
    }
}

// The bowl model's fish by its fill: none at 0, half of the list to 0.33,
// three quarters to 0.66, all above; whole fish only (5 at Low gives 2).
TEST_F(PartnerFishBowlPopupTest, BowlModelsShowFewerOrMoreFishByTheFill) {
    Enter();
    // The fish models come with the fishing scene; stand-ins here.
    for (const char* code : {"Fish_A", "Fish_B"})
        engine::Resources::RegisterTemplate(std::string("Blueprints/0_Pool/Fish/") + code,
                                            [](engine::GameObject&) {});
    struct Case {
        float fill;
        Partner_FishBowl::Step step;
        int fish;
    };
    const Case cases[] = {{0.0f, Partner_FishBowl::Step::Zero, 0},   {0.33f, Partner_FishBowl::Step::Low, 2},
                          {0.5f, Partner_FishBowl::Step::Middle, 3}, {0.9f, Partner_FishBowl::Step::High, 5},
                          {1.0f, Partner_FishBowl::Step::High, 5},   {0.2f, Partner_FishBowl::Step::Low, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        EXPECT_EQ(Partner_FishBowl::StepOf(c.fill), c.step);
        EXPECT_EQ(Partner_FishBowl::FishCount(5, c.step), c.fish);
    }
    // A bowl with its school, its fish all of known kinds.
    auto* bowl = engine::GameObject::Create("FishBowl_Test");
    auto* school = engine::GameObject::Create(Partner_FishBowl::kSchoolObject);
    school->transform().SetParent(&bowl->transform(), false);
    auto* controller = school->AddComponent<Rivercast::SchoolController>();
    engine::GameObject::Create(Rivercast::SchoolController::kFishParentName)->transform().SetParent(&school->transform(), false);
    auto* model = bowl->AddComponent<Partner_FishBowl>();
    int fishA = 0, fishB = 0;
    for (const auto& row : TableData::Instance().Fish) {
        if (!row) continue;
        if (fishA == 0) { fishA = row->Index; row->Code = "Fish_A"; }
        else if (fishB == 0) { fishB = row->Index; row->Code = "Fish_B"; }
    }
    model->FishList = {fishA, fishB, fishA, fishB, fishA};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        model->Init(c.fill);
        EXPECT_EQ(controller->_childAmount, c.fish);
    }
}

// The claim's drops reach the reward popup as four values: each list as the
// answer gave it or empty, the currencies or zeros.
TEST_F(PartnerFishBowlPopupTest, RewardSets) {
    Enter();
    // Over the start-up's own template, before anything opens it.
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_PartnerlReward",
                                        [](engine::GameObject& root) {
                                            engine::ViewNode("Popup_PartnerlReward").Stretch().Group().Add<RewardRecorder>().BuildRoot(root);
                                        });
    struct Case {
        const char* answer;
        RewardBag expected;
    };
    const Case cases[] = {
        {R"({"code":1000,"drop_currencies":{"coin":30},"drop_items":[{"idx":9,"item_idx":9001,"item_type":9,"count":1}],)"
         R"("drop_partner_invens":[{"idx":105,"item_idx":7101,"item_type":38,"count":2},{"idx":106,"item_idx":7102,"item_type":38,"count":1}],)"
         R"("drop_gifts":[]})",
         {2, 1, 0, true, 30}},
        {R"({"code":1000})", {0, 0, 0, true, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        LastRewardBag() = {};
        Rivercast::Service::PartnerFishBowlRewardService::ResponseContext answer;
        ASSERT_TRUE(engine::json::FromJson(c.answer, answer).ok);
        Partner_PopupFishBowl::ShowPartnerBowlRewardPopup(answer);
        Settle(0.5, 2);
        EXPECT_EQ(LastRewardBag().partnerItems, c.expected.partnerItems);
        EXPECT_EQ(LastRewardBag().items, c.expected.items);
        EXPECT_EQ(LastRewardBag().gifts, c.expected.gifts);
        EXPECT_EQ(LastRewardBag().currencies, c.expected.currencies);
        EXPECT_EQ(LastRewardBag().coin, c.expected.coin);
        ClosePopups({"Popup_PartnerlReward"});
    }
}

// What the player sees of a claim: the reward popup shows a partner item
// first (with its count), else an item, else the currencies; a claim
// without drops still opens it, showing nothing.
TEST_F(PartnerFishBowlPopupTest, TheRewardPopupShowsTheClaimsFirstReward) {
    Enter();
    struct Case {
        const char* answer;
        const char* name;
        const char* count;
    };
    const Case cases[] = {
        {R"({"code":1000,"drop_currencies":{"coin":30},"drop_items":[{"idx":9,"item_idx":9001,"item_type":9,"count":3}],)"
         R"("drop_partner_invens":[{"idx":105,"item_idx":7101,"item_type":38,"count":2}],"drop_gifts":[]})",
         "Honey Cake", "x2"},
        {R"({"code":1000,"drop_currencies":{"coin":30},"drop_items":[{"idx":9,"item_idx":9001,"item_type":9,"count":3}]})",
         nullptr, "x3"},
        {R"({"code":1000,"drop_currencies":{"coin":30,"coral":0,"pearl":0,"hook":0}})", nullptr, "x30"},
        {R"({"code":1000})", "", ""}, // nothing to show, yet it opens
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Rivercast::Service::PartnerFishBowlRewardService::ResponseContext answer;
        ASSERT_TRUE(engine::json::FromJson(c.answer, answer).ok);
        Partner_PopupFishBowl::ShowPartnerBowlRewardPopup(answer);
        Settle(0.5, 2);
        ASSERT_NE(Open("Popup_PartnerlReward"), nullptr);
        if (c.name) {
            EXPECT_EQ(TextOf("Popup_PartnerlReward", "textName"), c.name);
        }
        if (c.count) {
            EXPECT_EQ(TextOf("Popup_PartnerlReward", "textRewradInfo"), c.count);
        }
        ClosePopups({"Popup_PartnerlReward"});
    }
}

TEST_F(PartnerFishBowlPopupTest, DropCounts) {
    using Unit = Rivercast::PartnerFishBowlRewardListUnit;
    EXPECT_EQ(Unit::AmountText(1, 1), "(1)");
    EXPECT_EQ(Unit::AmountText(1, 2), "(1~2)");
    EXPECT_EQ(Unit::AmountText(5, 10), "(5~10)");
    EXPECT_EQ(Unit::AmountText(3, 2), "(3)"); // a maximum below the minimum reads as the minimum
}

// Two claims through the bowl's claim button: the first gave two Honey
// Cakes and the popup reads "x2"; the second gave nothing and the popup,
// the same pooled one, shows no reward of the first.
TEST_F(PartnerFishBowlPopupTest, EachClaimsPopupShowsWhatThatClaimGave) {
    std::ifstream in(testing::BundledNewPlayerScenario(app_test::SourceRoot()));
    auto claim = nlohmann::json::parse(in)["routes"]["/partner/fishbowlreward"]["answer"];
    ASSERT_EQ(claim["drop_partner_invens"][0]["count"], 2);
    claim["user_fishbowl"]["cur_point"] = 120; // still full: a second claim waits
    server.Route("POST", "/partner/fishbowlreward", testing::FakeResponse::Text(200, claim.dump()));
    Enter();
    OpenBowls();
    ASSERT_TRUE(TapBowl(1, "RewardGetButton"));
    ASSERT_NE(Open("Popup_PartnerlReward"), nullptr);
    EXPECT_EQ(TextOf("Popup_PartnerlReward", "textName"), "Honey Cake");
    EXPECT_EQ(TextOf("Popup_PartnerlReward", "textRewradInfo"), "x2");
    EXPECT_TRUE(Find("Popup_PartnerlReward", "iconItem")->activeSelf());
    ASSERT_TRUE(Tap("Popup_PartnerlReward", "btnOk"));
    ASSERT_EQ(Open("Popup_PartnerlReward"), nullptr);

    claim["drop_partner_invens"] = nlohmann::json::array();
    claim["user_fishbowl"]["cur_point"] = 20;
    server.Route("POST", "/partner/fishbowlreward", testing::FakeResponse::Text(200, claim.dump()));
    ASSERT_EQ(State(1), "RewardGetButton");
    ASSERT_TRUE(TapBowl(1, "RewardGetButton"));
    EXPECT_EQ(Count("/partner/fishbowlreward"), 2);
    ASSERT_NE(Open("Popup_PartnerlReward"), nullptr);
    EXPECT_EQ(TextOf("Popup_PartnerlReward", "textName"), "");
    EXPECT_EQ(TextOf("Popup_PartnerlReward", "textRewradInfo"), "");
    EXPECT_FALSE(Find("Popup_PartnerlReward", "iconItem")->activeSelf()) << "no icon of the cakes";
}

} // namespace
