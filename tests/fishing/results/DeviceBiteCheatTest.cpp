// The developer cheat popup against the loopback development server: what
// it shows, what it sends and what its answers change, as a tester uses it
// from the fishing page.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ResultsFixture.h"
#include "data/tables/tb_Fish.h"
#include "data/tables/tb_Item.h"
#include "data/tables/tb_ItemReinforce.h"
#include "data/tables/tb_PartnerItem.h"
#include "engine/HttpClient.h"
#include "engine/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ViewNode.h"
#include "fishing/results/Popup_DeviceBiteCheat.h"
#include "items/InventoryViewModel.h"
#include "items/ItemInfo.h"
#include "partners/PartnerViewModel.h"
#include "protocol/records/Item.h"
#include "tests/fishing/ServerConnection.h"

namespace results_test {
namespace {

using Rivercast::Popup_DeviceBiteCheat;
using Rivercast::RC_InGame_Ui;

constexpr int kFish = 2003;         // lengths 100 to 250
constexpr int kRod = 1205;          // an owned rod of reinforcement type 7
constexpr int kPartnerGift = 40011; // a partner item

// Each test follows one path: Enter opens the fishing page, Open pushes the popup over it, Tap,
// Choose and Type work its widgets, Answered pumps until a condition holds, and Sent reads back
// what the server recorded. SetUp seeds the table rows that the popup's lists and ranges come
// from, so a test that expects a cell number or a slider limit depends on those rows.
class DeviceBiteCheatTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        fishing_test::ConnectTo(server, &popups);
        AddPoolRow(Popup_DeviceBiteCheat::kName, "Blueprints/0_Pool/Ui/Popup/");
        auto fish = std::make_shared<tb_FishEx>();
        fish->Index = kFish;
        fish->MinLength = 100;
        fish->MaxLength = 250;
        TableData::Instance().Fish.TryAdd(fish);
        auto rod = std::make_shared<tb_ItemEx>();
        rod->Index = kRod;
        rod->ItemType = 1;
        rod->ReinforceType = 7;
        TableData::Instance().Item.TryAdd(rod);
        // The same shared row goes into two tables, one read through TableData and one through the
        // class's own Manager. Both hold a reference, so TearDown has to clear both.
        tb_Item::Manager.TryAdd(rod); // the inventory's lookup
        auto gift = std::make_shared<tb_PartnerItemEx>();
        gift->Index = kPartnerGift;
        TableData::Instance().PartnerItem.TryAdd(gift);
        tb_PartnerItem::Manager.TryAdd(gift); // the partner bag's lookup
        // Type 7 has a gap between levels 2 and 9, and type 8 reaches 15. A slider maximum of 9
        // can therefore come neither from counting the rows of type 7, which gives 3, nor from the
        // highest level of the whole table, which gives 15. The index type * 100 + level keeps the
        // rows apart: 701, 702, 709 and 815.
        for (const auto& [type, level] : {std::pair{7, 1}, {7, 2}, {7, 9}, {8, 15}}) {
            auto row = std::make_shared<tb_ItemReinforceEx>();
            row->Index = type * 100 + level;
            row->ReinforceType = type;
            row->ReinforceLv = level;
            TableData::Instance().ItemReinforce.TryAdd(row);
        }
    }
    void TearDown() override {
        // Requests are aborted before the tables are emptied, so that no answer is left to arrive
        // once the rows it may need are gone. The base class is torn down last, the reverse of
        // SetUp.
        engine::HttpClient::Instance().AbortAll();
        // The tables are reached through shared instances that outlive the fixture, so rows left
        // here would still be present in the next test.
        TableData::Instance().Fish.Clear();
        TableData::Instance().Item.Clear();
        TableData::Instance().PartnerItem.Clear();
        TableData::Instance().ItemReinforce.Clear();
        tb_Item::Manager.Clear();
        tb_PartnerItem::Manager.Clear();
        ResultsTest::TearDown();
    }

    // Returns null when the page did not open, which the tests assert on first. The wait matters
    // because the tests touch widgets as a finger does, and a covered widget fails its tap.
    RC_InGame_Ui* Enter() {
        RC_InGame_Ui* page = EnterFishing();
        if (page) UntilTheBlindLifts();
        return page;
    }
    // Pushed as a developer pushes it, on the page of `category`.
    Popup_DeviceBiteCheat* Open(Popup_DeviceBiteCheat::Category category, int stage = 101) {
        auto parameters = Rivercast::FlowNavigationHelper::SpawnParam();
        parameters->Set("category", category);
        // The stage given here comes back as stage_idx in the bite request; the default of 101 is
        // what the bite test expects there.
        parameters->Set("stage", stage);
        auto* popup = Rivercast::FlowNavigationHelper::PushSystem<Popup_DeviceBiteCheat>(Popup_DeviceBiteCheat::kName, parameters);
        if (popup) UntilTheBlindLifts();
        return popup;
    }
    // Null counts as not shown, so a failed lookup can be passed in directly. The tests also call
    // this with the pointer they got from Open after the popup has closed, which relies on the
    // object outliving its closing.
    static bool IsShown(const Popup_DeviceBiteCheat* popup) { return popup && popup->IsVisible; }
    // A tap as a finger's, on the popup's widget of that name.
    static bool Tap(Popup_DeviceBiteCheat& popup, const std::string& name) {
        // A missing widget is reported by name and returns false, so a caller's ASSERT_TRUE stops
        // the test before it goes on with a tap that never happened.
        engine::GameObject* go = engine::FindChild(popup.gameObject(), name);
        if (!go) {
            ADD_FAILURE() << name << " is not on the popup";
            return false;
        }
        const bool reached = engine::EventSystem::Tap(*go);
        EXPECT_TRUE(reached) << name << " is covered or not there to touch";
        return reached;
    }
    // Opens a list with its button, waits for its fade, and taps the toggle of entry `index`.
    void Choose(Popup_DeviceBiteCheat& popup, const std::string& openButton, engine::RecyclingScrollList* list, int index) {
        // A fatal assertion leaves only this helper, not the calling test. The entry is merely
        // marked here: the caller still has to tap the list's own select button to confirm the
        // choice and close the list.
        ASSERT_TRUE(Tap(popup, openButton));
        pump->Seconds(0.3);
        ASSERT_NE(list, nullptr);
        engine::GameObject* cell = list->CellAt(index);
        ASSERT_NE(cell, nullptr) << "entry " << index << " has a cell";
        engine::GameObject* toggle = engine::FindChild(*cell, "_selectToggle");
        ASSERT_NE(toggle, nullptr);
        ASSERT_TRUE(engine::EventSystem::Tap(*toggle));
    }
    static std::string Label(const engine::Ref<engine::Text>& text) { return text ? text->text : std::string("<none>"); }
    // The path must match exactly, so "/cheat" does not pick up "/cheat/item/insert". Requests
    // keep the order in which the server lists them, which lets tests index them or take the last,
    // and the result is a copy that later requests do not change.
    std::vector<testing::RecordedRequest> Sent(const std::string& path) const {
        std::vector<testing::RecordedRequest> found;
        for (auto& request : server.requests())
            if (request.path == path) found.push_back(request);
        return found;
    }
    bool Answered(const std::function<bool()>& done) { return pump->UntilAnswered(done, std::numeric_limits<int>::max(), 10); }
    void Type(const engine::Ref<engine::InputField>& field, const std::string& text) {
        ASSERT_TRUE(field);
        field->SetText(text);
    }

    testing::FakeHttpServer server{testing::FakeHttpServer::Scheme::Https};
    std::vector<int> popups;
};

TEST_F(DeviceBiteCheatTest, ABiteOfTheChosenFishAtTheChosenSizeGoesToTheFishingPage) {
    server.Route("POST", "/cheat/fishing/bite",
                 testing::FakeResponse::Text(200, R"({"code":1000,"biteFish":{"is_predator":0,"bait_fish_idx":2003,)"
                                                  R"("bite_fish":{"fish_idx":2003,"fish_length":175}}})"));
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    Popup_DeviceBiteCheat* popup = Open(Popup_DeviceBiteCheat::Category::Bite);
    ASSERT_TRUE(IsShown(popup));
    EXPECT_TRUE(popup->_biteCategoryObject->activeSelf());
    EXPECT_FALSE(popup->_playerCategoryObject->activeSelf());
    EXPECT_EQ(Label(popup->_biteFishIdLabel), Popup_DeviceBiteCheat::kNoFish);
    // Until a fish is chosen there is no length range for the slider to work on and no fish to
    // send, so both controls start disabled.
    EXPECT_FALSE(popup->_biteButton->interactable());
    EXPECT_FALSE(popup->_biteFishSizeSlider->interactable());

    // Select with nothing chosen keeps the list open.
    ASSERT_TRUE(Tap(*popup, "_biteFishIdListButton"));
    pump->Seconds(0.3);
    ASSERT_TRUE(Tap(*popup, "_fishIdListSelectedButton"));
    EXPECT_EQ(Label(popup->_biteFishIdLabel), Popup_DeviceBiteCheat::kNoFish);
    EXPECT_TRUE(popup->_fishIdListCanvasGroup->blocksRaycasts) << "the list stays open";

    // At 0.8 the size would be 100 + 150 x 0.8 = 220, shown as 2.20 cm. The 1.00 cm expected below
    // therefore proves that choosing a fish resets the size and does not merely keep the slider's
    // position.
    popup->_biteFishSizeSlider->SetValueWithoutNotify(0.8f); // the slider left elsewhere
    engine::GameObject* cell = popup->_fishIdListScrollRect->CellAt(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(engine::FindWidget<engine::Text>(*cell, "_idLabel")->text, "2003");
    ASSERT_TRUE(engine::EventSystem::Tap(*engine::FindChild(*cell, "_selectToggle")));
    ASSERT_TRUE(Tap(*popup, "_fishIdListSelectedButton"));
    pump->Seconds(0.3);
    EXPECT_FALSE(popup->_fishIdListCanvasGroup->blocksRaycasts) << "the list closed";
    EXPECT_TRUE(popup->_biteButton->interactable());
    EXPECT_EQ(Label(popup->_biteFishSizeLabel), "1.00 cm") << "a chosen fish starts at its minimum";
    popup->_biteFishSizeSlider->SetValue(0.5f);
    EXPECT_EQ(Label(popup->_biteFishSizeLabel), "1.75 cm");

    ASSERT_TRUE(Tap(*popup, "_biteButton"));
    // Waiting for the page's flag, not just for the request, makes sure the answer has been
    // handled before anything else is checked.
    ASSERT_TRUE(Answered([&] { return page->isDeviceCheat; })) << "the page took the developer's bite";
    const auto sent = Sent("/cheat/fishing/bite");
    // Exactly one request also shows that the earlier select tap, with nothing chosen, sent no
    // bite.
    ASSERT_EQ(sent.size(), 1u);
    const auto body = engine::json::Json::parse(sent[0].body);
    EXPECT_EQ(body["fish_index"], kFish);
    EXPECT_EQ(body["fish_size"], 175);
    EXPECT_EQ(body["stage_idx"], 101);
    pump->Frames(2);
    // The popup is looked up afresh in the navigator's history; finding none there passes as well,
    // since IsShown accepts null.
    EXPECT_FALSE(IsShown(Rivercast::FlowNavigationHelper::Navigator()->GetHistoryUiEntity<Popup_DeviceBiteCheat>(
        Popup_DeviceBiteCheat::kName)))
        << "a success closes the popup";
}

// One slider position with the whole-number size expected in the request and the label expected on
// the popup, which is that size divided by 100.
struct SizeCase {
    float slider;
    int size;
    const char* shown;
};

TEST_F(DeviceBiteCheatTest, TheSizeIsTheMinimumPlusTheRangeAtTheSliderRoundedUp) {
    server.Route("POST", "/cheat/fishing/bite", testing::FakeResponse::Text(200, R"({"code":1000})"));
    ASSERT_NE(Enter(), nullptr);
    // The second case fixes the rounding: 100 + 150 x 0.001 = 100.15 must become 101, where
    // truncating or rounding to the nearest would give 100. The last two cases are the ends of the
    // range, which must come out exactly.
    const SizeCase cases[] = {{0.5f, 175, "1.75 cm"}, {0.001f, 101, "1.01 cm"}, {0.0f, 100, "1.00 cm"}, {1.0f, 250, "2.50 cm"}};
    std::size_t expectedRequests = 0;
    for (const SizeCase& c : cases) {
        // A successful bite closes the popup, so each case opens it again and chooses the fish
        // anew.
        Popup_DeviceBiteCheat* popup = Open(Popup_DeviceBiteCheat::Category::Bite);
        ASSERT_TRUE(IsShown(popup));
        Choose(*popup, "_biteFishIdListButton", popup->_fishIdListScrollRect.get(), 0);
        ASSERT_TRUE(Tap(*popup, "_fishIdListSelectedButton"));
        pump->Seconds(0.3);
        popup->_biteFishSizeSlider->SetValue(c.slider);
        EXPECT_EQ(Label(popup->_biteFishSizeLabel), c.shown) << c.slider;
        ASSERT_TRUE(Tap(*popup, "_biteButton"));
        ++expectedRequests;
        // The server's record grows over the loop, so the count must reach this case's number
        // before back() is sure to be this case's request. Waiting for the popup to close as well
        // keeps the next Open from meeting one still on show.
        ASSERT_TRUE(Answered([&] { return Sent("/cheat/fishing/bite").size() == expectedRequests && !IsShown(popup); }));
        EXPECT_EQ(engine::json::Json::parse(Sent("/cheat/fishing/bite").back().body)["fish_size"], c.size) << c.slider;
        pump->Frames(2);
    }
}

TEST_F(DeviceBiteCheatTest, APlayerCallSendsTheChosenKeysAndTheRecordKeepsTheLastValues) {
    server.Route("POST", "/cheat",
                 testing::FakeResponse::Text(200, R"({"code":1000,"player":{"level":12}})"));
    ASSERT_NE(Enter(), nullptr);
    Popup_DeviceBiteCheat* popup = Open(Popup_DeviceBiteCheat::Category::Player);
    ASSERT_TRUE(IsShown(popup));
    EXPECT_TRUE(popup->_playerCategoryObject->activeSelf());
    EXPECT_TRUE(popup->_playerToggle->isOn());
    EXPECT_EQ(popup->_coinAmountInputField->text(), "0");
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the placeholder begins with kCurrent; what follows it is left unchecked.
    EXPECT_EQ(dynamic_cast<engine::Text*>(popup->_playerLvInputField->placeholder.get())->text.rfind(
                  Popup_DeviceBiteCheat::kCurrent, 0),
              0u);

    // Every toggle off: still posted, with the fresh record's zeros.
    ASSERT_TRUE(Tap(*popup, "_playerSettingButton"));
    ASSERT_TRUE(Answered([&] { return Sent("/cheat").size() == 1 && !IsShown(popup); }));
    auto body = engine::json::Json::parse(Sent("/cheat")[0].body);
    // These zeros hold only while the request record is fresh, so this call has to come before the
    // one that sends a level.
    EXPECT_EQ(body["level"], 0);
    EXPECT_EQ(body["coin"], 0);
    pump->Frames(2);

    // Level and coins chosen; the coin text does not parse, so coins stay unset.
    popup = Open(Popup_DeviceBiteCheat::Category::Player);
    ASSERT_TRUE(IsShown(popup));
    // One tap turns a toggle on, because a newly opened popup starts with them off.
    ASSERT_TRUE(Tap(*popup, "_playerLvToggle"));
    ASSERT_TRUE(Tap(*popup, "_coinAmountToggle"));
    Type(popup->_playerLvInputField, "12");
    Type(popup->_coinAmountInputField, "lots");
    ASSERT_TRUE(Tap(*popup, "_playerSettingButton"));
    ASSERT_TRUE(Answered([&] { return Sent("/cheat").size() == 2 && !IsShown(popup); }));
    body = engine::json::Json::parse(Sent("/cheat")[1].body);
    EXPECT_EQ(body["level"], 12);
    EXPECT_EQ(body["coin"], 0);
    pump->Frames(2);

    // All off again: the pooled record still carries the level sent last.
    popup = Open(Popup_DeviceBiteCheat::Category::Player);
    ASSERT_TRUE(IsShown(popup));
    ASSERT_TRUE(Tap(*popup, "_playerSettingButton"));
    ASSERT_TRUE(Answered([&] { return Sent("/cheat").size() == 3 && !IsShown(popup); }));
    body = engine::json::Json::parse(Sent("/cheat")[2].body);
    EXPECT_EQ(body["level"], 12) << "the request record is pooled and keeps its values";
}

// The seeded tables give the item list two entries, the rod at 0 and the partner item at 1, so
// entry 1 is the one chosen. The answer carries its item under partner_inven, and the test checks
// both sides: the partner bag gains it and the inventory count stays as it was.
TEST_F(DeviceBiteCheatTest, AnInsertAnsweredWithAPartnerItemGoesToThePartnerBagNotTheInventory) {
    server.Route("POST", "/cheat/item/insert",
                 testing::FakeResponse::Text(
                     200, R"({"code":1000,"partner_inven":{"idx":77,"item_idx":40011,"item_type":1,"count":3}})"));
    ASSERT_NE(Enter(), nullptr);
    // The count is taken before the call and compared afterwards, so the check does not depend on
    // what the inventory held at the start.
    const int inventoryBefore = Rivercast::GameIoc::InventoryViewModel()->GetStackItemCount(kPartnerGift);
    Popup_DeviceBiteCheat* popup = Open(Popup_DeviceBiteCheat::Category::Player);
    ASSERT_TRUE(IsShown(popup));
    // Cells list the item rows first, then the partner item rows.
    Choose(*popup, "_itemIdListOpenButton", popup->_itemIdListScrollRect.get(), 1);
    ASSERT_TRUE(Tap(*popup, "_itemIdListSelectedButton"));
    pump->Seconds(0.3);
    Type(popup->_itemAmountInputField, "3");
    ASSERT_TRUE(Tap(*popup, "_itemIdSettingButton"));
    ASSERT_TRUE(Answered([&] { return !IsShown(popup); }));
    const auto sent = Sent("/cheat/item/insert");
    ASSERT_EQ(sent.size(), 1u);
    const auto body = engine::json::Json::parse(sent[0].body);
    EXPECT_EQ(body["item_idx"], kPartnerGift);
    EXPECT_EQ(body["item_count"], 3);
    EXPECT_FALSE(Rivercast::GameIoc::PartnerViewModel()->GetPartnerItems(kPartnerGift).empty()) << "in the partner bag";
    EXPECT_EQ(Rivercast::GameIoc::InventoryViewModel()->GetStackItemCount(kPartnerGift), inventoryBefore);
}

TEST_F(DeviceBiteCheatTest, TheReinforceSliderRunsFromOneToTheHighestLevelOfTheItemsType) {
    server.Route("POST", "/cheat/item/reinforce", testing::FakeResponse::Text(200, R"({"code":1000})"));
    ASSERT_NE(Enter(), nullptr);
    Rivercast::Service::Param::Item owned;
    // 501 identifies this owned copy, while item_idx names its table row. The request must carry
    // the first, as user_item_idx. The rod is added before the popup opens so that the popup finds
    // it for its list.
    owned.idx = 501;
    owned.item_type = 1;
    owned.item_idx = kRod;
    Rivercast::GameIoc::InventoryViewModel()->AddItem(owned, 0);
    Popup_DeviceBiteCheat* popup = Open(Popup_DeviceBiteCheat::Category::Player);
    ASSERT_TRUE(IsShown(popup));
    ASSERT_EQ(popup->_enhanceItems.size(), 1u) << "the owned rod, not the default items";
    EXPECT_FALSE(popup->_itemEnhanceLvSlider->interactable());
    Choose(*popup, "_itemEnhanceListOpenButton", popup->_itemEnhanceListScrollRect.get(), 0);
    ASSERT_TRUE(Tap(*popup, "_itemEnhanceListSelectedButton"));
    pump->Seconds(0.3);
    EXPECT_TRUE(popup->_itemEnhanceLvSlider->interactable());
    EXPECT_EQ(popup->_itemEnhanceLvSlider->minValue(), 1.0f);
    EXPECT_EQ(popup->_itemEnhanceLvSlider->maxValue(), 9.0f) << "the highest level of type 7";
    // 20 lies beyond the maximum and is held at 9, and both the label and the request's
    // reinforce_count must show the held value.
    popup->_itemEnhanceLvSlider->SetValue(20.0f);
    EXPECT_EQ(Label(popup->_itemEnhanceLvLabel), "9");
    ASSERT_TRUE(Tap(*popup, "_itemEnhanceSettingButton"));
    ASSERT_TRUE(Answered([&] { return !IsShown(popup); }));
    const auto sent = Sent("/cheat/item/reinforce");
    ASSERT_EQ(sent.size(), 1u);
    const auto body = engine::json::Json::parse(sent[0].body);
    EXPECT_EQ(body["user_item_idx"], 501);
    EXPECT_EQ(body["reinforce_count"], 9);
}

// No route is set up, as no request is expected. Each tap lacks one thing: a number that parses,
// an amount, a chosen item, or an item to reinforce.
TEST_F(DeviceBiteCheatTest, UnparsableOrMissingChoicesSendNothingAndLeaveThePopupOpen) {
    ASSERT_NE(Enter(), nullptr);
    Popup_DeviceBiteCheat* popup = Open(Popup_DeviceBiteCheat::Category::Player);
    ASSERT_TRUE(IsShown(popup));
    Type(popup->_partnerInputField, "ten");
    ASSERT_TRUE(Tap(*popup, "_partnerSettingButton"));
    Type(popup->_itemAmountInputField, "");
    ASSERT_TRUE(Tap(*popup, "_itemIdSettingButton"));
    // A whole amount but no item chosen, a level but no item to reinforce.
    Type(popup->_itemAmountInputField, "5");
    ASSERT_TRUE(Tap(*popup, "_itemIdSettingButton"));
    // No item is chosen to set the slider's range, so the test sets the upper end by hand. With 3
    // inside it and shown on the label, the missing item is what holds the request back.
    popup->_itemEnhanceLvSlider->SetMaxValue(5.0f);
    popup->_itemEnhanceLvSlider->SetValue(3.0f);
    EXPECT_EQ(Label(popup->_itemEnhanceLvLabel), "3");
    ASSERT_TRUE(Tap(*popup, "_itemEnhanceSettingButton"));
    // The absence of a request cannot be waited for, so 30 frames give a wrongly sent one time to
    // reach the server before the record is checked.
    pump->Frames(30);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(IsShown(popup));
    ASSERT_TRUE(Tap(*popup, "_closeButton"));
    pump->Frames(2);
    EXPECT_FALSE(IsShown(popup));
}

} // namespace
} // namespace results_test
