// The partner bag in the whole client: it lands on the costume tab; the
// straw hat given to Quenna ("/partner/dressinput") with the large box in
// her hand and the level-up only after the result's OK; a gift sold
// ("/partner/sellitem"); a cancel that sends nothing but the inventory's
// message; the letter used ("/partner/add") to unlock Maren; the close; the
// cells' action and sell buttons by registration and sale flag, and a stack
// sold piece by piece.
#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "engine/ui/Toggle.h"
#include "framework/screens/GameMessenger.h"
#include "items/InventoryUiMessages.h"
#include "partners/room/PartnerRoomParts.h"
#include "partners/room/Partner_PopupInventory.h"
#include "tests/app/PartnerRoomFixture.h"

namespace {

using Rivercast::ePopupUi;
using Rivercast::FlowNavigationHelper;
using Rivercast::Partner_PopupInventory;

class PartnerBagPopupTest : public app_test::PartnerRoomTest {
protected:
    // The main menu's bag button: only the info panel stays, then the bag.
    void OpenBag() {
        Rivercast::ActivePartnerMainInteraction::InfoOnly().Publish();
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_PartnerInventory);
        Settle(1.0, 3);
    }
    std::vector<std::string> CellNames() {
        std::vector<std::string> names;
        if (auto* bag = OpenAs<Partner_PopupInventory>("Popup_PartnerInventory"))
            for (auto* cell : bag->Cells()) names.push_back(cell->name());
        return names;
    }
    bool TapCell(const std::string& cell, const std::string& button) {
        engine::GameObject* go = Find("Popup_PartnerInventory", cell);
        if (!go) ADD_FAILURE() << cell << " is not listed";
        return go && TapIn(engine::FindChild(*go, button));
    }
};

TEST_F(PartnerBagPopupTest, ACostumeGiftASaleACancelAndAPartnerUnlock) {
    Enter();
    int selectItem = 0;
    Rivercast::GameMessenger::Instance().Register<InventoryUiMessages::SelectItemMessage>(
        this, [&selectItem](const InventoryUiMessages::SelectItemMessage&) { ++selectItem; });
    OpenBag();
    auto* bag = OpenAs<Partner_PopupInventory>("Popup_PartnerInventory");
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(bag->_clothBtn->isOn());
    ASSERT_EQ(CellNames(), std::vector<std::string>{"item_7003"});
    EXPECT_EQ(engine::FindWidget<engine::Text>(*Find("Popup_PartnerInventory", "item_7003"), "_itemNameText")->text,
              "Straw Hat of Quenna");
    // The costume tab's new marks are cleared by the opening.
    EXPECT_FALSE(Model()->IsNewItemInBag(PartnerInventoryCategory::Clothes));

    // The hat given to Quenna: asked first, then registered.
    ASSERT_TRUE(TapCell("item_7003", "_giftOrUseBtn"));
    ASSERT_NE(Open("Popup_PartnerRoomItem"), nullptr);
    EXPECT_EQ(TextOf("Popup_PartnerRoomItem", "_InfoText"), "Give this costume piece to your partner?");
    EXPECT_FALSE(Find("Popup_PartnerRoomItem", "_priceObj")->activeSelf());
    ASSERT_TRUE(Tap("Popup_PartnerRoomItem", "_okBtn"));
    EXPECT_EQ(Count("/partner/dressinput"), 1);
    EXPECT_NE(LastBody("/partner/dressinput").find(R"("item_idx":103)"), std::string::npos) << LastBody("/partner/dressinput");
    EXPECT_EQ(animations.back(), static_cast<int>(Skerry::QX_Enum::eNpcAniValue::joy02));
    engine::Transform* box = bag->_tempGiftObjTrans.Held();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->gameObject().activeSelf()); // the large box shows at once
    EXPECT_EQ(box->parent()->gameObject().name(), Rivercast::PartnerHandBox::kHandBone);
    ASSERT_NE(Open("Popup_PartnerResultView"), nullptr);
    EXPECT_EQ(TextOf("Popup_PartnerResultView", "_InfoText"), "Straw Hat of Quenna is now hers to wear.");
    EXPECT_TRUE(CellNames().empty()); // registered: the piece left the bag
    EXPECT_EQ(TextOf("Popup_PartnerInventory", "_emptyText"), "Nothing here yet.");
    // The level rose with the piece, but the level-up waits for the result's OK.
    EXPECT_EQ(Open("Popup_PartnerLevelUp"), nullptr);
    ASSERT_TRUE(Tap("Popup_PartnerResultView", "_okBtn"));
    ASSERT_NE(Open("Popup_PartnerLevelUp"), nullptr);
    ClosePopups({"Popup_PartnerLevelUp", "Popup_PartnerLevelUpNoti"});

    // The gift tab lists the gifts; its cells lead to the gift popup.
    ASSERT_TRUE(Tap("Popup_PartnerInventory", "_giftBtn"));
    ASSERT_EQ(CellNames(), (std::vector<std::string>{"item_7101", "item_7102"}));

    // The letter: a cancel asks nothing of the server.
    ASSERT_TRUE(Tap("Popup_PartnerInventory", "_etcBtn"));
    ASSERT_EQ(CellNames(), std::vector<std::string>{"item_7202"});
    ASSERT_TRUE(TapCell("item_7202", "_giftOrUseBtn"));
    EXPECT_EQ(TextOf("Popup_PartnerRoomItem", "_InfoText"), "Use this item?");
    ASSERT_TRUE(Tap("Popup_PartnerRoomItem", "_cancelBtn"));
    EXPECT_EQ(Open("Popup_PartnerRoomItem"), nullptr);
    EXPECT_EQ(Count("/partner/add"), 0);
    EXPECT_EQ(selectItem, 1);
    // Used: Maren joins.
    ASSERT_TRUE(TapCell("item_7202", "_giftOrUseBtn"));
    ASSERT_TRUE(Tap("Popup_PartnerRoomItem", "_okBtn"));
    EXPECT_EQ(Count("/partner/add"), 1);
    EXPECT_NE(LastBody("/partner/add").find(R"("partner_idx":70003)"), std::string::npos) << LastBody("/partner/add");
    EXPECT_TRUE(Model()->IshavePartnerCheck(70003));
    EXPECT_EQ(TextOf("Popup_PartnerResultView", "_InfoText"), "Letter from Maren was used: Maren joins you.");
    ASSERT_TRUE(Tap("Popup_PartnerResultView", "_okBtn"));

    rooms.clear();
    ASSERT_TRUE(Tap("Popup_PartnerInventory", "_closeBtn"));
    EXPECT_EQ(Open("Popup_PartnerInventory"), nullptr);
    EXPECT_EQ(bag->_tempGiftObjTrans.Held(), nullptr);
    EXPECT_EQ(rooms, std::vector<std::string>{kRoomDefault});
    Rivercast::GameMessenger::Instance().Unregister(this);
}

// A failed sale opens no result and leaves the tab; a sale that goes through
// removes the sold piece's cell. The bag opens on the costume tab each time,
// also after another tab; a gift cell's button closes the bag for the gift
// popup.
TEST_F(PartnerBagPopupTest, ASaleFailedThenSoldAndTheGiftButtonLeadsToTheGiftPopup) {
    server.Route("POST", "/partner/sellitem", testing::FakeResponse::Text(200, R"({"code":1500})"));
    Enter();
    OpenBag();
    ASSERT_TRUE(TapCell("item_7003", "_sellBtn"));
    EXPECT_EQ(TextOf("Popup_PartnerRoomItem", "_InfoText"), "Sell this item?");
    EXPECT_TRUE(Find("Popup_PartnerRoomItem", "_priceObj")->activeSelf());
    EXPECT_EQ(TextOf("Popup_PartnerRoomItem", "_priceText"), "50");
    ASSERT_TRUE(Tap("Popup_PartnerRoomItem", "_okBtn"));
    EXPECT_EQ(Count("/partner/sellitem"), 1);
    EXPECT_EQ(Open("Popup_PartnerResultView"), nullptr);
    ClosePopups({"Popup"});
    EXPECT_EQ(CellNames(), std::vector<std::string>{"item_7003"});

    server.Route("POST", "/partner/sellitem",
                 testing::FakeResponse::Text(200, R"({"code":1000,"player":{"level":1,"exp":60,"coin":1550,"pearl":60,)"
                                                  R"("coral":12,"hook":18,"tier":1,"nickname":"tempName1"}})"));
    ASSERT_TRUE(TapCell("item_7003", "_sellBtn"));
    ASSERT_TRUE(Tap("Popup_PartnerRoomItem", "_okBtn"));
    EXPECT_NE(LastBody("/partner/sellitem").find(R"("partner_item_idx":103)"), std::string::npos)
        << LastBody("/partner/sellitem");
    EXPECT_EQ(TextOf("Popup_PartnerResultView", "_InfoText"), "Sold.");
    ASSERT_TRUE(Tap("Popup_PartnerResultView", "_okBtn"));
    EXPECT_TRUE(CellNames().empty());

    ASSERT_TRUE(Tap("Popup_PartnerInventory", "_giftBtn"));
    ASSERT_TRUE(Tap("Popup_PartnerInventory", "_closeBtn"));
    OpenBag();
    auto* bag = OpenAs<Partner_PopupInventory>("Popup_PartnerInventory");
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(bag->_clothBtn->isOn());
    EXPECT_EQ(TextOf("Popup_PartnerInventory", "_emptyText"), "Nothing here yet.");

    ASSERT_TRUE(Tap("Popup_PartnerInventory", "_giftBtn"));
    rooms.clear();
    ASSERT_TRUE(TapCell("item_7101", "_goGiftVc"));
    EXPECT_EQ(Open("Popup_PartnerInventory"), nullptr);
    EXPECT_NE(Open("Popup_PartnerGift"), nullptr);
    EXPECT_EQ(rooms, (std::vector<std::string>{kRoomDefault, kInfoOnly}));
}

} // namespace

namespace {

// The login's bag with Quenna's own dress (hers already, not for sale),
// Maren's dress (not registered, not for sale) and two letters in one stack.
nlohmann::json LoginWithMoreInTheBag() {
    nlohmann::json login = app_test::NewPlayerAnswer("/partner/partnerinfoAll");
    auto piece = [](int uid, int item, int type, int count) {
        return nlohmann::json{{"idx", uid}, {"user_idx", 0},  {"item_idx", item},
                              {"item_type", type}, {"count", count}, {"deleted", false}};
    };
    for (auto& entry : login["partner_inven"])
        if (entry["item_idx"] == 7202) entry["count"] = 2;
    login["partner_inven"].push_back(piece(105, 7001, 31, 1));
    login["partner_inven"].push_back(piece(106, 7021, 31, 1));
    return login;
}

class PartnerBagCellsTest : public PartnerBagPopupTest {
protected:
    void OpenBagFromTheRoom() {
        AnswerLogin(LoginWithMoreInTheBag());
        Enter();
        OpenRoom();
        ASSERT_TRUE(TapOnTop("_inventoryBtn"));
        ASSERT_EQ(TopName(), "Popup_PartnerInventory");
    }
    engine::GameObject* CellButton(const std::string& cell, const std::string& button) {
        engine::GameObject* go = Find("Popup_PartnerInventory", cell);
        return go ? engine::FindChild(*go, button) : nullptr;
    }
};

// The action button is interactable only for a piece not registered yet,
// the sell button only for a row that may be sold; a button that is not
// interactable takes no tap and asks nothing.
TEST_F(PartnerBagCellsTest, TheCellButtonsFollowTheRegistrationAndTheSaleFlag) {
    OpenBagFromTheRoom();
    struct Case {
        const char* tab;
        const char* cell;
        const char* label;
        bool action, sell;
    };
    const Case cases[] = {
        {"_clothBtn", "item_7003", "Give", true, true},   // her straw hat, not registered, for sale
        {"_clothBtn", "item_7001", "Give", false, false}, // her dress, registered, not for sale
        {"_clothBtn", "item_7021", "Give", true, false},  // Maren's dress, not registered, not for sale
        {"_etcBtn", "item_7202", "Use", true, true},      // the letters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        auto* bag = OpenAs<Partner_PopupInventory>("Popup_PartnerInventory");
        ASSERT_NE(bag, nullptr);
        if (!engine::FindWidget<engine::Toggle>(bag->gameObject(), c.tab)->isOn()) {
            ASSERT_TRUE(Tap("Popup_PartnerInventory", c.tab));
        }
        ASSERT_NE(Find("Popup_PartnerInventory", c.cell), nullptr);
        engine::GameObject* action = CellButton(c.cell, "_giftOrUseBtn");
        engine::GameObject* sell = CellButton(c.cell, "_sellBtn");
        ASSERT_TRUE(action && sell);
        EXPECT_EQ(engine::FindWidget<engine::Text>(*action, "Text")->text, c.label);
        EXPECT_EQ(action->GetComponent<engine::Button>()->interactable(), c.action);
        EXPECT_EQ(sell->GetComponent<engine::Button>()->interactable(), c.sell);
        for (auto [button, on] : {std::pair{action, c.action}, std::pair{sell, c.sell}}) {
            if (on) continue;
            EXPECT_NE(engine::EventSystem::TryTap(*button).kind, engine::EventSystem::TapResult::Kind::Tapped);
            Settle(1.0, 3);
            EXPECT_EQ(Open("Popup_PartnerRoomItem"), nullptr) << button->name();
        }
    }
}

// One letter of the stack of two sold: the letters stay listed with one
// left; the last one sold leaves the tab empty.
TEST_F(PartnerBagCellsTest, AStackSoldPieceByPiece) {
    OpenBagFromTheRoom();
    ASSERT_TRUE(Tap("Popup_PartnerInventory", "_etcBtn"));
    ASSERT_EQ(CellNames(), std::vector<std::string>{"item_7202"});
    auto held = [] {
        const auto entries = Model()->GetPartnerItems(PartnerInventoryCategory::Etc);
        return entries.empty() ? 0 : entries.front()->HaveAmount;
    };
    ASSERT_EQ(held(), 2);
    for (int left : {1, 0}) {
        SCOPED_TRACE(left);
        ASSERT_TRUE(TapCell("item_7202", "_sellBtn"));
        ASSERT_TRUE(Tap("Popup_PartnerRoomItem", "_okBtn"));
        EXPECT_NE(LastBody("/partner/sellitem").find(R"("partner_item_idx":104)"), std::string::npos)
            << LastBody("/partner/sellitem");
        EXPECT_EQ(TextOf("Popup_PartnerResultView", "_InfoText"), "Sold.");
        ASSERT_TRUE(Tap("Popup_PartnerResultView", "_okBtn"));
        EXPECT_EQ(held(), left);
        EXPECT_EQ(CellNames(), left ? std::vector<std::string>{"item_7202"} : std::vector<std::string>{});
        EXPECT_EQ(TextOf("Popup_PartnerInventory", "_emptyText"), left ? "" : "Nothing here yet.");
    }
    EXPECT_EQ(Count("/partner/sellitem"), 2);
}

} // namespace
