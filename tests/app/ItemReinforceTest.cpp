// Reinforcement in the whole client, in-process on the virtual clock, against
// the loopback game server answering from the level-ten scenario: from the
// inventory page's Reed Rod, its detail popup's Reinforce, through a fail and
// successes to the rod's last level on each way of paying (a counted
// material, a piece chosen in the select list, coral, a coupon), the result
// popup and its return; then the cost panels' rules one row at a time, and
// the rows the data can get wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/tables/tb_ItemReinforce.h"
#include "engine/GameObject.h"
#include "engine/services/HeadlessAttribution.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "items/InventoryViewModel.h"
#include "items/ItemInfo.h"
#include "items/screens/Inventory_Ui.h"
#include "items/screens/Popup_ItemReinforce.h"
#include "lobby/LobbyViewController.h"
#include "player/PlayerViewModel.h"
#include "testing/FakeHttpServer.h"
#include "testing/TableLines.h"
#include "tests/app/OpenPopups.h"
#include "tests/app/ScenarioClient.h"

namespace {

using Rivercast::FlowNavigationHelper;
using Rivercast::ePageUi;
using Rivercast::ePopupUi;

// The tests compare these names with what Top() returns and pass them to the lookup helpers, so
// each must equal the name under which ScreenStack lists that screen.
constexpr const char* kReinforce = "Popup_ItemReinforce";
constexpr const char* kResult = "Popup_ItemReinforceResult";
constexpr const char* kDetail = "Popup_CommonItemInfo";
// The uid of one owned item, not its index in the item table. ReedRod() matches it against
// itemUId, and the attempt's body carries it as user_item_idx 5.
constexpr int kReedRodUid = 5;
constexpr int kStormRodUid = 8;

// The level-ten scenario with a Storm Rod (uid 8) in the bag beside the
// Reed Rod: the piece a step can ask for.
std::filesystem::path ScenarioWithStormRod() {
    // The scenario is edited as plain text: the whole file is read and the new item goes in right
    // behind the opening of the items list. The inserted object ends in a comma, so the list must
    // already hold an item for the result to stay valid JSON. The marker has to match to the
    // character, including the space after the colon.
    std::ifstream in(app_test::LevelTenScenario());
    std::stringstream text;
    text << in.rdbuf();
    std::string scenario = text.str();
    const std::string items = "\"items\": [";
    const auto at = scenario.find(items);
    // EXPECT and not ASSERT, because a fatal assertion can stand only in a function returning
    // void. The test below it keeps insert from being called with npos, which would throw.
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos)
        scenario.insert(at + items.size(), R"({"idx": 8, "item_type": 1, "item_idx": 1003, "is_equip": false, )"
                                           R"("reinforce": 0, "durability": 200, "count": 1, "tier": 1},)");
    // The process id keeps test processes running side by side from writing over each other's
    // scenario. Within one process every fixture writes the same path again with the same content.
    const auto path = std::filesystem::temp_directory_path() /
                      ("rc-reinforce-scenario-" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before its path is handed to the fixture's base class.
    std::ofstream(path) << scenario;
    return path;
}

// The player part of an answer; just the three balances vary. They are the balances after the
// attempt, not the amounts spent: an answer naming coin 1200 makes GetCoin() read 1200.
std::string ReinforcePlayer(int coin, int pearl, int coral) {
    return R"("player":{"level":10,"exp":60,"grade":1,"grade_exp":0,"bag_size":30,"bag_count":0,"friend_count":0,"coin":)" +
           std::to_string(coin) + R"(,"pearl":)" + std::to_string(pearl) + R"(,"coral":)" + std::to_string(coral) +
           R"(,"hook":18,"tier":1,"hook_charged_time":"","hook_charge_remain":240,"nickname":"tempName1","name_check":false})";
}

// A missed reinforcement is still a completed attempt: code 1000 with success false, and its
// materials are spent. That differs from an answer with another code, such as the 1100 used
// further down, after which nothing is spent.
testing::FakeResponse Answer(bool success, int coin, int pearl, int coral) {
    return testing::FakeResponse::Text(200, std::string(R"({"code":1000,"success":)") + (success ? "true" : "false") + "," +
                                                ReinforcePlayer(coin, pearl, coral) + "}");
}

// One reinforce row of the rod's track (type 1); `cells` adds or overrides.
std::string Row(int index, int level, std::map<std::string, std::string> cells) {
    // The defaults make a complete free step. The rate is in thousandths of a percent, so 50000 is
    // shown as 50% and 12500 as 12.5%.
    std::map<std::string, std::string> all{{"Index", std::to_string(index)},
                                           {"ReinforceType", "1"},
                                           {"ReinforceLv", std::to_string(level)},
                                           {"ReinforceRateTextkey", "50000"},
                                           {"Atk", "100"}};
    // Assignment through operator[] replaces a default of the same name, so the caller's cells
    // win; insert would have kept the default.
    for (auto& [k, v] : cells) all[k] = v;
    return testing::TableLine<tb_ItemReinforce>(all);
}

// The rod's four steps: a counted material (two River Stones), a Storm Rod
// piece, coral (40, all the player holds), a Polished Shell coupon of
// effect 1; the reel's track keeps one row so the table is never empty.
std::vector<std::string> FourSteps() {
    // A row's ReinforceLv is the level the step leads to: a rod at 0 pays by row 1, and a rod at
    // +3 by row 4. With no row 5 the rod is finished at +4. Each row also names its coral price
    // and coupon, so any step can be paid on the tabs the test chooses, provided the player holds
    // enough.
    return {
        Row(1, 1, {{"ReinforceRateTextkey", "88000"}, {"CostPearl", "1"}, {"CostCoin", "300"}, {"CostItemType", "9"},
                   {"CostItemIndex", "9001"}, {"CostItemCount", "2"}, {"CostCoral", "20"}, {"CouponIndex", "9002"},
                   {"CouponEffect", "1"}}),
        Row(2, 2, {{"ReinforceRateTextkey", "76000"}, {"CostPearl", "2"}, {"CostCoin", "600"}, {"CostItemType", "1"},
                   {"CostItemIndex", "1003"}, {"CostItemCount", "1"}, {"CostCoral", "30"}, {"CouponIndex", "9002"},
                   {"CouponEffect", "1"}}),
        Row(3, 3, {{"ReinforceRateTextkey", "64500"}, {"CostPearl", "3"}, {"CostCoin", "900"}, {"CostCoral", "40"},
                   {"CouponIndex", "9002"}, {"CouponEffect", "1"}}),
        Row(4, 4, {{"ReinforceRateTextkey", "52000"}, {"CostPearl", "4"}, {"CostCoin", "5000"}, {"CostCoral", "90"},
                   {"CouponIndex", "9002"}, {"CouponEffect", "1"}}),
        testing::TableLine<tb_ItemReinforce>({{"Index", "9"}, {"ReinforceType", "2"}, {"ReinforceLv", "1"}}),
    };
}

// Enter() brings the client to the inventory page, OpenReinforceFromTheBag() goes on to the popup,
// and ReinforceAndWaitForTheResult() carries one attempt to its result. The readers look their
// widget up by screen and name on every call, so a test keeps no pointer into a popup that closes
// and opens again between two steps.
class ItemReinforceTest : public app_test::ScenarioClientTest {
protected:
    ItemReinforceTest() : ScenarioClientTest(ScenarioWithStormRod(), "rc-reinforce") {}

    void Enter(const std::vector<std::string>& rows = FourSteps()) {
        StartClient(std::make_shared<engine::HeadlessGameSignIn>(), app_test::kEntryStandInPopups, true);
        // Both conditions are needed: the lobby's controller can be found before the page is
        // visible, and only a visible page can be tapped.
        ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr && Lobby()->IsVisible; }));
        Settle();
        // A popup left open over the lobby would cover the tackle button, and the tap that opens
        // the inventory would not get through.
        ClosePopups({"Popup_Shop_Special", "Popup_Shop_AD", "Popup_Attendance", "Popup_ContentsTutorial"}, 5.0, 10);
        // The rows go in before the inventory and its popups are opened, so that all of them work
        // from the test's steps and not from those the client loaded.
        testing::ReplaceTableRows("ItemReinforce", rows);
        // The tab last used is kept on a singleton and decides which tab the popup opens on.
        // Setting it to 0 makes a test start on the material tab whatever was stored there.
        Skerry::QX_DataManager::Instance().nowItemReinforceCostType = 0;
        Tap(&Lobby()->_tackleButton->gameObject());
        ClosePopups({"Popup_ContentsTutorial", "Popup_QuickEquipment"}, 5.0, 10);
        ASSERT_EQ(Top(), "Inventory_Ui");
    }
    static LobbyViewController* Lobby() {
        return FlowNavigationHelper::GetPageViewController<LobbyViewController>(ePageUi::Lobby_Ui);
    }
    static Skerry::ViewController* Open(const std::string& name) { return app_test::OpenScreen(name); }
    // Null while the popup is closed. Callers that poll must check this before reading
    // isReinforceAni, since the popup can be gone between two frames.
    static Popup_ItemReinforce* Reinforce() {
        auto* view = Open(kReinforce);
        return view ? view->gameObject().GetComponent<Popup_ItemReinforce>() : nullptr;
    }
    // The last entry is the screen on top. The empty case is handled apart because back() on an
    // empty list is undefined.
    static std::string Top() {
        const auto screens = engine::ScreenStack::OpenScreens();
        return screens.empty() ? std::string() : screens.back().name;
    }
    // `name` may be a path "parent/child" where a name is not unique.
    static engine::GameObject* Find(const std::string& screen, const std::string& name) {
        return app_test::FindOnScreen(screen, name);
    }
    static std::string TextOf(const std::string& screen, const std::string& name) {
        return app_test::TextOnScreen(screen, name);
    }
    static bool Red(const std::string& screen, const std::string& name) { return app_test::RedOnScreen(screen, name); }
    static bool Shown(const std::string& screen, const std::string& name) { return app_test::ShownOnScreen(screen, name); }
    static bool Enabled(const std::string& screen, const std::string& name) {
        return app_test::EnabledOnScreen(screen, name);
    }
    // The tap is tried again until the event system accepts it, so a screen that is still covered
    // for a moment is waited out; if it never clears, the message names what covers it. An ASSERT
    // here ends just this helper and not the test, which is why tests check Top() after a tap that
    // should change the screen.
    void Tap(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        ASSERT_TRUE(go->activeInHierarchy()) << go->name();
        engine::EventSystem::TapResult tapped;
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(tapped = engine::EventSystem::TryTap(*go)); }))
            << go->name() << " is covered by " << tapped.coveredBy;
        Settle();
    }
    void Tap(const std::string& screen, const std::string& name) {
        SCOPED_TRACE(screen + " " + name);
        Tap(Find(screen, name));
    }
    // The page's cell showing that item's name, or null.
    static engine::GameObject* Cell(const std::string& itemName) {
        // Hidden cells are passed over whatever their text says. The name itself must also be
        // visible, because a cell can be shown with its textName switched off. Null therefore
        // means that the page is closed or that no visible cell bears the name.
        auto* content = Find("Inventory_Ui", "content");
        if (!content) return nullptr;
        for (int i = 0; i < content->transform().childCount(); ++i) {
            auto& cell = content->transform().GetChild(i).gameObject();
            auto* name = engine::FindWidget<engine::Text>(cell, "textName");
            if (cell.activeSelf() && name && name->gameObject().activeInHierarchy() && name->text == itemName) return &cell;
        }
        return nullptr;
    }
    // A missing cell gives a text of its own, so that expecting an empty badge cannot pass merely
    // because the cell was not found.
    static std::string CellBadge(const std::string& itemName) {
        auto* cell = Cell(itemName);
        auto* text = cell ? engine::FindWidget<engine::Text>(*cell, "textReinforceCount") : nullptr;
        return text ? text->text : "<no cell>";
    }
    // From the page: the Reed Rod's detail popup, then its Reinforce.
    void OpenReinforceFromTheBag() {
        // When the detail is already open it covers the page and a tap on the cell could not land,
        // so the way starts from the detail instead.
        if (!Open(kDetail)) Tap(Cell("Reed Rod"));
        ASSERT_EQ(Top(), kDetail);
        Tap(kDetail, "btnReinforce");
        ASSERT_EQ(Top(), kReinforce);
    }
    // Taps Reinforce and waits for the result popup; the attempt's answer
    // comes in first, while the popup plays its animation.
    void ReinforceAndWaitForTheResult() {
        // Requests pile up over the whole test, so a new attempt is recognised by the count
        // growing past the one taken before the tap.
        const std::size_t before = Attempts().size();
        auto* ok = Find(kReinforce, "btnReinforce");
        ASSERT_NE(ok, nullptr);
        // TryTap is called directly because Tap() settles afterwards, which could run past the
        // short state in which isReinforceAni is set.
        ASSERT_TRUE(engine::EventSystem::TryTap(*ok));
        ASSERT_TRUE(RunUntil([&] { return Attempts().size() > before && Reinforce() && Reinforce()->isReinforceAni; }));
        // The wait ends as soon as the result is on top, without settling. The caller can then
        // look at the page before the result's animation has redrawn it, and must call Settle()
        // itself before reading what comes later.
        ASSERT_TRUE(RunUntil([] { return Top() == kResult; }));
    }
    // The bodies stand in the order the server received them: front() is the test's first attempt
    // and back() the latest.
    std::vector<std::string> Attempts() const {
        std::vector<std::string> bodies;
        for (const auto& r : server.requests())
            if (r.path == "/item/reinforce") bodies.push_back(r.body);
        return bodies;
    }
    // The count comes from the view model and not from a widget, so it tells what was really taken
    // even when no screen has been redrawn yet.
    static int Held(int itemIndex) { return Rivercast::GameIoc::InventoryViewModel()->GetStackItemCount(itemIndex); }
    // The rod is looked up by uid among the items of type 1 on every call, so its level is always
    // the current one. Null when the bag no longer holds it.
    static std::shared_ptr<ItemInfo> ReedRod() {
        for (const auto& item : *Rivercast::GameIoc::InventoryViewModel()->GetHaveItemListFromType(1))
            if (item->itemUId == kReedRodUid) return item;
        return nullptr;
    }
};

// A comparison on the raw body, so a field has to be written just as the client sends it, with its
// quotes and without a space after the colon.
bool Has(const std::string& body, const std::string& field) { return body.find(field) != std::string::npos; }

// ---------------------------------------------------------------- the loop

TEST_F(ItemReinforceTest, AFailThenSuccessesOnEachWayOfPayingTakeTheRodToItsLastLevelAndBackToItsDetail) {
    // The answers are given out in this order, one per attempt, and follow the steps' prices.
    // Coins go 1500, 1200, 900, 300: two tries at 300, then one at 600. Pearls go 60, 59, 58, 56.
    // The coral step takes all 40 coral and neither coins nor pearls, and the coupon step leaves
    // all three balances alone.
    server.RouteSequence("POST", "/item/reinforce",
                         {Answer(false, 1200, 59, 40), Answer(true, 900, 58, 40), Answer(true, 300, 56, 40),
                          Answer(true, 300, 56, 0), Answer(true, 300, 56, 0)});
    Enter();
    OpenReinforceFromTheBag();

    // The stack material: held against needed, pearl and coin, the rate.
    EXPECT_EQ(TextOf(kReinforce, "Text_ItemName"), "Reed Rod");
    EXPECT_FALSE(Shown(kReinforce, "Text_ItemReinforce")) << "no badge at level 0";
    EXPECT_TRUE(Shown(kReinforce, "Button_Tab_on_0"));
    EXPECT_FALSE(Shown(kReinforce, "Button_Tab_off_0"));
    EXPECT_EQ(TextOf(kReinforce, "textPricePearl"), "1");
    EXPECT_EQ(TextOf(kReinforce, "textPriceCoin"), "300");
    EXPECT_TRUE(Shown(kReinforce, "needItem_Stack"));
    EXPECT_FALSE(Shown(kReinforce, "needItem_Item"));
    // Held against needed: the ten stones of the scenario and the two of the first row. The number
    // held is in this gold when it suffices and in FF0000 when it is short.
    EXPECT_EQ(TextOf(kReinforce, "needItem_Stack/textItemCount"), "<color=#F0C129>10</color>/2");
    EXPECT_EQ(TextOf(kReinforce, "Text_SuccessRateInfo"), "Success rate 88%");
    EXPECT_EQ(TextOf(kReinforce, "slot0/textAbilityName"), "Attack") << "the rod's main ability first";
    EXPECT_TRUE(Enabled(kReinforce, "btnReinforce"));

    // A fail: the back key is refused while the attempt plays; the stones are
    // spent all the same and the level stays.
    {
        // The steps of ReinforceAndWaitForTheResult() are written out here because the key must be
        // pressed between its two waits, while the animation runs.
        const std::size_t before = Attempts().size();
        ASSERT_TRUE(engine::EventSystem::TryTap(*Find(kReinforce, "btnReinforce")));
        ASSERT_TRUE(RunUntil([&] { return Attempts().size() > before && Reinforce() && Reinforce()->isReinforceAni; }));
        FlowNavigationHelper::BackKey();
        // The key gets a few frames to take effect before the popup is checked; checked at once, a
        // closing that was merely delayed would go unnoticed.
        pump->Frames(3);
        EXPECT_EQ(Top(), kReinforce) << "the back key does nothing while the attempt plays";
        ASSERT_TRUE(RunUntil([] { return Top() == kResult; }));
        Settle();
    }
    const std::string first = Attempts().back();
    EXPECT_TRUE(Has(first, "\"user_item_idx\":5")) << first;
    EXPECT_TRUE(Has(first, "\"cost_Type\":0")) << first;
    EXPECT_TRUE(Has(first, "\"cost_Item_Idx\":0")) << "a stack is not sent as a piece: " << first;
    EXPECT_TRUE(Has(first, "\"coupon_Index\":0")) << first;
    EXPECT_EQ(TextOf(kResult, "Text_ResultInfo"), "Fail");
    EXPECT_EQ(TextOf(kResult, "Text_ItemReinforce"), "");
    // The result names the level after the attempt, so a miss at level 0 still reads +0, while the
    // badge of the earlier level stays empty at 0.
    EXPECT_EQ(TextOf(kResult, "Text_NewItemReinforce"), "+0");
    EXPECT_FALSE(Shown(kResult, "effect_bg"));
    EXPECT_FALSE(Shown(kResult, "Reinforce_bg"));
    // Ten stones less the two of the step, although the attempt missed.
    EXPECT_EQ(Held(9001), 8);
    EXPECT_EQ(ReedRod()->reinforceCount, 0);
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetCoin(), 1200);

    Tap(kResult, "btnOk");
    ASSERT_EQ(Top(), kReinforce) << "the result's closing reopens the reinforcement";
    EXPECT_EQ(TextOf(kReinforce, "needItem_Stack/textItemCount"), "<color=#F0C129>8</color>/2");

    // A success: the result shows the new level; its animation's event has
    // the page redraw the rod's cell with its badge.
    ReinforceAndWaitForTheResult();
    // This can be seen only because the helper returns before settling; after the Settle() that
    // follows, the badge is already there.
    EXPECT_EQ(CellBadge("Reed Rod"), "") << "the page is redrawn by the result's animation, not before";
    Settle();
    EXPECT_EQ(CellBadge("Reed Rod"), "+1");
    EXPECT_EQ(TextOf(kResult, "Text_ResultInfo"), "Success");
    EXPECT_EQ(TextOf(kResult, "Text_ItemReinforce"), "") << "no earlier badge below +1";
    EXPECT_EQ(TextOf(kResult, "Text_NewItemReinforce"), "+1");
    EXPECT_TRUE(Shown(kResult, "effect_bg"));
    EXPECT_TRUE(Shown(kResult, "Reinforce_bg"));
    EXPECT_EQ(Held(9001), 6);
    // Cancel on the result leads to the same place as Ok does after the other attempts: back to
    // the reinforcement.
    Tap(kResult, "btnCancel");

    // A piece: covered until one is chosen in the select list.
    ASSERT_EQ(Top(), kReinforce);
    // The rod stands at +1, so the popup now shows the second row, whose material is one item of
    // type 1 and index 1003 and not a stack.
    EXPECT_EQ(TextOf(kReinforce, "Text_ItemReinforce"), "+1");
    EXPECT_TRUE(Shown(kReinforce, "needItem_Item"));
    EXPECT_FALSE(Shown(kReinforce, "needItem_Stack"));
    EXPECT_TRUE(Shown(kReinforce, "needItem_Item/blindObj"));
    EXPECT_FALSE(Shown(kReinforce, "needItem_Item/textItemCount"));
    EXPECT_FALSE(Enabled(kReinforce, "btnReinforce")) << "no piece chosen yet";
    EXPECT_EQ(TextOf(kReinforce, "Text_SuccessRateInfo"), "Success rate 76%");
    Tap(kReinforce, "btnSelectItem");
    ASSERT_EQ(Top(), "Popup_HaveItemSelectList");
    EXPECT_EQ(TextOf("Popup_HaveItemSelectList", "itemList_0/textName"), "Storm Rod");
    EXPECT_EQ(Find("Popup_HaveItemSelectList", "itemList_1"), nullptr) << "only the Storm Rod is of that index";
    Tap("Popup_HaveItemSelectList", "itemList_0/btnSelect");
    ASSERT_EQ(Top(), kReinforce);
    EXPECT_FALSE(Shown(kReinforce, "needItem_Item/blindObj"));
    EXPECT_TRUE(Enabled(kReinforce, "btnReinforce"));
    ReinforceAndWaitForTheResult();
    Settle();
    // The piece is sent by its own uid, 8, and not by its table index 1003, since the bag may hold
    // several pieces of one index.
    EXPECT_TRUE(Has(Attempts().back(), "\"cost_Item_Idx\":8")) << Attempts().back();
    EXPECT_EQ(TextOf(kResult, "Text_ItemReinforce"), "+1");
    EXPECT_EQ(TextOf(kResult, "Text_NewItemReinforce"), "+2");
    EXPECT_EQ(Cell("Storm Rod"), nullptr) << "the spent piece leaves the bag";
    EXPECT_EQ(CellBadge("Reed Rod"), "+2");
    Tap(kResult, "btnOk");

    // Coral, equal to what is held.
    ASSERT_EQ(Top(), kReinforce);
    // The third row has no material, and its price of 40 meets the 40 coral left by the earlier
    // answers. Coral equal to the price is enough, unlike coins.
    Tap(kReinforce, "Button_Tab_off_1");
    EXPECT_TRUE(Shown(kReinforce, "Button_Tab_on_1"));
    EXPECT_FALSE(Shown(kReinforce, "itemReinforceCostType_Item"));
    EXPECT_EQ(TextOf(kReinforce, "textPriceCoral"), "40");
    EXPECT_FALSE(Red(kReinforce, "textPriceCoral"));
    EXPECT_TRUE(Enabled(kReinforce, "btnReinforce"));
    ReinforceAndWaitForTheResult();
    Settle();
    EXPECT_TRUE(Has(Attempts().back(), "\"cost_Type\":1")) << Attempts().back();
    EXPECT_EQ(TextOf(kResult, "Text_NewItemReinforce"), "+3");
    Tap(kResult, "btnOk");
    ASSERT_EQ(Top(), kReinforce);
    EXPECT_TRUE(Shown(kReinforce, "Button_Tab_on_1")) << "reopened on the tab last used";
    // The rod is at +3 and the fourth row asks 90 coral. The last answer set the balance to 0, so
    // the price is red and the button off.
    EXPECT_EQ(TextOf(kReinforce, "textPriceCoral"), "90");
    EXPECT_TRUE(Red(kReinforce, "textPriceCoral")) << "coral 0 after the answer";
    EXPECT_FALSE(Enabled(kReinforce, "btnReinforce"));

    // A coupon of effect 1: chosen, the rate reads 100.
    Tap(kReinforce, "Button_Tab_off_2");
    EXPECT_TRUE(Shown(kReinforce, "couponSlot_0"));
    EXPECT_FALSE(Shown(kReinforce, "couponSlot_1")) << "one coupon in the row: the other cells hide";
    EXPECT_EQ(TextOf(kReinforce, "couponSlot_0/txtCount"), "<color=#F0C129>2</color>/1");
    EXPECT_FALSE(Enabled(kReinforce, "btnReinforce")) << "no coupon chosen";
    // Until a coupon is chosen the line shows the row's own rate, 52000 for 52%. Effect 1 then
    // replaces it with 100%.
    EXPECT_EQ(TextOf(kReinforce, "Text_SuccessRateInfo"), "Success rate 52%");
    Tap(kReinforce, "btnSelect_0");
    EXPECT_TRUE(Shown(kReinforce, "couponSlot_0/selectedMark"));
    EXPECT_FALSE(Enabled(kReinforce, "btnSelect_0")) << "a chosen coupon cannot be chosen again";
    EXPECT_EQ(TextOf(kReinforce, "Text_SuccessRateInfo"), "Success rate 100%");
    EXPECT_TRUE(Enabled(kReinforce, "btnReinforce"));
    ReinforceAndWaitForTheResult();
    Settle();
    EXPECT_TRUE(Has(Attempts().back(), "\"cost_Type\":2")) << Attempts().back();
    EXPECT_TRUE(Has(Attempts().back(), "\"coupon_Index\":9002")) << Attempts().back();
    // Two shells less the one the coupon needs.
    EXPECT_EQ(Held(9002), 1);
    EXPECT_EQ(TextOf(kResult, "Text_NewItemReinforce"), "+4");

    // The last level: the result's closing returns to the rod's detail.
    Tap(kResult, "btnOk");
    EXPECT_EQ(Top(), kDetail);
    EXPECT_EQ(Open(kReinforce), nullptr);
    EXPECT_EQ(TextOf(kDetail, "Text_ItemName"), "Reed Rod");
    EXPECT_EQ(TextOf(kDetail, "Text_ItemReinforce"), "+4");
    EXPECT_FALSE(Enabled(kDetail, "btnReinforce")) << "nothing more to reinforce";
    EXPECT_EQ(Attempts().size(), 5u);
    // One attribution event per answer, after it.
    auto* attribution = dynamic_cast<engine::HeadlessAttribution*>(&engine::PlatformServices::Attribution());
    // The cast gives null when another attribution service is installed, and the events could not
    // be read then.
    ASSERT_NE(attribution, nullptr);
    std::vector<std::string> reinforced;
    for (const auto& e : attribution->events())
        if (e.rfind("item_reinforce", 0) == 0) reinforced.push_back(e);
    // The order matters as well as the number: one fail followed by four successes, matching the
    // five answers routed at the start.
    EXPECT_EQ(reinforced, (std::vector<std::string>{"item_reinforce_fail", "item_reinforce_success", "item_reinforce_success",
                                                    "item_reinforce_success", "item_reinforce_success"}));
    // The first letter is left out so that both Reinforce and reinforce are found in an error's
    // text.
    for (const auto& error : errors) EXPECT_EQ(error.find("einforce"), std::string::npos) << error;
}

TEST_F(ItemReinforceTest, AFailedAttemptSpendsNothingAndLeavesThePopupAsItWas) {
    // A code other than 1000 and no player part: the attempt counts as not made, so stones, level
    // and coins all keep their earlier values.
    server.Route("POST", "/item/reinforce", testing::FakeResponse::Text(200, R"({"code":1100})"));
    Enter();
    OpenReinforceFromTheBag();
    // The settling Tap() fits here because no result popup is to be caught; afterwards the client
    // has had time to handle the refusal.
    Tap(kReinforce, "btnReinforce");
    EXPECT_EQ(Attempts().size(), 1u);
    EXPECT_NE(Reinforce(), nullptr) << "the popup stays open";
    EXPECT_FALSE(Reinforce()->isReinforceAni);
    EXPECT_EQ(Open(kResult), nullptr);
    EXPECT_EQ(Held(9001), 10);
    EXPECT_EQ(ReedRod()->reinforceCount, 0);
    EXPECT_EQ(TextOf(kReinforce, "needItem_Stack/textItemCount"), "<color=#F0C129>10</color>/2");
    EXPECT_EQ(CellBadge("Reed Rod"), "");
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetCoin(), 1500);
    auto* attribution = dynamic_cast<engine::HeadlessAttribution*>(&engine::PlatformServices::Attribution());
    ASSERT_NE(attribution, nullptr);
    // rfind with position 0 looks only at the start of the text, so npos says that the event does
    // not begin with that name.
    for (const auto& e : attribution->events()) EXPECT_EQ(e.rfind("item_reinforce", 0), std::string::npos) << e;
}

TEST_F(ItemReinforceTest, ATapWhileTheAttemptIsOutSendsNoSecondAttempt) {
    auto slow = Answer(true, 900, 58, 40);
    // The delay keeps the first attempt unanswered while the second tap is made one frame later.
    slow.delay = std::chrono::milliseconds(400);
    server.Route("POST", "/item/reinforce", slow);
    Enter();
    OpenReinforceFromTheBag();
    auto* ok = Find(kReinforce, "btnReinforce");
    ASSERT_TRUE(engine::EventSystem::TryTap(*ok));
    pump->Frames(1);
    // The outcome of this tap is left unread: it may be refused or do nothing. What counts is that
    // the server has received one request and that ten stones became eight.
    engine::EventSystem::TryTap(*ok);
    ASSERT_TRUE(RunUntil([] { return Top() == kResult; }));
    Settle();
    EXPECT_EQ(Attempts().size(), 1u);
    EXPECT_EQ(Held(9001), 8) << "the stones of one attempt";
    EXPECT_EQ(ReedRod()->reinforceCount, 1);
}

TEST_F(ItemReinforceTest, CancelReturnsToTheDetailAndTheNextOpeningStartsOnTheTabLastUsed) {
    Enter();
    OpenReinforceFromTheBag();
    Tap(kReinforce, "Button_Tab_off_2");
    Tap(kReinforce, "btnSelect_0");
    Tap(kReinforce, "btnCancel");
    EXPECT_EQ(Top(), kDetail) << "the inventory opens the rod's detail again";
    Tap(kDetail, "btnReinforce");
    ASSERT_EQ(Top(), kReinforce);
    // The tab is remembered in QX_DataManager and so survives the popup's closing, while the
    // chosen coupon is lost with it. The button is therefore off again although the coupon tab is
    // shown.
    EXPECT_TRUE(Shown(kReinforce, "Button_Tab_on_2"));
    EXPECT_FALSE(Shown(kReinforce, "couponSlot_0/selectedMark")) << "a chosen coupon does not outlive the popup";
    EXPECT_FALSE(Enabled(kReinforce, "btnReinforce"));
    FlowNavigationHelper::BackKey();
    Settle();
    EXPECT_EQ(Top(), kDetail);
}

// ---------------------------------------------------------------- the panels' rules

// The player holds 1500 coins, 60 pearls, 40 coral, 10 River Stones and 2
// Polished Shells; each case is the rod's first step.
struct CostCase {
    const char* what;
    // The tab the popup opens on: 0 pays with the material, 1 with coral, 2 with a coupon.
    int tab;
    std::map<std::string, std::string> row;
    bool enabled;
    // The key may be a path such as needItem_Stack/textItemCount, as in Find().
    std::map<std::string, std::string> texts; // widget -> text
    // Complete for the visible prices: one that is shown but not listed here must not be red.
    std::set<std::string> red;                // price texts shown red
    std::set<std::string> hidden;
};

TEST_F(ItemReinforceTest, TheCostPanelsEnableReinforceOnlyWhenEverythingIsHeld) {
    const std::map<std::string, std::string> base{{"CostPearl", "1"}, {"CostCoin", "300"}};
    // Copies the base prices and lets the case's cells replace them, so a material case names only
    // what it is about. The coral and coupon cases do without it, as they need neither pearls nor
    // coins.
    auto with = [&](std::map<std::string, std::string> more) {
        auto all = base;
        for (auto& [k, v] : more) all[k] = v;
        return all;
    };
    // Coins are compared strictly, so 1500 held does not pay 1500 but does pay 1499, while pearls,
    // coral and stacks accept an equal amount. In the last case the single row leads to level 7:
    // the popup opens for the rod at 0, but there is no row for level 1, so the rate reads 0%.
    const std::vector<CostCase> cases = {
        {"coins equal to the cost are not enough", 0, with({{"CostCoin", "1500"}}), false,
         {{"textPriceCoin", "1500"}}, {"textPriceCoin"}, {"itemObj"}},
        {"coins one above the cost", 0, with({{"CostCoin", "1499"}}), true, {}, {}, {}},
        {"pearls equal to the cost are enough", 0, with({{"CostPearl", "60"}}), true, {{"textPricePearl", "60"}}, {}, {}},
        {"one pearl short", 0, with({{"CostPearl", "61"}}), false, {}, {"textPricePearl"}, {}},
        {"a stack exactly held", 0, with({{"CostItemType", "9"}, {"CostItemIndex", "9001"}, {"CostItemCount", "10"}}), true,
         {{"needItem_Stack/textItemCount", "<color=#F0C129>10</color>/10"}}, {}, {"needItem_Item"}},
        {"a stack one short", 0, with({{"CostItemType", "9"}, {"CostItemIndex", "9001"}, {"CostItemCount", "11"}}), false,
         {{"needItem_Stack/textItemCount", "<color=#FF0000>10</color>/11"}}, {}, {}},
        {"a material the item table lacks can never be met",
         0, with({{"CostItemType", "9"}, {"CostItemIndex", "9999"}, {"CostItemCount", "1"}}), false,
         {{"needItem_Stack/textItemCount", "<color=#FF0000>0</color>/1"}}, {}, {}},
        {"coral equal to the cost", 1, {{"CostCoral", "40"}}, true, {{"textPriceCoral", "40"}}, {}, {}},
        {"coral one short", 1, {{"CostCoral", "41"}}, false, {}, {"textPriceCoral"}, {}},
        {"a coupon row starts with none chosen", 2, {{"CouponIndex", "9002|5001"}, {"CouponEffect", "1|1"}}, false,
         {{"Text_SuccessRateInfo", "Success rate 50%"}}, {}, {"couponSlot_2", "couponSlot_0/selectedMark"}},
        {"a rate of a fraction", 0, with({{"ReinforceRateTextkey", "12500"}}), true,
         {{"Text_SuccessRateInfo", "Success rate 12.5%"}}, {}, {}},
        {"no rate row for the next level", 0, with({{"ReinforceLv", "7"}}), true,
         {{"Text_SuccessRateInfo", "Success rate 0%"}}, {}, {}},
    };
    Enter();
    OpenReinforceFromTheBag();
    // Cancelling leads to the rod's detail, where every pass of the loop starts and ends.
    Tap(kReinforce, "btnCancel");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto cells = c.row;
        // ReinforceLv is no ordinary cell here: it is taken out of the map and given to Row() as
        // the level. A case without it describes the step to level 1.
        const std::string level = cells.count("ReinforceLv") ? cells["ReinforceLv"] : "1";
        cells.erase("ReinforceLv");
        // The case's row is the only one in the table, so no row of an earlier case can be picked
        // up.
        testing::ReplaceTableRows("ItemReinforce", {Row(1, std::stoi(level), cells)});
        // The rows and the tab are both set while the popup is closed, since the popup takes them
        // up when it opens.
        Skerry::QX_DataManager::Instance().nowItemReinforceCostType = c.tab;
        ASSERT_EQ(Top(), kDetail);
        Tap(kDetail, "btnReinforce");
        ASSERT_EQ(Top(), kReinforce);
        EXPECT_TRUE(Shown(kReinforce, "Button_Tab_on_" + std::to_string(c.tab)));
        EXPECT_EQ(Enabled(kReinforce, "btnReinforce"), c.enabled);
        for (const auto& [widget, text] : c.texts) EXPECT_EQ(TextOf(kReinforce, widget), text) << widget;
        // Prices on panels the current tab hides are skipped; the coral price, for example, says
        // nothing while the material tab is open.
        for (const char* price : {"textPricePearl", "textPriceCoin", "textPriceCoral"})
            if (Shown(kReinforce, price)) {
                EXPECT_EQ(Red(kReinforce, price), c.red.count(price) > 0) << price;
            }
        for (const auto& name : c.hidden) EXPECT_FALSE(Shown(kReinforce, name)) << name;
        Tap(kReinforce, "btnCancel");
    }
}

TEST_F(ItemReinforceTest, ACouponNotHeldCannotBeChosenAndEachEffectDrivesTheRateLine) {
    // Coupons and effects pair up by position: 9002 with effect 1, 9001 with effect 0 and 5001
    // with effect 1. The bag holds the first two but not 5001.
    Enter({Row(1, 1, {{"ReinforceRateTextkey", "88000"}, {"CouponIndex", "9002|9001|5001"}, {"CouponEffect", "1|0|1"}}),
           Row(2, 2, {})});
    // This has to come after Enter(), which puts the tab back to 0.
    Skerry::QX_DataManager::Instance().nowItemReinforceCostType = 2;
    OpenReinforceFromTheBag();
    EXPECT_EQ(TextOf(kReinforce, "Text_SuccessRateInfo"), "Success rate 88%");
    // The count is searched for inside its own slot, because every slot has a widget named
    // txtCount.
    auto count = [](int cell) {
        auto* slot = Find(kReinforce, "couponSlot_" + std::to_string(cell));
        auto* t = slot ? engine::FindWidget<engine::Text>(*slot, "txtCount") : nullptr;
        return t ? t->text : "<none>";
    };
    EXPECT_EQ(count(2), "<color=#FF0000>0</color>/1");
    EXPECT_FALSE(Enabled(kReinforce, "btnSelect_2")) << "a coupon not held";
    Tap(kReinforce, "btnSelect_0");
    EXPECT_EQ(TextOf(kReinforce, "Text_SuccessRateInfo"), "Success rate 100%") << "effect 1";
    Tap(kReinforce, "btnSelect_1");
    EXPECT_EQ(TextOf(kReinforce, "Text_SuccessRateInfo"), "Success rate 88%") << "effect 0: the table's rate";
    EXPECT_TRUE(Enabled(kReinforce, "btnSelect_0")) << "the earlier choice is released";

    // An effect the client does not know leaves the line as it stands.
    Tap(kReinforce, "btnCancel");
    // The popup is closed before the rows change, so the next opening reads them. Coupon 9001 now
    // has effect 2.
    testing::ReplaceTableRows("ItemReinforce", {Row(1, 1, {{"ReinforceRateTextkey", "88000"}, {"CouponIndex", "9002|9001"},
                                                           {"CouponEffect", "1|2"}})});
    Tap(kDetail, "btnReinforce");
    Tap(kReinforce, "btnSelect_0");
    Tap(kReinforce, "btnSelect_1");
    // The 100% comes from the coupon tapped first. Had the unknown effect reset the line, it would
    // read 88% here.
    EXPECT_EQ(TextOf(kReinforce, "Text_SuccessRateInfo"), "Success rate 100%");
    EXPECT_TRUE(Enabled(kReinforce, "btnReinforce"));
}

TEST_F(ItemReinforceTest, AnItemWithNoNextStepInItsRowsKeepsThePopupShut) {
    Enter();
    // The rod's track ends where the rod stands (bad data; the detail's
    // button checks only for the exact end).
    testing::ReplaceTableRows("ItemReinforce",
                              {testing::TableLine<tb_ItemReinforce>({{"Index", "9"}, {"ReinforceType", "2"}, {"ReinforceLv", "1"}})});
    // The popup is pushed directly with the rod under the key item_info, so what is tested is its
    // own check and not the button of the detail. The detail was never opened, which is why the
    // inventory page is on top afterwards.
    auto parameters = FlowNavigationHelper::SpawnParam();
    parameters->Set("item_info", ReedRod());
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_ItemReinforce, parameters);
    Settle();
    EXPECT_EQ(Open(kReinforce), nullptr);
    EXPECT_EQ(Top(), "Inventory_Ui");
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("has no next step"), std::string::npos) << errors.back();
    EXPECT_TRUE(Attempts().empty());
}

TEST(ItemReinforceAbilityOrder, MainAndSubFirstThenEveryOtherTypeOnce) {
    struct Case {
        int kind;
        std::vector<int> first;
    };
    const Case cases[] = {{1, {1, 3}}, {2, {5, 2}}, {3, {9, 4}}, {4, {11, 12}}, {5, {14}}, {6, {13}}, {7, {10}}, {8, {5}},
                          {9, {}},     {0, {}}};
    // Kind 1, for example, must begin with 1 and 3 and go on with the remaining 30 types in rising
    // order. Kinds 9 and 0 put nothing first, so their whole list rises.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto order = ItemReinforce_AbilityInfo::AbilityOrder(c.kind);
        // Fatal, because the checks below step into the list by the length of the expected start
        // and need that many entries.
        ASSERT_EQ(order.size(), 32u);
        EXPECT_TRUE(std::equal(c.first.begin(), c.first.end(), order.begin()));
        // A set drops duplicates, so 32 entries in it mean that no type appears twice.
        EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 32u);
        EXPECT_TRUE(std::is_sorted(order.begin() + static_cast<std::ptrdiff_t>(c.first.size()), order.end()));
    }
}

} // namespace

namespace {

// ---------------------------------------------------------------- a slow answer

// The tab and the coupon change while the attempt is out (past the overlay,
// which refuses the finger's taps): the answer takes the stones that were
// paid, not the coupon shown when it comes.
TEST_F(ItemReinforceTest, ATabAndACouponChosenWhileTheAttemptIsOutLeaveWhatWasPaidTaken) {
    auto slow = Answer(true, 900, 58, 40);
    slow.delay = std::chrono::milliseconds(700);
    server.Route("POST", "/item/reinforce", slow);
    Enter();
    OpenReinforceFromTheBag();
    ASSERT_EQ(Held(9001), 10);
    ASSERT_EQ(Held(9002), 2);
    // The kind is compared here and not just the tap's truth value, to be sure that the button
    // itself was tapped and the attempt is on its way.
    ASSERT_EQ(engine::EventSystem::TryTap(*Find(kReinforce, "btnReinforce")).kind,
              engine::EventSystem::TapResult::Kind::Tapped);
    EXPECT_NE(engine::EventSystem::TryTap(*Find(kReinforce, "Button_Tab_off_2")).kind,
              engine::EventSystem::TapResult::Kind::Tapped)
        << "the tab switched while the attempt was out";
    // Invoking onClick goes past the event system and its overlay, so the popup's own handlers run
    // while the answer is still out.
    Find(kReinforce, "Button_Tab_off_2")->GetComponent<engine::Button>()->onClick.Invoke();
    Find(kReinforce, "btnSelect_0")->GetComponent<engine::Button>()->onClick.Invoke();
    // Makes sure the new choice took hold before the answer comes; otherwise the counts below
    // would prove nothing.
    ASSERT_TRUE(Shown(kReinforce, "couponSlot_0/selectedMark"));
    ASSERT_TRUE(RunUntil([] { return Top() == kResult; }));
    Settle();
    EXPECT_EQ(Attempts().size(), 1u);
    // Type 0 is the material tab, where the attempt was sent. The two counts below must follow
    // this and not the coupon tab now on show.
    EXPECT_TRUE(Has(Attempts().front(), "\"cost_Type\":0")) << Attempts().front();
    EXPECT_EQ(Held(9001), 8) << "the two stones paid";
    EXPECT_EQ(Held(9002), 2) << "the coupon chosen after the send is kept";
    EXPECT_EQ(ReedRod()->reinforceCount, 1);
}

// The back key before the answer is dropped: the popup stays for its answer,
// which spends, raises the level and shows its result once.
TEST_F(ItemReinforceTest, TheBackKeyBeforeTheAnswerLeavesThePopupToItsResult) {
    auto slow = Answer(true, 900, 58, 40);
    slow.delay = std::chrono::milliseconds(700);
    server.Route("POST", "/item/reinforce", slow);
    Enter();
    OpenReinforceFromTheBag();
    ASSERT_EQ(engine::EventSystem::TryTap(*Find(kReinforce, "btnReinforce")).kind,
              engine::EventSystem::TapResult::Kind::Tapped);
    // Pressed while the request is still unanswered, and so earlier than in the long test above,
    // where the animation was already playing.
    FlowNavigationHelper::BackKey();
    pump->Frames(5);
    EXPECT_NE(Reinforce(), nullptr) << "the back key closed the popup under its answer";
    ASSERT_TRUE(RunUntil([] { return Top() == kResult; }));
    Settle();
    EXPECT_EQ(Attempts().size(), 1u);
    EXPECT_EQ(Held(9001), 8);
    EXPECT_EQ(ReedRod()->reinforceCount, 1);
    // Top() would look the same with two results stacked on each other, so the open screens of
    // that name are counted.
    int results = 0;
    for (const auto& e : engine::ScreenStack::OpenScreens()) results += e.name == kResult ? 1 : 0;
    EXPECT_EQ(results, 1);
}

} // namespace
