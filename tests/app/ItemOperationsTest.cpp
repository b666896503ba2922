// Repair, repair all and sale of items in the whole client, in-process on the
// virtual clock against the loopback game server: opened by their real
// callers (the item detail popup's sets from the bag and the fishing page,
// the fishing page's repair-all button), online and offline, with the rules
// they price by in tables; trade and its needs (counted and chosen, the
// owned-item select list, a need's detail in the item or the partner form);
// and the music of the bag and the shop over the fishing scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/Popup_CommonItemInfo.h"
#include "data/TableData.h"
#include "data/tables/tb_ItemTrade.h"
#include "data/tables/tb_PartnerItem.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/motion/AudioManager.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "engine/services/HeadlessRewardedVideoAd.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "fishing/RC_InGame_Ui.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/Popup_Lobby.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/RC_TopInfo.h"
#include "items/InventoryViewModel.h"
#include "items/ItemInfo.h"
#include "items/screens/Inventory_Ui.h"
#include "items/screens/Popup_ItemRepair.h"
#include "items/screens/Popup_ItemRepairAll.h"
#include "items/screens/Popup_ItemSell.h"
#include "items/screens/Popup_ItemTrade.h"
#include "items/screens/ItemPopupParts.h"
#include "items/screens/ItemTrade_NeedItemInfo.h"
#include "common/ListUnitTierLocked.h"
#include "engine/reactive/MessageBroker.h"
#include "partners/PartnerViewModel.h"
#include "partners/model/PartnerItemPair.h"
#include "player/PlayerData.h"
#include "lobby/LobbyViewController.h"
#include "lobby/stages/SelectMapFishInfo.h"
#include "lobby/stages/SelectMapListUnit.h"
#include "lobby/stages/SelectMap_Ui.h"
#include "platform/JX_AdsManager.h"
#include "player/PlayerViewModel.h"
#include "testing/FakeHttpServer.h"
#include "testing/GameScenario.h"
#include "testing/TableLines.h"
#include "tests/app/OpenPopups.h"
#include "tests/app/ScenarioClient.h"
#include "tests/app/LobbyRecords.h"

namespace {

using Rivercast::FlowNavigationHelper;
using Rivercast::ePageUi;

using app_test::Player;

using app_test::Item;

// The Reed Rod (uid 5, 100 of 150) and the Spinner Lure (uid 7, 140 of 150)
// equipped and worn, the default reel and line equipped, the default rod
// and lure in the bag, five River Stones (uid 6).
std::string LobbyAnswer(int coin = 1500) {
    // Item takes the uid, the kind, the table index, whether it is equipped and the durability,
    // with a count last for stacks. Later checks look pieces up by uid, so a changed uid here also
    // changes the expected request bodies, such as user_item_idx 5 for the rod and 6 for the
    // stones.
    const std::string items = Item(1, 1, 1001, false, 100) + "," + Item(2, 2, 2001, true, 100) + "," +
                              Item(3, 3, 3001, false, 100) + "," + Item(4, 4, 4001, true, 100) + "," +
                              Item(5, 1, 1002, true, 100) + "," + Item(7, 3, 3002, true, 140) + "," +
                              Item(6, 9, 9001, false, 0, 5);
    // The coin balance is the one part that varies, so a test can start a client with exactly the
    // price of an operation or one coin less. The rest stays the same between such rounds.
    return std::string(R"({"code":1000,"bag_filled":0,)") + Player(coin) + R"(,"items":[)" + items +
           R"(],"fishes":[],"gifts":[],"fishlog":[],"aquariums":[],"missions":[],"tutorial":{"current_step":5},)"
           R"("contentstutorial":[{"contents_type":1,"contents_state":true}],"active_ds_prdcts":[],)"
           R"("active_lvlup_prdcts":[],"last_daily_ad_reward1":null,"last_daily_ad_reward2":null,)"
           R"("server_time":"2026-12-28 09:00:00"})";
}

// The answer carries the player and no items. A restored durability or a smaller stack seen after
// it was therefore worked out by the client itself, while the coin balance is the one the server
// sent.
std::string PlayerAnswer(int coin) { return "{\"code\":1000," + Player(coin) + "}"; }

using app_test::LobbyWith;

// A level-10 trader of tier `tier`: the Reed Rod (uid 5) equipped in place
// of the default rod (uid 1, in the bag), the other defaults equipped,
// `stones` River Stones (uid 6) and `shells` Polished Shells (uid 9).
std::string TraderLobby(int tier, int stones, int shells = 0, int coral = 30) {
    // Uid 1 is sent unequipped because uid 5 fills the rod slot in its place. The rod is whole
    // here, 150 points, so wear plays no part in the trade tests.
    std::string items = Item(1, 1, 1001, false, 100) + "," + Item(2, 2, 2001, true, 100) + "," + Item(3, 3, 3001, true, 100) +
                        "," + Item(4, 4, 4001, true, 100) + "," + Item(5, 1, 1002, true, 150);
    // A count of 0 leaves the stack out of the bag altogether instead of sending an entry with
    // count 0, so a test with no stones starts as a player who never held one.
    if (stones > 0) items += "," + Item(6, 9, 9001, false, 0, stones);
    if (shells > 0) items += "," + Item(9, 9, 9002, false, 0, shells);
    return LobbyWith(Player(1500, 10, tier, coral), items);
}

// Each test starts a client with Enter, reaches a popup through taps on the buttons a player would
// use, and then checks three sides: the widgets shown, the requests the loopback server recorded
// and the client's own view models. The static helpers look widgets up by screen and name on each
// call, so they hold no pointer to a screen that has closed since.
class ItemOperationsTest : public app_test::ScenarioClientTest {
protected:
    // The answers are fixed and do not depend on what is sent. 1350 is 1500 less the rod's repair
    // of 150, and 1530 is 1500 plus 30 for three stones. A test that starts with another balance
    // still receives these numbers.
    ItemOperationsTest()
        : ScenarioClientTest(testing::BundledNewPlayerScenario(app_test::SourceRoot()), "rc-item-operations") {
        server.Route("POST", "/item/repair", testing::FakeResponse::Text(200, PlayerAnswer(1350)));
        server.Route("POST", "/item/sell", testing::FakeResponse::Text(200, PlayerAnswer(1530)));
        // 1280 is on purpose no result of the client's own sum: 1500 less the price of 180 would
        // be 1320, and 180 less 180 would be 0. A balance of 1280 after a repair of all pieces
        // thus shows that the answer's player was taken over.
        server.Route("POST", "/item/repairequipall", testing::FakeResponse::Text(200, PlayerAnswer(1280)));
    }

    // The lobby route has to be set before the client starts, because the login reads it. A failed
    // ASSERT in here leaves this helper and not the calling test, so the test runs on and reports
    // further failures; the first one reported is the one to read.
    void Enter(const std::string& lobby = LobbyAnswer()) {
        server.Route("POST", "/lobby", testing::FakeResponse::Text(200, lobby));
        StartClient(std::make_shared<engine::HeadlessGameSignIn>(), app_test::kEntryStandInPopups, true);
        ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr && Lobby()->IsVisible; }));
        Settle();
        // Popups that come up over the lobby would cover its buttons, and TapObject fails on a
        // covered button, so they are closed before the test's first tap.
        ClosePopups({"Popup_Shop_Special", "Popup_Shop_AD", "Popup_Attendance", "Popup_ContentsTutorial"}, 5.0, 10);
    }
    static LobbyViewController* Lobby() {
        return FlowNavigationHelper::GetPageViewController<LobbyViewController>(ePageUi::Lobby_Ui);
    }
    // This is a lookup: the tests read null as "that screen is not open" and use the returned
    // controller to reach the popup's component.
    static Skerry::ViewController* Open(const std::string& name) { return app_test::OpenScreen(name); }
    static std::string Top() { return TopName(); }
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
    // The tap goes through the event system, so it has to pass whatever lies above the object, as
    // a finger would. An inactive object fails at once, while a covered one is tried again until
    // the cover goes or the wait runs out. The settling afterwards lets requests and popup changes
    // finish before the caller checks anything.
    void TapObject(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        ASSERT_TRUE(go->activeInHierarchy()) << go->name();
        engine::EventSystem::TapResult tapped;
        // The result is assigned inside the condition so that the last attempt outlives the loop,
        // and the failure message can name the object that was in the way.
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(tapped = engine::EventSystem::TryTap(*go)); }))
            << go->name() << " is covered by " << tapped.coveredBy;
        Settle(2.0, 5);
    }
    void Tap(const std::string& screen, const std::string& name) {
        SCOPED_TRACE(screen + " " + name);
        TapObject(Find(screen, name));
    }
    // Popup_QuickEquipment can come up over the bag. It is popped when present, so that the bag is
    // on top and its cells can be tapped; when it is absent nothing needs to be done.
    void OpenInventory() {
        TapObject(&Lobby()->_tackleButton->gameObject());
        ASSERT_NE(Open("Inventory_Ui"), nullptr);
        if (auto* quick = Open("Popup_QuickEquipment")) {
            FlowNavigationHelper::Pop(quick);
            Settle();
        }
    }
    // Cells are found by the item's name and not by position, so a test does not depend on how the
    // bag sorts. An empty string means that no cell shows the item.
    static std::string CellOf(const std::string& itemName) { return app_test::BagCellOf(itemName); }
    static std::string LobbyMessage() {
        auto* view = Open("Popup_Lobby");
        auto* popup = view ? view->gameObject().GetComponent<Rivercast::Popup_Lobby>() : nullptr;
        if (!popup) return "<none>";
        if (popup->textInfo && popup->textInfo->gameObject().activeInHierarchy() && !popup->textInfo->text.empty())
            return popup->textInfo->text;
        return popup->textInfoCenter ? popup->textInfoCenter->text : "";
    }
    static std::string SystemMessage() {
        auto* view = Open("Popup");
        auto* popup = view ? view->gameObject().GetComponent<Skerry::BasePopup>() : nullptr;
        return popup && popup->textInfo ? popup->textInfo->text : "<none>";
    }
    // The mark is the number of requests recorded before an action. With a mark of 12 and 13
    // requests now, the result is the path at position 12. Comparing the result with a list of one
    // path therefore proves two things: the request went out, and nothing else went out with it.
    std::vector<std::string> PathsSince(std::size_t mark) const {
        std::vector<std::string> paths;
        const auto all = server.requests();
        for (std::size_t i = mark; i < all.size(); ++i) paths.push_back(all[i].path);
        return paths;
    }
    // The search runs from the newest request back, because a path may have been asked more than
    // once. A path that was never asked gives an empty body, and the checks that look for a field
    // in it then fail, as they should.
    std::string LastBody(const std::string& path) const {
        const auto all = server.requests();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->path == path) return it->body;
        return {};
    }
    // The piece comes from the client's inventory model, not from a screen, so the result does not
    // depend on which popup is open. Null means that the player does not hold that uid, or has no
    // list for the kind; the tests use it to prove that a piece was handed in.
    static std::shared_ptr<ItemInfo> Owned(int kind, int uid) {
        const auto* list = Rivercast::GameIoc::InventoryViewModel()->GetHaveItemListFromType(kind);
        if (list)
            for (const auto& item : *list)
                if (item->itemUId == uid) return item;
        return nullptr;
    }
    static int Coins() { return Rivercast::GameIoc::PlayerViewModel()->GetCoin(); }
    // Enter has to come first, since the login and the lobby are answered by the loopback server.
    // A test that starts several clients calls this again after each Enter.
    static void GoOffline() { Skerry::QX_App::Instance()->NetworkMode = Skerry::QX_Enum::eNetworkMode::Off_Line; }
    // Expected messages are taken by key from the same localization the client shows them with. A
    // reworded text does not break the tests, but a popup that shows the text of another key does.
    static std::string T(const std::string& key, Skerry::eTextCategory category) {
        return Skerry::QX_Localization::Instance().GetText(key, category);
    }
    // The inventory's Reed Rod detail, with its inventory set.
    void OpenReedRodDetail() {
        // The name check at the end catches a tap that opened the wrong cell's detail here, before
        // the caller reads prices that belong to another item.
        OpenInventory();
        Tap("Inventory_Ui", CellOf("Reed Rod"));
        ASSERT_EQ(Top(), "Popup_CommonItemInfo");
        ASSERT_EQ(TextOf("Popup_CommonItemInfo", "Text_ItemName"), "Reed Rod");
    }
    // The trade popup from the lobby's menu button.
    void OpenTrade() {
        // The tutorial popup may open over the trade popup on its first visit. It has to go before
        // the check, which wants the trade popup itself on top.
        TapObject(&Lobby()->_itemTradeButton->gameObject());
        ClosePopups({"Popup_ContentsTutorial"});
        ASSERT_EQ(Top(), "Popup_ItemTrade");
    }
    // A text of a named child of a named cell of a screen.
    static std::string CellText(const std::string& screen, const std::string& cell, const char* name) {
        // The search starts inside the named cell, because the rows of a list share their child
        // names: each need cell has its own txtCount. "<hidden>" is returned for a text that is
        // switched off and also when the cell or the text cannot be found.
        auto* row = Find(screen, cell);
        auto* text = row ? engine::FindWidget<engine::Text>(*row, name) : nullptr;
        return text && text->gameObject().activeInHierarchy() ? text->text : "<hidden>";
    }
    // A cell that cannot be found reads as not showing the child. Where a test expects false,
    // another check on the same cell or list is what proves that the cell is there.
    static bool CellShows(const std::string& screen, const std::string& cell, const char* name) {
        auto* row = Find(screen, cell);
        auto* child = row ? engine::FindChild(*row, name) : nullptr;
        return child && child->activeInHierarchy();
    }
    // The shown rows of the trade list, by name.
    static std::vector<std::string> TradeRows() {
        // A row reads as the cell's name and the item's name, with a star when its selection mark
        // is shown, such as "itemList_1 Storm Rod *". One comparison with a list of such rows thus
        // checks the number of rows, their order and the selection together.
        std::vector<std::string> out;
        auto* content = Find("Popup_ItemTrade", "content");
        if (!content) return out;
        for (int i = 0; i < content->transform().childCount(); ++i) {
            auto& cell = content->transform().GetChild(i).gameObject();
            // Cells that are switched off stay children of the list, so the child count alone
            // would report more rows than the player sees.
            if (!cell.activeSelf()) continue;
            auto* name = engine::FindWidget<engine::Text>(cell, "txtName");
            out.push_back(cell.name() + " " + (name ? name->text : "") +
                          (CellShows("Popup_ItemTrade", cell.name(), "selectedMark") ? " *" : ""));
        }
        return out;
    }
    // A row or child that is not found reaches TapObject as null and fails there, with the screen,
    // the cell and the child named by the trace.
    void TapIn(const std::string& screen, const std::string& cell, const char* name) {
        SCOPED_TRACE(screen + " " + cell + " " + name);
        auto* row = Find(screen, cell);
        TapObject(row ? engine::FindChild(*row, name) : nullptr);
    }
    // The index makes this serve other stacked materials too: Stones(9002) gives the held Polished
    // Shells.
    static int Stones(int index = 9001) { return Rivercast::GameIoc::InventoryViewModel()->GetStackItemCount(index); }
    // These lines in place of a table's rows, in the client's own table
    // store, which the screens read.
    template <class Rows>
    static void ReplaceClientRows(const char* table, Rows& rows, const std::vector<std::string>& lines) {
        // The first line of a table text is its header and counts as no row, so any word will do
        // for it. Two data lines make a text of three lines, and the loaded count has to be 2.
        std::string text = "header";
        for (const auto& line : lines) text += "\n" + line;
        // The old rows are cleared before the new text is parsed, so that the table ends up
        // holding the given lines alone. The change is made in the table store of the running
        // client, so it has to come after Enter and before the screen that reads the rows is
        // opened.
        TsvTableData::FindTable(table)->clearManager();
        rows.Clear();
        const auto report = TableData::Instance().ParseTableText(table, table, text);
        // A line that the parser does not accept fails here, with the table's name, and not later
        // as a row that is absent from a list.
        ASSERT_EQ(report.loadedRows, static_cast<int>(lines.size())) << table;
    }
    // The trade popup on its partner tab, with these trade rows in place of
    // the table's.
    void OpenPartnerTrades(const std::vector<std::string>& rows) {
        // The order matters: the rows are replaced first, so the popup builds its list from them
        // when it opens. Tab 4 is then chosen because the rows made by PartnerTabTrade carry a
        // TabType of 4.
        ReplaceClientRows("ItemTrade", TableData::Instance().ItemTrade, rows);
        OpenTrade();
        Tap("Popup_ItemTrade", "Button_Tab_off_4");
    }
    // The shown rows of the owned-item select list: "name | text | explain".
    static std::vector<std::string> SelectRows() {
        // The row's name tells which form the list used: partnerItemList_ for an entry of the
        // partner bag and itemList_ for a piece of equipment. Rows that are switched off are
        // passed over, as in TradeRows.
        std::vector<std::string> out;
        auto* content = Find("Popup_HaveItemSelectList", "content");
        if (!content) return out;
        for (engine::Transform* child : content->transform().children()) {
            engine::GameObject& row = child->gameObject();
            if (!row.activeSelf()) continue;
            out.push_back(row.name() + " | " + CellText("Popup_HaveItemSelectList", row.name(), "textName") + " | " +
                          CellText("Popup_HaveItemSelectList", row.name(), "textExplain"));
        }
        return out;
    }

    // The first river's fishing page, ready to cast.
    Rivercast::RC_InGame_Ui* EnterFishing() {
        // The way leads from the lobby's fishing button through the stage page and its start
        // button into the InGame scene. This function returns a pointer, and the ASSERT macros of
        // GoogleTest work in functions returning void alone, so a step that fails returns null
        // instead. Callers have to check for null before they touch the page.
        engine::EventSystem::Tap(Lobby()->_fishingButton->gameObject());
        Settle();
        auto* page = FlowNavigationHelper::GetPageViewController<SelectMap_Ui>(ePageUi::SelectMap_Ui);
        if (!page) return nullptr;
        // The start button belongs to the info panel of the chosen stage, so a list unit has to be
        // selected and settled before that button is tapped.
        engine::EventSystem::Tap(page->listSelectMapListUnit[1]->_selectButton->gameObject());
        Settle();
        engine::EventSystem::Tap(page->_fishInfo->_startButton->gameObject());
        // The scene change takes a number of frames. The page and its buttons are looked up after
        // the new scene is active, since a lookup made too early would not find them.
        if (!RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "InGame"; })) return nullptr;
        Settle();
        ClosePopups({"Popup_MissionStageStory", "Popup_ContentsTutorial"});
        auto* fishing = FlowNavigationHelper::GetPageViewController<Rivercast::RC_InGame_Ui>(ePageUi::InGame_Ui);
        if (!fishing) return nullptr;
        // The ready buttons come a moment after the page is ready to cast.
        auto* repairAll = engine::FindChild(fishing->gameObject(), "Button_RepairAll");
        // The button object exists before it is shown, so finding it is not enough: a tap on an
        // inactive object would fail in TapObject. Waiting for it to be active in the hierarchy is
        // what makes the returned page ready for use.
        if (!repairAll || !pump->Until([&] { return repairAll->activeInHierarchy(); }, 600)) return nullptr;
        Settle();
        return fishing;
    }
};

// ---------------------------------------------------------------- the rules

TEST(ItemOperationPrices, RepairSaleAndRepairAllFollowTheRowsAndNeverGoBelowNothing) {
    // The rows are built by hand, so the rules are checked without a client or a table file. The
    // rod costs 3 coins for each lost point and sells for 200 when whole. The capsule sells for a
    // share of 100 by the uses left, and a stone for 10 apiece.
    tb_ItemEx rod;
    rod.ItemType = 1;
    rod.Durability = 150;
    rod.DurabilityRepair = 3;
    rod.SalesCost = 200;
    tb_ItemEx capsule;
    capsule.ItemType = 5;
    capsule.Durability = 10;
    capsule.SalesCost = 100;
    tb_ItemEx stone;
    stone.ItemType = 9;
    stone.SalesCost = 10;
    // The uid defaults to 1 because the price cases do not depend on it. The list for the repair
    // of all pieces passes its own uids, which are what that rule returns.
    auto item = [](int kind, int durability, int max, int uid = 1) {
        auto info = std::make_shared<ItemInfo>();
        info->itemType = kind;
        info->itemUId = uid;
        info->durability = durability;
        info->maxDurability = max;
        return info;
    };
    // Each case holds the expected repair price and the expected sale price of the same piece.
    // Both rules are run on it, because the sale of equipment takes the repair price off.
    struct Case {
        const char* name;
        const tb_ItemEx* row;
        std::shared_ptr<ItemInfo> info;
        bool stack;
        int count;
        int repair, sale;
    };
    // A row durability of 0 would be the divisor of the capsule's share, so the rule has to answer
    // 0 for such a row instead of dividing.
    tb_ItemEx emptyCapsule = capsule;
    emptyCapsule.Durability = 0;
    // With 3 uses in the row and 1 left, the share is 100 x 1 / 3 = 33.3, and the sale price has
    // to drop the fraction and come to 33.
    tb_ItemEx thirds = capsule;
    thirds.Durability = 3;
    // The rod at 100 of 150 costs 3 x 50 = 150 to repair and sells for 200 - 150 = 50. At 0 of 150
    // the repair is 450, more than the sale value, and the sale stops at 0. Above its row's
    // durability, at 160 against 150, the repair is 0 and not a negative price. Without a row both
    // prices are 0.
    const Case cases[] = {
        {"a full rod", &rod, item(1, 150, 150), false, 1, 0, 200},
        {"a rod 50 points down", &rod, item(1, 100, 150), false, 1, 150, 50},
        {"a rod worn past its sale value", &rod, item(1, 0, 150), false, 1, 450, 0},
        {"a rod above its row's durability", &rod, item(1, 160, 160), false, 1, 0, 200},
        {"a rod without a row", nullptr, item(1, 10, 150), false, 1, 0, 0},
        {"a capsule at 3 of 10", &capsule, item(5, 3, 10), false, 1, 0, 30},
        {"a capsule at 1 of 3, truncated", &thirds, item(5, 1, 3), false, 1, 0, 33},
        {"a capsule of a row of durability 0", &emptyCapsule, item(5, 4, 4), false, 1, 0, 0},
        {"four stones", &stone, item(9, 0, 0), true, 4, 0, 40},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Popup_ItemRepair::RepairPrice(c.row, *c.info), c.repair) << c.name;
        EXPECT_EQ(Popup_ItemSell::SellPrice(c.row, *c.info, c.stack, c.count), c.sale) << c.name;
    }
    // Repair all: per kind 1 to 4 the worn piece's uid, -1 for a full piece
    // and for a kind not listed.
    const std::vector<std::shared_ptr<ItemInfo>> list{item(3, 90, 150, 30), item(1, 150, 150, 10), item(2, 1, 100, 20)};
    EXPECT_EQ(Popup_ItemRepairAll::RepairUids(list), (std::array<int, 4>{-1, 20, 30, -1}));
    EXPECT_EQ(Popup_ItemRepairAll::RepairUids({}), (std::array<int, 4>{-1, -1, -1, -1}));
    // Rarity colours: a rarity the colour list does not hold has none.
    EXPECT_TRUE(ItemPopupParts::RarityColor(0).has_value());
    // The colours are tested on both sides of each end of the list: 0 and 3 are the first and last
    // rarity with a colour, and -1 and 4 lie just outside, where the answer is an empty optional
    // and not a read past the list.
    EXPECT_TRUE(ItemPopupParts::RarityColor(3).has_value());
    EXPECT_FALSE(ItemPopupParts::RarityColor(4).has_value());
    EXPECT_FALSE(ItemPopupParts::RarityColor(-1).has_value());
    // Holding exactly the needed number is enough: 3 of 3 takes the other colour, while 2 of 3 is
    // red. The needed number stays outside the colour tag.
    EXPECT_EQ(ItemPopupParts::HeldOfNeeded(2, 3), "<color=#FF0000>2</color>/3");
    EXPECT_EQ(ItemPopupParts::HeldOfNeeded(3, 3), "<color=#F0C129>3</color>/3");
}

// ---------------------------------------------------------------- repair from the bag

TEST_F(ItemOperationsTest, RepairFromTheBagShowsThePriceAsksTheServerAndRestoresTheRod) {
    // The rod starts at 100 of 150 with 1500 coins, so the repair is affordable and its price is
    // not red. The test then follows the same piece through the popup, the request, the item model
    // and the bag behind the popup.
    Enter();
    OpenReedRodDetail();
    ASSERT_TRUE(Enabled("Popup_CommonItemInfo", "btnRepair"));
    Tap("Popup_CommonItemInfo", "btnRepair");
    ASSERT_EQ(Top(), "Popup_ItemRepair");
    EXPECT_EQ(TextOf("Popup_ItemRepair", "Text_ItemName"), "Reed Rod");
    EXPECT_EQ(TextOf("Popup_ItemRepair", "Text_ItemDurability0"), "100/150");
    EXPECT_EQ(TextOf("Popup_ItemRepair", "Text_ItemDurability1"), "150/150");
    EXPECT_EQ(TextOf("Popup_ItemRepair", "Text_Price"), "150") << "3 coins for each of 50 points";
    EXPECT_FALSE(Red("Popup_ItemRepair", "Text_Price"));
    EXPECT_EQ(TextOf("Popup_ItemRepair", "Text_Tier"), "T1");
    EXPECT_FALSE(Shown("Popup_ItemRepair", "Text_ItemReinforce")) << "not reinforced";

    // The mark is taken after the popup has opened, so requests made on the way to it do not count
    // as requests of the OK button.
    const std::size_t mark = server.requests().size();
    Tap("Popup_ItemRepair", "Button_Ok");
    EXPECT_EQ(PathsSince(mark), std::vector<std::string>{"/item/repair"});
    // The server is told the uid of the piece, 5, and not its table index 1002, since a player may
    // hold several pieces of the same index.
    EXPECT_NE(LastBody("/item/repair").find("\"user_item_idx\":5"), std::string::npos) << LastBody("/item/repair");
    EXPECT_EQ(Open("Popup_ItemRepair"), nullptr);
    EXPECT_EQ(SystemMessage(), T("Common_Repair", Skerry::eTextCategory::Common));
    // The answer holds no items, so the full durability comes from the client's own update after
    // the answer arrived.
    EXPECT_EQ(Owned(1, 5)->durability, 150);
    EXPECT_EQ(Coins(), 1350) << "the answer's player";
    // The bag was open underneath all the time and is not opened again here, so its text for the
    // equipped rod has to be redrawn by the repair itself.
    EXPECT_EQ(TextOf("Inventory_Ui", "Text_Durability_1"), "<color=#FFFFFF>150</color>/150");
}

// The repair popup takes the place of the detail instead of lying over it. Cancel therefore has to
// open the detail again, for the same piece and with the button set of the page it came from.
// btnRepair belongs to the bag's set, where the fishing page has btnInGameRepair.
TEST_F(ItemOperationsTest, CancellingARepairFromTheBagReopensTheBagsDetail) {
    Enter();
    OpenReedRodDetail();
    Tap("Popup_CommonItemInfo", "btnRepair");
    ASSERT_EQ(Top(), "Popup_ItemRepair");
    EXPECT_EQ(Open("Popup_CommonItemInfo"), nullptr) << "the detail closed for the repair";
    const std::size_t mark = server.requests().size();
    Tap("Popup_ItemRepair", "Button_Cancel");
    EXPECT_TRUE(PathsSince(mark).empty());
    EXPECT_EQ(Top(), "Popup_CommonItemInfo");
    EXPECT_EQ(TextOf("Popup_CommonItemInfo", "Text_ItemName"), "Reed Rod");
    EXPECT_TRUE(Shown("Popup_CommonItemInfo", "btnRepair")) << "the bag's set";
    EXPECT_EQ(Owned(1, 5)->durability, 100);
}

// The two balances stand at the edge of the rod's price of 150: with 150 coins the repair goes
// through and leaves 0, and with 149 it is refused. Offline there is no answer to wait for, so
// durability and coins have to change on the client alone.
TEST_F(ItemOperationsTest, OfflineARepairNeedsTheCoinsAndAppliesAtOnce) {
    struct Case {
        int coins;
        bool repaired;
    };
    for (const Case c : {Case{150, true}, Case{149, false}}) {
        SCOPED_TRACE(c.coins);
        Enter(LobbyAnswer(c.coins));
        GoOffline();
        OpenReedRodDetail();
        Tap("Popup_CommonItemInfo", "btnRepair");
        ASSERT_EQ(Top(), "Popup_ItemRepair");
        EXPECT_EQ(Enabled("Popup_ItemRepair", "Button_Ok"), c.repaired);
        EXPECT_EQ(Red("Popup_ItemRepair", "Text_Price"), !c.repaired);
        const std::size_t mark = server.requests().size();
        if (c.repaired) {
            Tap("Popup_ItemRepair", "Button_Ok");
        } else {
            // Past the switched-off button, as a stray call would.
            dynamic_cast<Popup_ItemRepair*>(Open("Popup_ItemRepair"))->OnBtnOk();
            Settle();
        }
        EXPECT_TRUE(PathsSince(mark).empty()) << "nothing is sent offline";
        EXPECT_EQ(Owned(1, 5)->durability, c.repaired ? 150 : 100);
        EXPECT_EQ(Coins(), c.repaired ? 0 : c.coins) << "never below nothing";
        EXPECT_EQ(Open("Popup_ItemRepair") == nullptr, c.repaired);
        // Each round starts a whole client of its own. The preferences are closed and the static
        // state is reset, so that the next Enter does not build on the screens, the items and the
        // balance of the round before.
        engine::PlayerPrefs::Close();
        engine::Statics::ResetAll();
    }
}

// ---------------------------------------------------------------- sale

TEST_F(ItemOperationsTest, SellingMaterialsCountsFromOneToTheHeldNumberAndRemovesWhatWasSold) {
    // The five River Stones are one stack, uid 6. The sale popup has a counter for stacks, while
    // equipment has an information text in the same popup, so each of the two is checked as shown
    // or hidden.
    Enter();
    OpenInventory();
    Tap("Inventory_Ui", "Button_Tab_off_5");
    Tap("Inventory_Ui", CellOf("River Stone"));
    ASSERT_EQ(Top(), "Popup_CommonItemInfo");
    Tap("Popup_CommonItemInfo", "btnSell");
    ASSERT_EQ(Top(), "Popup_ItemSell");
    EXPECT_TRUE(Shown("Popup_ItemSell", "_stackCntObj"));
    EXPECT_FALSE(Shown("Popup_ItemSell", "Text_SellInfo"));
    EXPECT_EQ(TextOf("Popup_ItemSell", "_CntText"), "1");
    EXPECT_EQ(TextOf("Popup_ItemSell", "Text_Price"), "10");
    struct Step {
        const char* button;
        const char* count;
        const char* price;
    };
    // The steps run one after another on the same popup, each from the count the last one left.
    // They push against both ends: minus at 1 stays at 1, plus at the held 5 stays at 5, and the
    // maximum goes from 3 straight to 5. The price follows as 10 times the count.
    const Step steps[] = {
        {"_minusCntBtn", "1", "10"}, {"_plusCntBtn", "2", "20"}, {"_plusCntBtn", "3", "30"}, {"_maxCntBtn", "5", "50"},
        {"_plusCntBtn", "5", "50"},  {"_minusCntBtn", "4", "40"}, {"_minusCntBtn", "3", "30"},
    };
    for (const Step& s : steps) {
        Tap("Popup_ItemSell", s.button);
        EXPECT_EQ(TextOf("Popup_ItemSell", "_CntText"), s.count) << s.button;
        EXPECT_EQ(TextOf("Popup_ItemSell", "Text_Price"), s.price) << s.button;
    }
    // The count stands at 3 here, neither the opening value nor the maximum, so the body shows
    // that the chosen number is what gets sent. It also leaves 5 - 3 = 2 stones, which keeps the
    // cell in the bag.
    const std::size_t mark = server.requests().size();
    Tap("Popup_ItemSell", "Button_Ok");
    EXPECT_EQ(PathsSince(mark), std::vector<std::string>{"/item/sell"});
    const std::string body = LastBody("/item/sell");
    for (const char* field : {"\"user_item_idx\":6", "\"item_type\":9", "\"item_count\":3"})
        EXPECT_NE(body.find(field), std::string::npos) << field << " in " << body;
    EXPECT_EQ(Open("Popup_ItemSell"), nullptr);
    EXPECT_EQ(LobbyMessage(), T("Common_Success_Sell", Skerry::eTextCategory::Common));
    EXPECT_EQ(Rivercast::GameIoc::InventoryViewModel()->GetStackItemCount(9001), 2);
    // The new balance is the answer's: 1500 plus the 30 coins for three stones.
    EXPECT_EQ(Coins(), 1530);
    EXPECT_FALSE(CellOf("River Stone").empty()) << "the rest stays in the bag";
}

// The sale of equipment is priced as its sale value less its repair, here 200 - 150 = 50. Unlike a
// repair, a sale is not applied by the client alone when offline: no request goes out, the popup
// stays and the rod stays in the bag.
TEST_F(ItemOperationsTest, SellingWornEquipmentPricesItsRepairOffAndOfflineTheSaleDoesNothing) {
    Enter();
    // The Reed Rod unequipped (the default rod back on), still worn.
    Rivercast::GameIoc::InventoryViewModel()->SetUnEquipItem(1, 5);
    OpenReedRodDetail();
    ASSERT_TRUE(Enabled("Popup_CommonItemInfo", "btnSell"));
    Tap("Popup_CommonItemInfo", "btnSell");
    ASSERT_EQ(Top(), "Popup_ItemSell");
    EXPECT_FALSE(Shown("Popup_ItemSell", "_stackCntObj"));
    EXPECT_TRUE(Shown("Popup_ItemSell", "Text_SellInfo"));
    EXPECT_EQ(TextOf("Popup_ItemSell", "Text_ItemDurability"), "") << "equipment shows no uses";
    EXPECT_EQ(TextOf("Popup_ItemSell", "Text_Price"), "50") << "200 less 3 for each of 50 points";
    // The client goes offline after the popup has opened, so the price is already shown and what
    // is left to test is the OK button.
    GoOffline();
    const std::size_t mark = server.requests().size();
    Tap("Popup_ItemSell", "Button_Ok");
    EXPECT_TRUE(PathsSince(mark).empty());
    EXPECT_EQ(Top(), "Popup_ItemSell") << "offline the sale waits for the server";
    EXPECT_NE(Owned(1, 5), nullptr);
    Tap("Popup_ItemSell", "Button_Cancel");
    EXPECT_EQ(Top(), "Popup_CommonItemInfo") << "cancel reopens the detail";
}

// ---------------------------------------------------------------- the fishing page

TEST_F(ItemOperationsTest, ARepairCancelledOnTheFishingPageReopensItsOwnDetail) {
    // This is the counterpart of the cancel test in the bag. The detail opened from the fishing
    // page has its own button set, and the repair popup has to return to that one, not to the
    // bag's.
    Enter();
    auto* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    Tap("InGame_Ui", "Button_equipItem_1");
    ASSERT_EQ(Top(), "Popup_CommonItemInfo");
    ASSERT_TRUE(Shown("Popup_CommonItemInfo", "btnInGameRepair"));
    Tap("Popup_CommonItemInfo", "btnInGameRepair");
    ASSERT_EQ(Top(), "Popup_ItemRepair");
    EXPECT_EQ(TextOf("Popup_ItemRepair", "Text_Price"), "150");
    Tap("Popup_ItemRepair", "Button_Cancel");
    ASSERT_EQ(Top(), "Popup_CommonItemInfo");
    EXPECT_EQ(TextOf("Popup_CommonItemInfo", "Text_ItemName"), "Reed Rod");
    EXPECT_TRUE(Shown("Popup_CommonItemInfo", "btnInGameRepair")) << "the fishing page's set";

    // Repaired from there, the page's slot shows it whole.
    Tap("Popup_CommonItemInfo", "btnInGameRepair");
    Tap("Popup_ItemRepair", "Button_Ok");
    EXPECT_EQ(Owned(1, 5)->durability, 150);
    EXPECT_EQ(SystemMessage(), T("Common_Repair", Skerry::eTextCategory::Common));
}

// The test takes the same popup through the possible ends of a video: none loaded, closed early
// and watched to the end. It finishes with the page's refusal when no equipped piece is worn any
// more.
TEST_F(ItemOperationsTest, RepairAllFromTheFishingPageForCoinsAfterAVideoOrNotAtAll) {
    using Watch = engine::HeadlessRewardedVideoAd::ShowOutcome;
    auto ad = std::make_shared<engine::HeadlessRewardedVideoAd>();
    // No video until one is let go (each scene's start asks for one).
    for (int i = 0; i < 5; ++i) ad->loading().script.Push(engine::HeadlessAdLoading::Script::Hold());
    // The service has to be in place before the client starts, because the first video is asked
    // for during the start. The pointer is shared with the test, which goes on to script the same
    // object while the client uses it.
    beforeStart = [ad] { engine::PlatformServices::SetRewardedVideoAd(ad); };
    Enter();
    auto* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    // The first part of the test rests on this: if a video had already loaded, the tap on the
    // video button would play it and not show the message.
    ASSERT_FALSE(Skerry::JX_AdsManager::Instance()->IsRoadAdmob()) << ad->loading().requests.size() << " asked";
    // Each lost point costs 3 coins: the rod lacks 150 - 100 = 50 points and the lure 150 - 140 =
    // 10, which makes 150 + 30 = 180. The reel and the line are full and add nothing.
    const std::string price = std::to_string(3 * 50 + 3 * 10);

    // No video loaded yet: the message, nothing sent, the popup stays.
    Tap("InGame_Ui", "Button_RepairAll");
    ASSERT_EQ(Top(), "Popup_ItemRepairAll");
    EXPECT_EQ(TextOf("Popup_ItemRepairAll", "textPrice"), price);
    EXPECT_TRUE(Enabled("Popup_ItemRepairAll", "btnRepair"));
    // This mark is not moved until the end of the third try. The last comparison of paths
    // therefore covers all three taps on the video button and proves that they caused one request
    // together.
    std::size_t mark = server.requests().size();
    Tap("Popup_ItemRepairAll", "btnAd");
    EXPECT_EQ(SystemMessage(), T("Popup_Free_Error", Skerry::eTextCategory::Popup));
    ClosePopups({"Popup"});
    EXPECT_EQ(Top(), "Popup_ItemRepairAll");
    EXPECT_TRUE(PathsSince(mark).empty());
    // The held loads are let go as successful until none is left, and the frames after them give
    // the client time to take notice that a video is ready.
    while (ad->loading().FinishHeld(true)) {}
    pump->Frames(3);

    // A video closed early: nothing is sent, the popup stays.
    ad->ScriptShow(Watch::ClosedEarly);
    Tap("Popup_ItemRepairAll", "btnAd");
    pump->Frames(10);
    EXPECT_TRUE(PathsSince(mark).empty());
    EXPECT_EQ(Top(), "Popup_ItemRepairAll");
    while (ad->loading().FinishHeld(true)) {} // the next video loads
    pump->Frames(3);

    // Watched to the end: the same uids with is_ad 1, then the page repairs.
    ad->ScriptShow(Watch::WatchedToEnd);
    Tap("Popup_ItemRepairAll", "btnAd");
    // The end of the video, the request and the closing of the popup follow each other over
    // several frames, so the test waits for the popup to go instead of checking straight after the
    // tap.
    ASSERT_TRUE(RunUntil([&] { return Open("Popup_ItemRepairAll") == nullptr; }));
    Settle();
    EXPECT_EQ(PathsSince(mark), std::vector<std::string>{"/item/repairequipall"});
    const std::string body = LastBody("/item/repairequipall");
    // The four fields stand for the kinds 1 to 4. The rod is uid 5 and the lure uid 7, and the
    // full reel and line are sent as -1 rather than left out.
    for (const char* field : {"\"user_item_idx_1\":5", "\"user_item_idx_2\":-1", "\"user_item_idx_3\":7",
                              "\"user_item_idx_4\":-1", "\"is_ad\":1"})
        EXPECT_NE(body.find(field), std::string::npos) << field << " in " << body;
    EXPECT_EQ(Owned(1, 5)->durability, 150);
    EXPECT_EQ(Owned(3, 7)->durability, 150);
    EXPECT_EQ(SystemMessage(), T("Common_Repair", Skerry::eTextCategory::Common));
    ClosePopups({"Popup"});

    // Nothing worn: the page refuses to open it.
    Tap("InGame_Ui", "Button_RepairAll");
    EXPECT_EQ(Open("Popup_ItemRepairAll"), nullptr);
    EXPECT_EQ(SystemMessage(), T("InGame_Popup_RepairAll_Impossible", Skerry::eTextCategory::InGame));
}

// 180 is the price of both worn pieces together, so the two rounds stand at the price and one coin
// below it. In the second round the button is off and the price red, and cancel has to leave the
// rod at 100.
TEST_F(ItemOperationsTest, RepairAllForCoinsNeedsThemAndSendsIsAdZero) {
    for (const int coins : {180, 179}) {
        SCOPED_TRACE(coins);
        Enter(LobbyAnswer(coins));
        ASSERT_NE(EnterFishing(), nullptr);
        Tap("InGame_Ui", "Button_RepairAll");
        ASSERT_EQ(Top(), "Popup_ItemRepairAll");
        EXPECT_EQ(Enabled("Popup_ItemRepairAll", "btnRepair"), coins >= 180) << "the coins may equal the price";
        EXPECT_EQ(Red("Popup_ItemRepairAll", "textPrice"), coins < 180);
        if (coins >= 180) {
            const std::size_t mark = server.requests().size();
            Tap("Popup_ItemRepairAll", "btnRepair");
            EXPECT_EQ(PathsSince(mark), std::vector<std::string>{"/item/repairequipall"});
            EXPECT_NE(LastBody("/item/repairequipall").find("\"is_ad\":0"), std::string::npos);
            EXPECT_EQ(Open("Popup_ItemRepairAll"), nullptr);
            EXPECT_EQ(Coins(), 1280) << "the answer's player";
        } else {
            Tap("Popup_ItemRepairAll", "btnCancel");
            EXPECT_EQ(Open("Popup_ItemRepairAll"), nullptr);
            EXPECT_EQ(Owned(1, 5)->durability, 100);
        }
        // As in the offline repair, the second round needs a client without the state of the
        // first, above all without its repaired pieces.
        engine::PlayerPrefs::Close();
        engine::Statics::ResetAll();
    }
}


// A second tap of OK before the answer came sold or repaired again (the
// loading indicator does not stop a tap in the same frame): one request now.
// Two taps in one frame, as a quick finger gives them.
void TapTwice(const std::string& screen, const std::string& button) {
    engine::GameObject* go = app_test::FindOnScreen(screen, button);
    ASSERT_NE(go, nullptr) << button;
    // The first tap has to land, otherwise the test would prove nothing. The result of the second
    // is ignored, because it may be stopped before it reaches the button or reach it and be turned
    // down by the popup; both are right as long as no second request follows. No frame runs
    // between them.
    EXPECT_TRUE(static_cast<bool>(engine::EventSystem::TryTap(*go)));
    engine::EventSystem::TryTap(*go);
}

// The count is left at its opening value of 1, so one sale takes the stack from 5 to 4, and a
// second one would show as 3 in the model and as a second path in the request list.
TEST_F(ItemOperationsTest, ASecondTapWhileTheSaleIsOutSendsNothingMore) {
    Enter();
    OpenInventory();
    Tap("Inventory_Ui", "Button_Tab_off_5");
    Tap("Inventory_Ui", CellOf("River Stone"));
    Tap("Popup_CommonItemInfo", "btnSell");
    ASSERT_EQ(Top(), "Popup_ItemSell");
    std::size_t mark = server.requests().size();
    TapTwice("Popup_ItemSell", "Button_Ok");
    Settle(2.0, 5);
    EXPECT_EQ(PathsSince(mark), std::vector<std::string>{"/item/sell"});
    EXPECT_EQ(Rivercast::GameIoc::InventoryViewModel()->GetStackItemCount(9001), 4) << "one stone sold, once";
}

// The repair of all pieces is started with the coin button here, so the two taps differ from those
// of the video tests in that no show comes between the tap and the request.
TEST_F(ItemOperationsTest, ASecondTapWhileTheRepairAllIsOutSendsNothingMore) {
    Enter();
    ASSERT_NE(EnterFishing(), nullptr);
    Tap("InGame_Ui", "Button_RepairAll");
    ASSERT_EQ(Top(), "Popup_ItemRepairAll");
    const std::size_t mark = server.requests().size();
    TapTwice("Popup_ItemRepairAll", "btnRepair");
    Settle(2.0, 5);
    EXPECT_EQ(PathsSince(mark), std::vector<std::string>{"/item/repairequipall"});
}

// ---------------------------------------------------------------- trade

std::string ExchangeAnswer(const std::string& received) {
    // The received item is passed as a whole JSON member, without a comma in front. An empty
    // string leaves the member out, which gives an answer with a changed player but nothing
    // received. The player in it has 1000 coins, level 10 and tier 2, whatever the lobby answer of
    // the test said.
    return std::string(R"({"code":1000,)") + Player(1000, 10, 2) + (received.empty() ? "" : "," + received) +
           R"(,"succes_type":3})";
}

// This trade has both kinds of need: a Reed Rod, which the player has to choose as a piece, and
// three River Stones, which are counted. Tier 2 opens the Storm Rod's row, and ten stones cover
// the counted need, so the choice of the rod is what holds the trade back.
TEST_F(ItemOperationsTest, ARodHandedInAfterUnequippingItsEquippedCopyTradesForTheStormRod) {
    server.Route("POST", "/item/exchange",
                 testing::FakeResponse::Text(200, ExchangeAnswer(R"("exchange_item":{"idx":50,"item_type":1,"item_idx":1003,)"
                                                                 R"("is_equip":false,"reinforce":2,"durability":200,"count":1,"tier":2})")));
    Enter(TraderLobby(2, 10));
    OpenTrade();
    EXPECT_TRUE(Shown("Popup_ItemTrade", "Button_Tab_on_0")) << "every opening starts on the rods";
    EXPECT_EQ(TradeRows(), (std::vector<std::string>{"itemList_0 Reed Rod *", "itemList_1 Storm Rod"}));
    EXPECT_EQ(CellText("Popup_ItemTrade", "itemList_1", "txtTier"), "T2");
    EXPECT_EQ(CellText("Popup_ItemTrade", "itemList_1", "txtLevel"), "Lv. 11");
    EXPECT_EQ(TextOf("Popup_ItemTrade", "Text_Sort"), "All rarities");

    // The selection moves from the first row to the second, and the panel beside the list has to
    // follow. From here on the checks on the needs belong to the Storm Rod.
    TapObject(Find("Popup_ItemTrade", "itemList_1"));
    EXPECT_EQ(TradeRows(), (std::vector<std::string>{"itemList_0 Reed Rod", "itemList_1 Storm Rod *"}));
    EXPECT_EQ(TextOf("Popup_ItemTrade", "txtItemName"), "Storm Rod");
    EXPECT_TRUE(Shown("Popup_ItemTrade", "itemAbility")) << "tackle shows its abilities";
    EXPECT_FALSE(Shown("Popup_ItemTrade", "txtItemExplain"));
    EXPECT_EQ(CellText("Popup_ItemTrade", "slot0", "textAbilityName"), "Attack") << "the rod's main ability first";
    EXPECT_EQ(TextOf("Popup_ItemTrade", "Text_TradeCost"), "500");
    EXPECT_TRUE(CellShows("Popup_ItemTrade", "needItemList_0", "choiceItemBlind")) << "no rod chosen yet";
    EXPECT_TRUE(CellShows("Popup_ItemTrade", "needItemList_0", "btnItemChoice"));
    EXPECT_EQ(CellText("Popup_ItemTrade", "needItemList_0", "txtCount"), "<hidden>") << "a chosen need shows no count";
    EXPECT_EQ(CellText("Popup_ItemTrade", "needItemList_1", "txtCount"), "<color=#F0C129>10</color>/3");
    EXPECT_FALSE(CellShows("Popup_ItemTrade", "needItemList_1", "btnItemChoice"));
    // The stones are enough, 10 of 3, but the trade stays off because each need has to be met and
    // the chosen one is still open.
    EXPECT_FALSE(Enabled("Popup_ItemTrade", "Button_Trade"));
    for (const char* button : {"btnCountMin", "btnCountSub", "btnCountAdd", "btnCountMax"})
        EXPECT_FALSE(Enabled("Popup_ItemTrade", button)) << button << ": the first need is a chosen piece";

    // The only Reed Rod is equipped: its row has no choice until it is unequipped.
    TapIn("Popup_ItemTrade", "needItemList_0", "btnItemChoice");
    ASSERT_EQ(Top(), "Popup_HaveItemSelectList");
    EXPECT_FALSE(CellShows("Popup_HaveItemSelectList", "itemList_0", "btnSelect"));
    EXPECT_TRUE(CellShows("Popup_HaveItemSelectList", "itemList_0", "equippedObj"));
    TapIn("Popup_HaveItemSelectList", "itemList_0", "btnDetail");
    ASSERT_EQ(Top(), "Popup_CommonItemInfo");
    std::size_t mark = server.requests().size();
    Tap("Popup_CommonItemInfo", "btnTradeUnEquip");
    // Taking the rod off is a server operation of its own. After it the detail closes, and the
    // list underneath has to show the same row with its choice button without being opened again.
    EXPECT_EQ(PathsSince(mark), std::vector<std::string>{"/item/clear"});
    ASSERT_EQ(Top(), "Popup_HaveItemSelectList");
    EXPECT_TRUE(CellShows("Popup_HaveItemSelectList", "itemList_0", "btnSelect"));
    TapIn("Popup_HaveItemSelectList", "itemList_0", "btnSelect");
    ASSERT_EQ(Top(), "Popup_ItemTrade");
    EXPECT_FALSE(CellShows("Popup_ItemTrade", "needItemList_0", "choiceItemBlind"));
    EXPECT_TRUE(Enabled("Popup_ItemTrade", "Button_Trade"));

    // A rod is given up: the guide asks first.
    mark = server.requests().size();
    // The tap on the trade button sends nothing yet; the request follows the OK of the question.
    // One mark covers both taps, so the path list also proves that nothing was sent in between.
    Tap("Popup_ItemTrade", "Button_Trade");
    EXPECT_TRUE(PathsSince(mark).empty());
    EXPECT_EQ(LobbyMessage(), T("Itemtrade_Guide", Skerry::eTextCategory::Itemtrade));
    Tap("Popup_Lobby", "btnOk");
    EXPECT_EQ(PathsSince(mark), std::vector<std::string>{"/item/exchange"});
    const std::string body = LastBody("/item/exchange");
    // The two fives are different things: item_trade_idx names the trade row, and user_item_idx is
    // the uid of the chosen Reed Rod.
    for (const char* field : {"\"item_trade_idx\":5", "\"item_trade_count\":1", "\"user_item_idx\":5"})
        EXPECT_NE(body.find(field), std::string::npos) << field << " in " << body;

    EXPECT_EQ(Owned(1, 5), nullptr) << "the Reed Rod was handed in";
    // One trade takes 3 of the 10 stones. The client takes them off itself, since the answer does
    // not list what was given.
    EXPECT_EQ(Stones(), 7);
    // 50 is the uid the server gave the new piece in its answer, so finding it shows that the
    // received item was added to the bag under that uid.
    const auto storm = Owned(1, 50);
    ASSERT_NE(storm, nullptr);
    EXPECT_EQ(storm->newMarkCount, 1) << "gained after the login: marked new";
    EXPECT_EQ(Coins(), 1000);
    ASSERT_EQ(Top(), "Popup_ItemTradeResult");
    EXPECT_EQ(TextOf("Popup_ItemTradeResult", "textItemName"), "Storm Rod");
    EXPECT_EQ(TextOf("Popup_ItemTradeResult", "textReinforce"), "+2");
    Tap("Popup_ItemTradeResult", "btnResultOk");
    EXPECT_EQ(Top(), "Popup_ItemTrade");
    EXPECT_EQ(TradeRows(), (std::vector<std::string>{"itemList_0 Reed Rod *", "itemList_1 Storm Rod"}))
        << "built again, the first row selected";
    EXPECT_EQ(TextOf("Popup_ItemTrade", "txtItemHaveCount"), "0") << "no Reed Rod left";
}

// The need here is a counted material, so the count buttons work. The limit is the smaller of what
// the need and the cost allow: 25 / 10 = 2 trades by shells and 120 / 50 = 2 by coral.
TEST_F(ItemOperationsTest, ACountedTradeRaisesItsCountToWhatTheShellsPayAndReceivesAPartnerItem) {
    server.Route("POST", "/item/exchange",
                 testing::FakeResponse::Text(
                     200, ExchangeAnswer(R"("exchange_partner_item":{"idx":900,"item_idx":7001,"item_type":31,"count":1})")));
    Enter(TraderLobby(1, 0, 25, 120));
    OpenTrade();
    Tap("Popup_ItemTrade", "Button_Tab_off_4");
    EXPECT_EQ(TradeRows(), (std::vector<std::string>{"itemList_0 Spring Dress of Quenna *"}));
    EXPECT_EQ(TextOf("Popup_ItemTrade", "txtItemName"), "Spring Dress of Quenna");
    EXPECT_TRUE(Shown("Popup_ItemTrade", "partnerItemAbility"));
    EXPECT_FALSE(Shown("Popup_ItemTrade", "itemAbility"));
    struct Step {
        const char* button;
        const char* count;
        const char* held;
        const char* cost;
        bool down, up;
    };
    // 25 shells pay two trades of 10; the coral (120) pays two of 50.
    const Step steps[] = {
        {nullptr, "1", "<color=#F0C129>25</color>/10", "50", false, true},
        {"btnCountAdd", "2", "<color=#F0C129>25</color>/20", "100", true, false},
        {"btnCountMin", "1", "<color=#F0C129>25</color>/10", "50", false, true},
        {"btnCountMax", "2", "<color=#F0C129>25</color>/20", "100", true, false},
        {"btnCountSub", "1", "<color=#F0C129>25</color>/10", "50", false, true},
        {"btnCountMax", "2", "<color=#F0C129>25</color>/20", "100", true, false},
    };
    for (const Step& s : steps) {
        if (s.button) Tap("Popup_ItemTrade", s.button);
        const std::string at = s.button ? s.button : "opening";
        EXPECT_EQ(TextOf("Popup_ItemTrade", "Text_TradeCount"), s.count) << at;
        EXPECT_EQ(CellText("Popup_ItemTrade", "needItemList_0", "txtCount"), s.held) << at;
        EXPECT_EQ(TextOf("Popup_ItemTrade", "Text_TradeCost"), s.cost) << at;
        EXPECT_EQ(Enabled("Popup_ItemTrade", "btnCountMin"), s.down) << at;
        EXPECT_EQ(Enabled("Popup_ItemTrade", "btnCountSub"), s.down) << at;
        EXPECT_EQ(Enabled("Popup_ItemTrade", "btnCountAdd"), s.up) << at;
        EXPECT_EQ(Enabled("Popup_ItemTrade", "btnCountMax"), s.up) << at;
        EXPECT_TRUE(Enabled("Popup_ItemTrade", "Button_Trade")) << at;
    }
    // A material first: no question; two trades at once.
    const std::size_t mark = server.requests().size();
    Tap("Popup_ItemTrade", "Button_Trade");
    EXPECT_EQ(PathsSince(mark), std::vector<std::string>{"/item/exchange"});
    const std::string body = LastBody("/item/exchange");
    // The count of 2 is sent in one request. With no chosen piece the uid goes out as 0.
    for (const char* field : {"\"item_trade_idx\":3", "\"item_trade_count\":2", "\"user_item_idx\":0"})
        EXPECT_NE(body.find(field), std::string::npos) << field << " in " << body;
    EXPECT_EQ(Stones(9002), 5) << "2 x 10 shells";
    // A partner item goes into the partner's bag and not into the inventory, so it is looked up in
    // the partner view model, by its index 7001.
    const auto dresses = Rivercast::GameIoc::PartnerViewModel()->GetPartnerItems(7001);
    ASSERT_EQ(dresses.size(), 1u);
    EXPECT_TRUE(dresses.front()->IsNew);
    ASSERT_EQ(Top(), "Popup_ItemTradeResult");
    EXPECT_EQ(TextOf("Popup_ItemTradeResult", "textItemName"), "Spring Dress of Quenna");
    EXPECT_EQ(TextOf("Popup_ItemTrade", "Text_TradeCount"), "1") << "the rebuild starts the count again";
    EXPECT_EQ(TextOf("Popup_ItemTrade", "txtItemHaveCount"), "1");
}

// The server has accepted the trade, so the 10 shells for one trade are gone, 25 - 10 = 15, even
// though the answer names nothing received. The client must not invent an item or open an empty
// result; it writes an error to the log and stays in the trade popup.
TEST_F(ItemOperationsTest, AnAnswerWithoutAReceivedItemStillTakesWhatWasGivenAndShowsNoResult) {
    server.Route("POST", "/item/exchange", testing::FakeResponse::Text(200, ExchangeAnswer("")));
    Enter(TraderLobby(1, 0, 25, 120));
    OpenTrade();
    Tap("Popup_ItemTrade", "Button_Tab_off_4");
    Tap("Popup_ItemTrade", "Button_Trade");
    EXPECT_EQ(Stones(9002), 15) << "the server took the shells";
    EXPECT_EQ(Open("Popup_ItemTradeResult"), nullptr);
    EXPECT_EQ(Top(), "Popup_ItemTrade");
    EXPECT_TRUE(Rivercast::GameIoc::PartnerViewModel()->GetPartnerItems(7001).empty());
    bool logged = false;
    for (const auto& e : errors) logged = logged || e.find("no received item") != std::string::npos;
    EXPECT_TRUE(logged);
}

// The two filters work together: a row has to pass the rarity and, when the box is checked, also
// have its needs held. The rarity goes back to all on a new opening, while the checked box stays
// as it was left.
TEST_F(ItemOperationsTest, TheFiltersPickRowsByRarityAndByTheNeedsHeldAndTheHeldFilterOutlivesThePopup) {
    Enter(TraderLobby(2, 4));
    OpenTrade();
    struct Case {
        const char* step; // a button, or "reopen"
        std::vector<std::string> rows;
        bool checked;
        const char* sort;
    };
    // 4 stones: the Reed Rod row needs 5 (dropped), the Storm Rod's 3 and the
    // Reed Rod held (kept).
    const Case cases[] = {
        {"btnCheckEnable", {"itemList_0 Storm Rod *"}, true, "All rarities"},
        {"btnCheckEnable", {"itemList_0 Reed Rod *", "itemList_1 Storm Rod"}, false, "All rarities"},
        {"btnSortType_3", {"itemList_0 Storm Rod *"}, false, "Epic"},
        {"btnSortType_2", {"itemList_0 Reed Rod *"}, false, "Rare"},
        {"btnSortType_1", {}, false, "Common"},
        {"btnSortType_0", {"itemList_0 Reed Rod *", "itemList_1 Storm Rod"}, false, "All rarities"},
        {"btnCheckEnable", {"itemList_0 Storm Rod *"}, true, "All rarities"},
        {"btnSortType_2", {}, true, "Rare"},
        {"reopen", {"itemList_0 Storm Rod *"}, true, "All rarities"},
    };
    // The cases are a sequence and not independent: each step starts from the filters the last one
    // left. Moving a case changes the expected rows of those after it.
    for (const Case& c : cases) {
        const std::string step = c.step;
        if (step == "reopen") {
            Tap("Popup_ItemTrade", "Button_Close");
            ASSERT_EQ(Open("Popup_ItemTrade"), nullptr);
            OpenTrade();
        } else {
            // The rarity buttons lie in a list that opens with the sort button, so it has to be
            // opened before one of them can be tapped. After the choice the list has to be closed
            // again, as the last check of the loop requires.
            if (step.starts_with("btnSortType_")) Tap("Popup_ItemTrade", "btnSort");
            Tap("Popup_ItemTrade", step);
        }
        EXPECT_EQ(TradeRows(), c.rows) << step;
        EXPECT_EQ(Shown("Popup_ItemTrade", "Image_Check"), c.checked) << step;
        EXPECT_EQ(TextOf("Popup_ItemTrade", "Text_Sort"), c.sort) << step;
        // With no rows left there is no selected trade either, so the notice appears and the trade
        // button goes away instead of acting on the row selected before.
        EXPECT_EQ(Shown("Popup_ItemTrade", "Text_NoListInfo"), c.rows.empty()) << step;
        EXPECT_EQ(Shown("Popup_ItemTrade", "Button_Trade"), !c.rows.empty()) << step;
        EXPECT_FALSE(Shown("Popup_ItemTrade", "sortListObj")) << step;
    }
    Skerry::QX_DataManager::Instance().isCheckEnableItemTradeList = false; // the process's setting
}

// The player starts at tier 1 and the Storm Rod's row asks for tier 2. The lock has to follow the
// player's tier while the popup is open, so the test raises the tier without closing it.
TEST_F(ItemOperationsTest, ARowAboveThePlayersTierIsLockedUntilATierIsBoughtAndTheListIsBuiltAgain) {
    Enter(TraderLobby(1, 10));
    OpenTrade();
    ASSERT_EQ(TradeRows(), (std::vector<std::string>{"itemList_0 Reed Rod *", "itemList_1 Storm Rod"}));
    EXPECT_FALSE(CellShows("Popup_ItemTrade", "itemList_0", "_tierLocked"));
    EXPECT_TRUE(CellShows("Popup_ItemTrade", "itemList_1", "_tierLocked"));
    // A finger's tap on the locked cell selects nothing.
    TapObject(Find("Popup_ItemTrade", "itemList_1"));
    EXPECT_EQ(Top(), "Popup_ItemTrade");
    EXPECT_EQ(TradeRows(), (std::vector<std::string>{"itemList_0 Reed Rod *", "itemList_1 Storm Rod"}));
    // The tier is bought elsewhere (the stage list, the shop): every cell hears it.
    Skerry::QX_DataManager::Instance().playerData->tier = 2;
    engine::MessageBroker::Default().Publish(ListUnitTierLocked::TierUpMessage{});
    Settle();
    EXPECT_EQ(TradeRows(), (std::vector<std::string>{"itemList_0 Reed Rod *", "itemList_1 Storm Rod"}))
        << "built again, the first row selected";
    EXPECT_FALSE(CellShows("Popup_ItemTrade", "itemList_1", "_tierLocked"));
    // The same tap that had no effect on the locked cell now selects it, which shows that the lock
    // is really gone and not merely hidden.
    TapObject(Find("Popup_ItemTrade", "itemList_1"));
    EXPECT_EQ(TradeRows(), (std::vector<std::string>{"itemList_0 Reed Rod", "itemList_1 Storm Rod *"}));
}


// The chosen piece is matched against the need once more when the trade is sent and when its price
// is taken. A Willow Rod in the place of a Reed Rod is sent as uid 0, and neither rod leaves the
// bag.
TEST_F(ItemOperationsTest, APieceThatDoesNotAnswerTheNeedIsNeitherSentNorTakenInTheTrade) {
    server.Route("POST", "/item/exchange",
                 testing::FakeResponse::Text(200, ExchangeAnswer(R"("exchange_item":{"idx":50,"item_type":1,"item_idx":1003,)"
                                                                 R"("is_equip":false,"reinforce":0,"durability":200,"count":1,"tier":2})")));
    Enter(TraderLobby(2, 10));
    OpenTrade();
    TapObject(Find("Popup_ItemTrade", "itemList_1"));
    // The Storm Rod asks for a Reed Rod; the panel's one pair holds the
    // Willow Rod (a choice made for another need would leave it so).
    auto* cell = Find("Popup_ItemTrade", "needItemList_0")->GetComponent<ItemTradeNeedItemListUnit>();
    ASSERT_NE(cell, nullptr);
    // The choice is handed to the cell's callback directly, because the select list works by the
    // index of the need and would not offer the default rod for a Reed Rod.
    cell->CallBackSelectChoiceItem(Owned(1, 1), nullptr);
    Settle();
    // The button looks at whether a piece has been chosen, so it is usable here. The check of the
    // piece against the need has to happen after the tap.
    ASSERT_TRUE(Enabled("Popup_ItemTrade", "Button_Trade"));
    Tap("Popup_ItemTrade", "Button_Trade");
    Tap("Popup_Lobby", "btnOk");
    EXPECT_NE(LastBody("/item/exchange").find("\"user_item_idx\":0"), std::string::npos) << LastBody("/item/exchange");
    EXPECT_NE(Owned(1, 1), nullptr) << "the Willow Rod answers no need: it stays";
    EXPECT_NE(Owned(1, 5), nullptr) << "no Reed Rod was chosen: none is taken";
    // The three stones are taken, 10 - 3 = 7, although the chosen need took nothing.
    EXPECT_EQ(Stones(), 7) << "the counted need is paid";
}

// ---------------------------------------------------------------- the partner tab's needs

namespace item_operations_test {

// The fields fill the NeedItemType, NeedItemIndex and NeedItemCount columns of a trade row, where
// the count is what one trade takes.
struct Need {
    int kind, index, count;
};

// A trade row of the partner tab: the Spring Dress for 100 coins and `needs`.
std::string PartnerTabTrade(const std::vector<Need>& needs) {
    // The cells are given by column name, so the row does not depend on the order of the columns.
    // The cost of 100 is well within the 1500 coins of TraderLobby, even for three trades, so the
    // needs alone decide whether and how often the trade can be made.
    std::map<std::string, std::string> cells{{"Index", "6"},          {"ItemName", "Spring Dress"}, {"TabType", "4"},
                                             {"ItemType", "31"},      {"ItemIndex", "7001"},        {"CostIndex", "6101"},
                                             {"Cost", "100"},         {"TierMatch", "1"},
                                             {"MaxNeedItemCount", std::to_string(needs.size())}};
    // The columns are numbered from 1 and the list from 0, so the first need fills NeedItemType1.
    // The number of needs is written to MaxNeedItemCount above and stays in step with the list.
    for (std::size_t i = 0; i < needs.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        cells["NeedItemType" + n] = std::to_string(needs[i].kind);
        cells["NeedItemIndex" + n] = std::to_string(needs[i].index);
        cells["NeedItemCount" + n] = std::to_string(needs[i].count);
    }
    return testing::TableLine<tb_ItemTrade>(cells);
}

// The data lines of a bundled table.
std::vector<std::string> ContentRows(const std::string& table) {
    // The lines are returned without the header because ReplaceClientRows puts its own in front.
    // With the bundled rows in hand, a test can add a row to a table and still keep the others.
    std::ifstream in(app_test::SourceRoot() / "content" / "new_table" / (table + ".txt"));
    std::vector<std::string> lines;
    std::string line;
    for (bool header = true; std::getline(in, line); header = false) {
        // A file with Windows line ends leaves a carriage return on each line, which would
        // otherwise become part of the last cell.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!header && !line.empty()) lines.push_back(line);
    }
    return lines;
}

} // namespace item_operations_test

// A gift need is counted by the partner bag's entry of the gift (gifts
// stack: its count, not the number of entries) for the count it shows and
// for the count the buttons allow. The new player holds 3 Honey Cakes.
TEST_F(ItemOperationsTest, AGiftNeedCountsTheBagEntrysCountForItsCountAndItsCountButtons) {
    using item_operations_test::Need;
    Enter(TraderLobby(1, 0));
    // With 3 cakes held, a need of 1 allows 3 / 1 = 3 trades and a need of 2 allows 3 / 2 = 1, the
    // rest being dropped. A gift that is not held allows none, yet the count stays at 1 and the
    // trade is off.
    const struct Row {
        const char* what;
        Need need;
        const char* opening;
        bool more;         // Add and Max usable at count 1
        const char* count; // after Max, when usable
        const char* held;  // after Max
        bool tradable;
    } rows[] = {
        {"one a trade: three trades", {38, 7101, 1}, "<color=#F0C129>3</color>/1", true, "3",
         "<color=#F0C129>3</color>/3", true},
        {"two a trade: one", {38, 7101, 2}, "<color=#F0C129>3</color>/2", false, "1", "<color=#F0C129>3</color>/2", true},
        {"a gift not held", {38, 7103, 1}, "<color=#FF0000>0</color>/1", false, "1", "<color=#FF0000>0</color>/1", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each round puts one trade row into the table and opens the popup anew. The popup has to
        // be closed at the end of the round, since the list is built when it opens and the lobby
        // button is needed for the next opening.
        OpenPartnerTrades({item_operations_test::PartnerTabTrade({row.need})});
        EXPECT_EQ(CellText("Popup_ItemTrade", "needItemList_0", "txtCount"), row.opening);
        EXPECT_FALSE(CellShows("Popup_ItemTrade", "needItemList_0", "btnItemChoice")) << "a counted need";
        EXPECT_FALSE(CellShows("Popup_ItemTrade", "needItemList_0", "choiceItemBlind"));
        EXPECT_EQ(Enabled("Popup_ItemTrade", "btnCountAdd"), row.more);
        EXPECT_EQ(Enabled("Popup_ItemTrade", "btnCountMax"), row.more);
        EXPECT_FALSE(Enabled("Popup_ItemTrade", "btnCountSub"));
        if (row.more) Tap("Popup_ItemTrade", "btnCountMax");
        EXPECT_EQ(TextOf("Popup_ItemTrade", "Text_TradeCount"), row.count);
        EXPECT_EQ(CellText("Popup_ItemTrade", "needItemList_0", "txtCount"), row.held);
        // In the first round this is so because the maximum was just taken, and in the other two
        // because one trade is already the most, or more than the player can pay.
        EXPECT_FALSE(Enabled("Popup_ItemTrade", "btnCountAdd")) << "no trade more is paid";
        EXPECT_EQ(Enabled("Popup_ItemTrade", "Button_Trade"), row.tradable);
        Tap("Popup_ItemTrade", "Button_Close");
        ASSERT_EQ(Open("Popup_ItemTrade"), nullptr);
    }
}

// A chosen need of a partner item lists the partner bag's entries of its
// index, each with its name and description, a choice and a detail in the
// partner form; with none, as for an equipment piece not owned, the list
// says so and nothing can be chosen.
TEST_F(ItemOperationsTest, TheSelectListOfAPartnerNeedShowsTheBagsEntriesOrSaysThereAreNone) {
    using item_operations_test::Need;
    Enter(TraderLobby(1, 0));
    const struct Row {
        const char* what;
        Need need;
        std::vector<std::string> rows;
    } rows[] = {
        {"the Straw Hat, held once", {32, 7003, 1}, {"partnerItemList_0 | Straw Hat of Quenna | Worn by Quenna."}},
        {"a hair not held", {41, 7002, 1}, {}},
        {"a rod not owned", {1, 1003, 1}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        OpenPartnerTrades({item_operations_test::PartnerTabTrade({row.need})});
        EXPECT_TRUE(CellShows("Popup_ItemTrade", "needItemList_0", "choiceItemBlind"));
        EXPECT_FALSE(Enabled("Popup_ItemTrade", "Button_Trade"));
        TapIn("Popup_ItemTrade", "needItemList_0", "btnItemChoice");
        ASSERT_EQ(Top(), "Popup_HaveItemSelectList");
        EXPECT_EQ(TextOf("Popup_HaveItemSelectList", "Text_Title"), T("Itemtrade_TargetItem", Skerry::eTextCategory::Itemtrade));
        EXPECT_EQ(SelectRows(), row.rows);
        EXPECT_EQ(Shown("Popup_HaveItemSelectList", "Text_NoListInfo"), row.rows.empty());
        if (row.rows.empty()) {
            // Leaving the empty list must not count as a choice: the need stays open and the trade
            // stays off.
            Tap("Popup_HaveItemSelectList", "Button_SelectClose");
            ASSERT_EQ(Top(), "Popup_ItemTrade");
            EXPECT_TRUE(CellShows("Popup_ItemTrade", "needItemList_0", "choiceItemBlind")) << "nothing chosen";
            EXPECT_FALSE(Enabled("Popup_ItemTrade", "Button_Trade"));
        } else {
            // Its detail: the partner form, then back to the list.
            TapIn("Popup_HaveItemSelectList", "partnerItemList_0", "btnDetail");
            ASSERT_EQ(Top(), "Popup_CommonItemInfo");
            EXPECT_TRUE(Shown("Popup_CommonItemInfo", "commonItemInfo_PartnerItemInfo"));
            EXPECT_FALSE(Shown("Popup_CommonItemInfo", "commonItemInfo_Info"));
            EXPECT_EQ(TextOf("Popup_CommonItemInfo", "commonItemInfo_PartnerItemInfo/Text_ItemName"), "Straw Hat of Quenna");
            // OK in the detail goes back to the list and chooses nothing. The choice is made by
            // the row's own button afterwards, and that is what closes the list and makes the
            // trade usable.
            Tap("Popup_CommonItemInfo", "btnNormalOk");
            ASSERT_EQ(Top(), "Popup_HaveItemSelectList");
            EXPECT_TRUE(CellShows("Popup_HaveItemSelectList", "partnerItemList_0", "btnSelect"));
            TapIn("Popup_HaveItemSelectList", "partnerItemList_0", "btnSelect");
            ASSERT_EQ(Top(), "Popup_ItemTrade");
            EXPECT_FALSE(CellShows("Popup_ItemTrade", "needItemList_0", "choiceItemBlind")) << "the entry chosen";
            EXPECT_TRUE(Enabled("Popup_ItemTrade", "Button_Trade"));
        }
        Tap("Popup_ItemTrade", "Button_Close");
        ASSERT_EQ(Open("Popup_ItemTrade"), nullptr);
    }
}

// A need's detail opens on its index: the item form for an index of the
// Item table (even one the PartnerItem table holds too), with the ability
// panel for equipment and the held amount for a material; the partner form
// for an index of the PartnerItem table only, with its effect, and its
// experience, lock state and abilities for what a partner wears.
TEST_F(ItemOperationsTest, ANeedsDetailTakesTheItemFormForAnItemIndexAndThePartnerFormOtherwise) {
    // One trade with four needs gives four cells in the same popup, one for each form of the
    // detail: a material, a piece of equipment, a gift and a partner item that is worn.
    Enter(TraderLobby(1, 0, 25));
    // The Polished Shell's index in the PartnerItem table as well.
    auto partnerRows = item_operations_test::ContentRows("PartnerItem");
    // Since replacing the rows drops all of them, the bundled ones are read first and the extra
    // one is added at the end. Index 9002 is then in both tables, and the item form has to win.
    partnerRows.push_back(testing::TableLine<tb_PartnerItem>({{"Index", "9002"}, {"ItemType", "Gift"}, {"ItemStack", "99"}}));
    ReplaceClientRows("PartnerItem", TableData::Instance().PartnerItem, partnerRows);
    // Without this row in the store the first cell would show the item form in any case, and the
    // test would prove nothing about an index held by both tables.
    ASSERT_NE(TableData::Instance().GetPartnerItem(9002), nullptr);
    OpenPartnerTrades({item_operations_test::PartnerTabTrade({{9, 9002, 1}, {1, 1002, 1}, {38, 7101, 1}, {32, 7003, 1}})});
    const char* const panels[] = {"commonItemInfo_Info", "commonItemInfo_Ability", "commonItemInfo_Set",
                                  "commonItemInfo_PartnerItemInfo", "commonItemInfo_PartnerItemAbility"};
    const struct Row {
        const char* cell;
        std::vector<std::string> shown; // the panels shown
        std::map<std::string, std::string> texts;
    } rows[] = {
        {"needItemList_0",
         {"commonItemInfo_Info"},
         {{"commonItemInfo_Info/Text_ItemName", "Polished Shell"},
          {"commonItemInfo_Info/Text_Have", T("Popup_CommonItemInfo_Quantity", Skerry::eTextCategory::Popup)},
          {"commonItemInfo_Info/Text_ItemCount", "25"}}},
        {"needItemList_1",
         {"commonItemInfo_Info", "commonItemInfo_Ability"},
         {{"commonItemInfo_Info/Text_ItemName", "Reed Rod"}, {"commonItemInfo_Info/Text_ItemDur", "150/150"}}},
        {"needItemList_2",
         {"commonItemInfo_PartnerItemInfo"},
         {{"commonItemInfo_PartnerItemInfo/Text_ItemName", "Honey Cake"},
          {"commonItemInfo_PartnerItemInfo/Text_Explain", "A partner item: Honey Cake."},
          {"commonItemInfo_PartnerItemInfo/Text_EffectExplain", "Given to a partner, it raises her experience."}}},
        {"needItemList_3",
         {"commonItemInfo_PartnerItemInfo", "commonItemInfo_PartnerItemAbility"},
         {{"commonItemInfo_PartnerItemInfo/Text_ItemName", "Straw Hat of Quenna"},
          {"commonItemInfo_PartnerItemInfo/Text_EffectExplain", "Adds its abilities to the partner who wears it."},
          {"commonItemInfo_PartnerItemInfo/ExpObj/Text_ExpCount", "0"},
          {"commonItemInfo_PartnerItemInfo/UnlockedObj/Text_UnlockedWhether", T("PartnerSkill_Lock", Skerry::eTextCategory::Partner)},
          {"commonItemInfo_PartnerItemAbility/slot0/textAbilityName", "Attack"},
          {"commonItemInfo_PartnerItemAbility/slot0/textAbility", "15"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cell);
        TapIn("Popup_ItemTrade", row.cell, "btnItemInfo");
        ASSERT_EQ(Top(), "Popup_CommonItemInfo");
        // All five panels are checked for each need, not just the expected ones, so that a panel
        // left on from the detail opened before would be noticed.
        for (const char* panel : panels) {
            const bool shown = std::find(row.shown.begin(), row.shown.end(), panel) != row.shown.end();
            EXPECT_EQ(Shown("Popup_CommonItemInfo", panel), shown) << panel;
        }
        // The worn item is the one row whose last panel is the partner ability panel. Experience
        // and lock state have to be shown for it and hidden for the gift, although both use the
        // same information panel.
        const bool wearable = row.shown.back() == "commonItemInfo_PartnerItemAbility";
        if (row.shown.front() == "commonItemInfo_PartnerItemInfo") {
            EXPECT_EQ(Shown("Popup_CommonItemInfo", "commonItemInfo_PartnerItemInfo/ExpObj"), wearable);
            EXPECT_EQ(Shown("Popup_CommonItemInfo", "commonItemInfo_PartnerItemInfo/UnlockedObj"), wearable);
        }
        // The widget names include their panel, because the item form and the partner form both
        // hold a Text_ItemName and the bare name would not tell which one was read.
        for (const auto& [widget, text] : row.texts) {
            EXPECT_TRUE(Shown("Popup_CommonItemInfo", widget)) << widget;
            EXPECT_EQ(TextOf("Popup_CommonItemInfo", widget), text) << widget;
        }
        Tap("Popup_CommonItemInfo", "btnNormalOk");
        ASSERT_EQ(Top(), "Popup_ItemTrade");
    }
}

// ---------------------------------------------------------------- pages over the fishing scene

// The bag and the shop opened from the fishing scene's menu play the
// selected partner's theme and stop it at once when they close; opened in
// the lobby they leave its music alone.
TEST_F(ItemOperationsTest, TheBagAndTheShopOverTheFishingScenePlayThePartnersThemeAndStopItAtOnce) {
    using Sound = Skerry::QX_Enum::eSound;
    // The same two pages are opened twice, first from the lobby and then from the menu over the
    // fishing scene, so that the difference in the music can come from the place alone.
    Enter();
    auto& sound = Skerry::QX_Sound::Instance();
    auto* audio = engine::AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    // What the sound desk was asked of the theme since `from`.
    const auto themeCalls = [audio](std::size_t from) {
        std::vector<std::string> out;
        const auto& calls = audio->calls();
        for (std::size_t i = from; i < calls.size(); ++i)
            if (calls[i].target == "BGM_Theme_70001") out.push_back(calls[i].operation);
        return out;
    };
    const struct Row {
        const char* page;
        const char* lobbyButton;
        const char* menuButton;
        const char* close; // on the page, or "" for the top bar's back button
    } rows[] = {
        {"Inventory_Ui", "_tackleButton", "Button_Inventory", "Button_Close"},
        {"Shop_Ui", "_shopButton", "Button_Shop", ""},
    };
    const auto open = [this](const std::string& page) {
        // The quick equipment popup may already lie over the page when it is first seen, so either
        // of the two counts as arrived. The popups are then closed, and the page itself has to be
        // on top.
        ASSERT_TRUE(RunUntil([&] { return Top() == page || Top() == "Popup_QuickEquipment"; })) << Top();
        Settle();
        ClosePopups({"Popup_QuickEquipment", "Popup_ContentsTutorial"});
        ASSERT_EQ(Top(), page);
    };
    const auto close = [this](const Row& row) {
        if (*row.close) Tap(row.page, row.close);
        else TapObject(&Skerry::QX_UiManager::Instance()->topInfo->_backButton->gameObject());
        ASSERT_EQ(Open(row.page), nullptr);
    };

    // The lobby's music is remembered as it is found and not named here. The comparison says that
    // opening and closing leave it unchanged, whichever piece is playing.
    const Sound lobbyMusic = sound.nowBgm;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("the lobby's ") + row.page);
        const std::size_t mark = audio->calls().size();
        TapObject(engine::FindChild(Lobby()->gameObject(), row.lobbyButton));
        open(row.page);
        EXPECT_EQ(sound.nowBgm, lobbyMusic);
        close(row);
        EXPECT_EQ(sound.nowBgm, lobbyMusic);
        EXPECT_TRUE(themeCalls(mark).empty());
    }

    ASSERT_NE(EnterFishing(), nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("the fishing menu's ") + row.page);
        Tap("InGame_Ui", "Button_Menu");
        ASSERT_EQ(Top(), "InGame_PopupMenu");
        // The mark is taken with the menu already open, so the calls counted below belong to the
        // page. One single start is expected: a second one would mean that the theme was started
        // again while playing.
        const std::size_t mark = audio->calls().size();
        Tap("InGame_PopupMenu", row.menuButton);
        open(row.page);
        EXPECT_EQ(sound.nowBgm, Sound::BGM_Theme_70001);
        EXPECT_TRUE(sound.IsPlaying(Sound::BGM_Theme_70001));
        EXPECT_EQ(themeCalls(mark), std::vector<std::string>{"PlaySoundAndForget"});
        // A new mark after the opening separates the stop from the start, so the closing has to be
        // answered by exactly one stop call for the theme.
        const std::size_t shown = audio->calls().size();
        close(row);
        EXPECT_EQ(sound.nowBgm, Sound::None);
        EXPECT_FALSE(sound.IsPlaying(Sound::BGM_Theme_70001));
        EXPECT_EQ(themeCalls(shown), std::vector<std::string>{"StopAllOfSound"}) << "stopped at once, not faded out";
    }
}

// A partner the sound desk has no theme for (70003): the bag over the
// fishing scene opens whole and plays nothing, and says why in the log.
TEST_F(ItemOperationsTest, WithAPartnerWithoutAThemeTheBagOverTheFishingSceneOpensWholeAndPlaysNothing) {
    // The bundled partner answer is taken as the base and changed, so that its other fields stay
    // as the client expects them.
    std::ifstream in(testing::BundledNewPlayerScenario(app_test::SourceRoot()));
    auto partners = nlohmann::json::parse(in)["routes"]["/partner/partnerinfoAll"]["answer"];
    // The selection is taken from the bundled partners before the new one is added with it, which
    // leaves 70003 as the one selected partner. The route has to be replaced before Enter, as the
    // client reads its partners when it starts.
    for (auto& status : partners["partner_status"]) status["selected"] = false;
    partners["partner_status"].push_back({{"idx", 3}, {"partner_idx", 70003}, {"name", ""}, {"name_check", false},
                                          {"level", 1}, {"exp", 0}, {"selected", true}});
    server.Route("POST", "/partner/partnerinfoAll", testing::FakeResponse::Text(200, partners.dump()));
    Enter();
    ASSERT_NE(EnterFishing(), nullptr);
    Tap("InGame_Ui", "Button_Menu");
    std::vector<std::string> logged;
    // The sink is set right before the tap on the bag, so warnings from the login and the scene
    // change are not collected. It takes warnings and whatever is more severe.
    engine::Log::SetSink([&logged](engine::LogLevel level, std::string_view text) {
        if (level >= engine::LogLevel::Warning) logged.emplace_back(text);
    });
    Tap("InGame_PopupMenu", "Button_Inventory");
    ClosePopups({"Popup_QuickEquipment", "Popup_ContentsTutorial"});
    // The sink holds a reference to the local list, so it is removed before the checks: an ASSERT
    // that fails leaves the function, and a later log line would then write to a list that no
    // longer exists.
    engine::Log::SetSink(nullptr);
    ASSERT_EQ(Top(), "Inventory_Ui");
    // The seven entries of the lobby answer are counted, with the five stones as one entry. The
    // full count shows that the page was built to the end although the theme could not be played.
    EXPECT_EQ(TextOf("Inventory_Ui", "Text_TotalItemCount"), "7/30");
    EXPECT_FALSE(CellOf("Willow Rod").empty()) << "the list is drawn";
    EXPECT_EQ(Skerry::QX_Sound::Instance().nowBgm, Skerry::QX_Enum::eSound::None);
    // Exactly one line is allowed, so the absent theme is reported once, by its name, and nothing
    // else in the opening of the bag gives a warning.
    ASSERT_EQ(logged.size(), 1u) << ::testing::PrintToString(logged);
    EXPECT_NE(logged[0].find("BGM_Theme_70003"), std::string::npos) << logged[0];
    // Closing is part of the test, because the page stops its theme at that point and has to
    // manage when none was started.
    Tap("Inventory_Ui", "Button_Close");
    EXPECT_EQ(Open("Inventory_Ui"), nullptr);
}

} // namespace
