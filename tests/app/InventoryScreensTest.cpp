// The item screens in the whole client, in-process on the virtual clock,
// against the loopback game server answering from the bundled scenario: the
// inventory page opened from the lobby (slots, tabs, cells and their new
// marks), the item detail popup's inventory set (equip and unequip online
// and offline, a failed equip, the material's stage shortcut), the bag slot
// purchase, quick equipment, the shop's bag button, and the price widget and
// the rules the screens write their texts by.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/Popup_CommonItemInfo.h"
#include "common/ShopProductPrice.h"
#include "data/TableData.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/Popup_Lobby.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/GameMessenger.h"
#include "items/InventoryViewModel.h"
#include "items/ItemInfo.h"
#include "fishing/scenery/RC_RodContainer.h"
#include "items/screens/Inventory_Ui.h"
#include "items/screens/Popup_HaveItemSelectList.h"
#include "items/screens/Popup_InventorySlotBuy.h"
#include "items/screens/Popup_QuickEquipment.h"
#include "engine/ui/Toggle.h"
#include "lobby/LobbyViewController.h"
#include "lobby/stages/SelectMap_Ui.h"
#include "player/PlayerData.h"
#include "player/PlayerViewModel.h"
#include "shop/screens/ShopViewController.h"
#include "testing/FakeHttpServer.h"
#include "testing/GameScenario.h"
#include "tests/app/OpenPopups.h"
#include "tests/app/ScenarioClient.h"
#include "tests/app/LobbyRecords.h"

namespace {

using Rivercast::FlowNavigationHelper;
using Rivercast::ePageUi;
using Rivercast::ePopupUi;

// Members of a JSON object without the braces around it, to be spliced into the lobby answer and
// into a shop answer. The tests reckon with these amounts: 60 pearls less a price of 50 leave 10,
// 30 coral pay a price of 20, and 1500 coins are the limit the price widget is tried at.
constexpr const char* kPlayer =
    R"("player":{"level":3,"exp":0,"grade":1,"grade_exp":0,"bag_size":30,"bag_count":0,"friend_count":0,)"
    R"("coin":1500,"pearl":60,"coral":30,"hook":18,"tier":1,"hook_charged_time":"","hook_charge_remain":240,)"
    R"("nickname":"Fisher","name_check":true})";

using app_test::Item;

// The default rod to line equipped, the Reed Rod (uid 5) and three River
// Stones (uid 6) in the bag; `extra` adds more records.
std::string InventoryLobbyAnswer(const std::string& extra = "") {
    // The records give uid, kind, table index, worn or not, durability and, for the stones, the
    // amount. `extra` is appended right after the last record, so it has to bring its own leading
    // comma; an empty one leaves the array valid.
    std::string items = Item(1, 1, 1001, true, 100) + "," + Item(2, 2, 2001, true, 100) + "," + Item(3, 3, 3001, true, 100) +
                        "," + Item(4, 4, 4001, true, 100) + "," + Item(5, 1, 1002, false, 150) + "," +
                        Item(6, 9, 9001, false, 0, 3) + extra;
    return std::string(R"({"code":1000,"bag_filled":0,)") + kPlayer + R"(,"items":[)" + items +
           R"(],"fishes":[],"gifts":[],"fishlog":[],"aquariums":[],"missions":[],"tutorial":{"current_step":5},)"
           R"("contentstutorial":[{"contents_type":1,"contents_state":true}],"active_ds_prdcts":[],)"
           R"("active_lvlup_prdcts":[],"last_daily_ad_reward1":null,"last_daily_ad_reward2":null,)"
           R"("server_time":"2026-12-28 09:00:00"})";
}

class InventoryScreensTest : public app_test::ScenarioClientTest {
protected:
    InventoryScreensTest()
        : ScenarioClientTest(testing::BundledNewPlayerScenario(app_test::SourceRoot()), "rc-inventory-screens") {}

    // The lobby route has to be in place before the client starts, as the login reads it. The wait
    // asks for the page and its visibility, because the page is null at first. The popups that may
    // greet the player are then closed, or they would cover the buttons the tests tap.
    void Enter(const std::string& lobby = InventoryLobbyAnswer()) {
        server.Route("POST", "/lobby", testing::FakeResponse::Text(200, lobby));
        signIn = std::make_shared<engine::HeadlessGameSignIn>();
        StartClient(signIn, app_test::kEntryStandInPopups, true);
        ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr && Lobby()->IsVisible; }));
        Settle();
        ClosePopups({"Popup_Shop_Special", "Popup_Shop_AD", "Popup_Attendance", "Popup_ContentsTutorial"}, 5.0, 10);
    }
    static LobbyViewController* Lobby() {
        return FlowNavigationHelper::GetPageViewController<LobbyViewController>(ePageUi::Lobby_Ui);
    }
    static Inventory_Ui* Page() { return FlowNavigationHelper::GetPageViewController<Inventory_Ui>(ePageUi::Inventory_Ui); }
    static Skerry::ViewController* Open(const std::string& name) { return app_test::OpenScreen(name); }
    // The last entry of the stack is the screen on top. An empty name is returned when nothing is
    // open, so a wait on a screen's name simply goes on.
    static std::string Top() {
        const auto screens = engine::ScreenStack::OpenScreens();
        return screens.empty() ? std::string() : screens.back().name;
    }
    static engine::GameObject* Find(const std::string& screen, const std::string& name) {
        return app_test::FindOnScreen(screen, name);
    }
    static std::string TextOf(const std::string& screen, const std::string& name) {
        return app_test::TextOnScreen(screen, name);
    }
    static bool Shown(const std::string& screen, const std::string& name) { return app_test::ShownOnScreen(screen, name); }
    // A missing parent or child counts as not shown. An expectation of false is thus also met by
    // an object that is not there, so where the difference matters the test first asserts that the
    // cell was found.
    static bool ChildShown(engine::GameObject* parent, const char* name) {
        auto* child = parent ? engine::FindChild(*parent, name) : nullptr;
        return child && child->activeInHierarchy();
    }
    static bool Enabled(const std::string& screen, const std::string& name) {
        return app_test::EnabledOnScreen(screen, name);
    }
    void TapObject(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        ASSERT_TRUE(go->activeInHierarchy()) << go->name();
        // The tap is tried again until it gets through, since a popup or a transition may lie over
        // the object for a moment. The last result is kept outside the lambda so that the failure
        // message can name what covered it. The settling afterwards lets the effects of the tap
        // run before the caller looks.
        engine::EventSystem::TapResult tapped;
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(tapped = engine::EventSystem::TryTap(*go)); }))
            << go->name() << " is covered by " << tapped.coveredBy;
        Settle();
    }
    // The object is looked up by name at each tap and not kept, because a redraw may give a cell's
    // name to another item. The trace adds screen and name to a failure reported inside TapObject.
    void Tap(const std::string& screen, const std::string& name) {
        SCOPED_TRACE(screen + " " + name);
        TapObject(Find(screen, name));
    }
    // The check is that the page exists, not that it is on top: an item better than the worn one
    // opens the quick equipment popup over it at once.
    void OpenInventory() {
        TapObject(&Lobby()->_tackleButton->gameObject());
        ASSERT_NE(Page(), nullptr);
    }
    // Closes the quick equipment a gained item's better ability opens.
    void CloseQuickEquipment() {
        if (auto* quick = Open("Popup_QuickEquipment")) {
            FlowNavigationHelper::Pop(quick);
            Settle();
        }
    }
    // The add-slot cell after the items and the empty cells.
    static std::string AddSlotCell() {
        // The cell is found by its group and not by a fixed name, since its position depends on
        // how many items the tab holds. Cell and group must both be active, as a cell holds groups
        // for several looks. An empty name means that no extension is offered.
        auto* content = Find("Inventory_Ui", "content");
        if (!content) return {};
        for (int i = 0; i < content->transform().childCount(); ++i) {
            auto& cell = content->transform().GetChild(i).gameObject();
            auto* group = engine::FindChild(cell, "slotType_AddSlot");
            if (cell.activeSelf() && group && group->activeSelf()) return cell.name();
        }
        return {};
    }
    // The text of the open lobby message popup.
    static std::string LobbyMessage() {
        auto* view = Open("Popup_Lobby");
        auto* popup = view ? view->gameObject().GetComponent<Rivercast::Popup_Lobby>() : nullptr;
        if (!popup) return "<none>";
        if (popup->textInfo && popup->textInfo->gameObject().activeInHierarchy() && !popup->textInfo->text.empty())
            return popup->textInfo->text;
        return popup->textInfoCenter ? popup->textInfoCenter->text : "";
    }
    // `mark` is the number of requests taken before an action, so the result holds just what came
    // after it, in order. Comparing the whole vector also proves that nothing else was sent.
    std::vector<std::string> PathsSince(std::size_t mark) const {
        std::vector<std::string> paths;
        const auto all = server.requests();
        for (std::size_t i = mark; i < all.size(); ++i) paths.push_back(all[i].path);
        return paths;
    }
    // Searches from the newest request backwards, so a path asked several times gives its latest
    // body. An empty string means it was never asked.
    std::string LastBody(const std::string& path) const {
        const auto all = server.requests();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->path == path) return it->body;
        return {};
    }
    // The cell showing that item's name.
    static std::string CellOf(const std::string& itemName) {
        // This reads the name text of equipment cells. A material writes its name into another
        // text, textNameMaterial, and is not found here. Hidden cells and hidden texts are passed
        // over because they may still hold a name from an earlier drawing.
        auto* content = Find("Inventory_Ui", "content");
        if (!content) return {};
        for (int i = 0; i < content->transform().childCount(); ++i) {
            auto& cell = content->transform().GetChild(i).gameObject();
            auto* name = engine::FindWidget<engine::Text>(cell, "textName");
            if (cell.activeSelf() && name && name->gameObject().activeInHierarchy() && name->text == itemName)
                return cell.name();
        }
        return {};
    }
    // Each shown cell of the list: "name | durability".
    static std::vector<std::string> Cells() {
        // The group that is active decides the form: "Reed Rod | 150/150" for equipment, "River
        // Stone x3" for a stack, "+" for the add-slot cell. An active cell with none of these
        // groups, such as an empty slot, adds nothing, so the lists compared with it hold no free
        // slots.
        std::vector<std::string> out;
        auto* content = Find("Inventory_Ui", "content");
        if (!content) return out;
        for (int i = 0; i < content->transform().childCount(); ++i) {
            auto& cell = content->transform().GetChild(i).gameObject();
            if (!cell.activeSelf()) continue;
            auto text = [&](const char* name) {
                auto* t = engine::FindWidget<engine::Text>(cell, name);
                return t && t->gameObject().activeInHierarchy() ? t->text : std::string();
            };
            if (auto* g = engine::FindChild(cell, "slotType_Item"); g && g->activeSelf())
                out.push_back(text("textName") + " | " + text("textDurability"));
            else if (auto* s = engine::FindChild(cell, "slotType_Stack"); s && s->activeSelf())
                out.push_back(text("textNameMaterial") + " x" + text("textStackMaterial"));
            else if (auto* a = engine::FindChild(cell, "slotType_AddSlot"); a && a->activeSelf())
                out.push_back("+");
        }
        return out;
    }
    // Asks the view model, not the page, so a test can tell what is really worn from what is
    // drawn. 0 stands for nothing worn of that kind.
    static int Equipped(int kind) {
        const auto item = Rivercast::GameIoc::InventoryViewModel()->GetEquipItemByType(kind);
        return item ? item->itemIndex : 0;
    }
    // Only the client's mode changes; the loopback server goes on recording, which is how a test
    // can show that no request was made. It belongs after Enter, since the login itself needs the
    // server.
    static void GoOffline() { Skerry::QX_App::Instance()->NetworkMode = Skerry::QX_Enum::eNetworkMode::Off_Line; }

    std::shared_ptr<engine::HeadlessGameSignIn> signIn;
};

// ---------------------------------------------------------------- the page

TEST_F(InventoryScreensTest, TheMenuOpensThePageWithTheSlotsTheRodTabAndTheBagCount) {
    Enter();
    OpenInventory();
    EXPECT_EQ(Top(), "Inventory_Ui");
    for (const char* slot : {"Text_Durability_1", "Text_Durability_2", "Text_Durability_3", "Text_Durability_4"})
        EXPECT_EQ(TextOf("Inventory_Ui", slot), "<color=#FFFFFF>100</color>/100") << slot;
    EXPECT_EQ(TextOf("Inventory_Ui", "Text_Durability_5"), "");
    EXPECT_TRUE(Shown("Inventory_Ui", "Button_Tab_on_0"));
    EXPECT_FALSE(Shown("Inventory_Ui", "Button_Tab_off_0"));
    // The default rod shows "x" and its durability; the Reed Rod its own.
    EXPECT_EQ(Cells(), (std::vector<std::string>{"Willow Rod | x100", "Reed Rod | 150/150", "+"}));
    // Six counts the four worn pieces as well as the Reed Rod and the stones, and the three stones
    // in one stack as one.
    EXPECT_EQ(TextOf("Inventory_Ui", "Text_TotalItemCount"), "6/30");
    EXPECT_TRUE(Page()->IsRodDisplayShown());
    ASSERT_NE(Page()->rodContainer.get(), nullptr) << "the rod model from the Object pool";
    EXPECT_TRUE(Page()->rodContainer->gameObject().activeInHierarchy());

    // A tab has an "off" button while it is not chosen and an "on" one while it is, so a tab is
    // picked by its "off" name. The choice is then read from the data manager, which keeps it
    // apart from the page.
    Tap("Inventory_Ui", "Button_Tab_off_5");
    EXPECT_EQ(Cells(), (std::vector<std::string>{"River Stone x3", "+"}));
    EXPECT_EQ(Skerry::QX_DataManager::Instance().selectInventoryListType, 5);
}

// A bag size the server sends beyond the largest bag of the slot table (100)
// is cut to it, and logged: the page shows 100 slots, the free ones as empty
// cells, and offers no extension.
TEST_F(InventoryScreensTest, TheServersBagSizeIsBoundToTheLargestBagTheSlotTableAllows) {
    std::string lobby = InventoryLobbyAnswer();
    // 13 is the length of the text "bag_size":30 with its quotes, so exactly that member is
    // swapped. If the size in the player record is changed, the search text and this length must
    // follow.
    lobby.replace(lobby.find("\"bag_size\":30"), 13, "\"bag_size\":2000000000");
    std::vector<std::string> warnings;
    server.Route("POST", "/lobby", testing::FakeResponse::Text(200, lobby));
    signIn = std::make_shared<engine::HeadlessGameSignIn>();
    StartClient(signIn, app_test::kEntryStandInPopups, true);
    // The steps of Enter are written out here so that this sink can be set between the start of
    // the client and the wait for the lobby, during which the bag size arrives. It keeps only
    // warnings that speak of the bag size.
    engine::Log::SetSink([&warnings](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning && text.find("bag size") != std::string_view::npos)
            warnings.emplace_back(text);
    });
    ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr && Lobby()->IsVisible; }));
    Settle();
    ClosePopups({"Popup_Shop_Special", "Popup_Shop_AD", "Popup_Attendance", "Popup_ContentsTutorial"}, 5.0, 10);
    OpenInventory();
    EXPECT_EQ(TextOf("Inventory_Ui", "Text_TotalItemCount"), "6/100");
    int empty = 0;
    auto* content = Find("Inventory_Ui", "content");
    ASSERT_NE(content, nullptr);
    for (int i = 0; i < content->transform().childCount(); ++i) {
        auto& cell = content->transform().GetChild(i).gameObject();
        auto* group = engine::FindChild(cell, "slotType_Empty");
        if (cell.activeSelf() && group && group->activeSelf()) ++empty;
    }
    // 100 slots less the 6 items leave 94, each drawn as an empty cell. Counting them shows that
    // the cells follow the cut size and not the two thousand million that were sent.
    EXPECT_EQ(empty, 94) << "the free slots of a bag of 100";
    EXPECT_EQ(AddSlotCell(), "") << "the bag is at its largest";
    EXPECT_FALSE(Shown("Inventory_Ui", "Button_AddSlot"));
    ASSERT_FALSE(warnings.empty()) << "the cut is logged";
    EXPECT_NE(warnings[0].find("2000000000"), std::string::npos) << warnings[0];
    // The sink writes into the local vector, so it is taken down before that vector goes out of
    // scope and later log lines no longer reach it.
    engine::Log::SetSink(nullptr);
}

TEST_F(InventoryScreensTest, ANewCellShowsItsMarkOnItsFirstDrawingOnlyAndTheTabUntilTheListIsDrawnAgain) {
    Enter();
    // A lure gained after the login list enters with a new mark.
    Rivercast::GameIoc::InventoryViewModel()->AddItem(40, 3002, 1, false, 150, 0, 1);
    OpenInventory();
    // The gained lure is better than the worn one, so the quick equipment popup opens with the
    // page and would cover the tabs tapped next.
    CloseQuickEquipment();
    EXPECT_TRUE(Shown("Inventory_Ui", "Icon_new_2")) << "the lure tab's mark";
    EXPECT_FALSE(Shown("Inventory_Ui", "Icon_new_0"));
    Tap("Inventory_Ui", "Button_Tab_off_2");
    const std::string cell = CellOf("Spinner Lure");
    ASSERT_FALSE(cell.empty()) << ::testing::PrintToString(Cells());
    EXPECT_TRUE(ChildShown(Find("Inventory_Ui", cell), "newIcon")) << "first drawing";
    EXPECT_FALSE(ChildShown(Find("Inventory_Ui", CellOf("Feather Lure")), "newIcon"));
    EXPECT_TRUE(Shown("Inventory_Ui", "Icon_new_2")) << "the tab keeps its mark while the list stands";
    // Drawn again (another tab and back): the marks are gone.
    Tap("Inventory_Ui", "Button_Tab_off_0");
    // Going to the rods and back is what draws the lure list a second time. The cell's mark was
    // used up by its first drawing, and with no marked cell left the tab loses its mark too.
    Tap("Inventory_Ui", "Button_Tab_off_2");
    EXPECT_FALSE(ChildShown(Find("Inventory_Ui", CellOf("Spinner Lure")), "newIcon"));
    EXPECT_FALSE(Shown("Inventory_Ui", "Icon_new_2"));
}

TEST_F(InventoryScreensTest, TappingAMarkedCellClearsItsTabsMarkAndOpensItsDetail) {
    Enter();
    Rivercast::GameIoc::InventoryViewModel()->AddItem(40, 3002, 1, false, 150, 0, 1);
    OpenInventory();
    CloseQuickEquipment();
    Tap("Inventory_Ui", "Button_Tab_off_2");
    ASSERT_TRUE(Shown("Inventory_Ui", "Icon_new_2"));
    // Unlike the test above, no tab is changed here: the tap alone has to clear both marks while
    // the list stays as drawn. They are read on the page beneath the detail popup that has just
    // opened.
    Tap("Inventory_Ui", CellOf("Spinner Lure"));
    EXPECT_EQ(Top(), "Popup_CommonItemInfo");
    EXPECT_FALSE(Shown("Inventory_Ui", "Icon_new_2"));
    EXPECT_FALSE(ChildShown(Find("Inventory_Ui", CellOf("Spinner Lure")), "newIcon"));
}

// ---------------------------------------------------------------- equip and unequip

TEST_F(InventoryScreensTest, EquipAsksTheServerAndRedrawsThePageAndThePopup) {
    Enter();
    OpenInventory();
    // Units are numbered from 0 and the worn rod comes first, so unit 1 is the Reed Rod. After the
    // equip the order turns round and the same rod is found in unit 0.
    Tap("Inventory_Ui", "InventoryListUnit_1");
    ASSERT_EQ(Top(), "Popup_CommonItemInfo");
    EXPECT_EQ(TextOf("Popup_CommonItemInfo", "Text_ItemName"), "Reed Rod");
    EXPECT_TRUE(Shown("Popup_CommonItemInfo", "btnEquip"));
    EXPECT_FALSE(Shown("Popup_CommonItemInfo", "btnUnEquip"));
    EXPECT_TRUE(ChildShown(Find("Popup_CommonItemInfo", "slot0"), "iconAbilityArrow_1"))
        << "Attack 60 against 40: the gain arrow";

    const std::size_t mark = server.requests().size();
    Tap("Popup_CommonItemInfo", "btnEquip");
    EXPECT_EQ(PathsSince(mark), std::vector<std::string>{"/item/change"});
    const std::string body = LastBody("/item/change");
    // The request has a field for each equipment slot and carries the item's uid (5), not its
    // table index (1002). The reel's field is 0, which leaves the worn reel as it is.
    EXPECT_NE(body.find("\"user_item_idx_1\":5"), std::string::npos) << body;
    EXPECT_NE(body.find("\"user_item_idx_2\":0"), std::string::npos) << body;
    EXPECT_EQ(Top(), "Popup_CommonItemInfo") << "the popup stays open";
    EXPECT_FALSE(Shown("Popup_CommonItemInfo", "btnEquip"));
    EXPECT_TRUE(Shown("Popup_CommonItemInfo", "btnUnEquip"));
    EXPECT_FALSE(Enabled("Popup_CommonItemInfo", "btnSell")) << "an equipped item is not sold";
    auto* slot = Find("Popup_CommonItemInfo", "slot0");
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(engine::FindChild(*slot, "iconAbilityArrow_0")->activeInHierarchy());
    EXPECT_FALSE(engine::FindChild(*slot, "iconAbilityArrow_1")->activeInHierarchy()) << "compared with itself";
    EXPECT_EQ(Equipped(1), 1002);
    EXPECT_EQ(TextOf("Inventory_Ui", "Text_Durability_1"), "<color=#FFFFFF>150</color>/150");
    EXPECT_EQ(Cells(), (std::vector<std::string>{"Reed Rod | 150/150", "Willow Rod | x100", "+"}));
    EXPECT_TRUE(engine::FindChild(*Find("Inventory_Ui", "InventoryListUnit_0"), "NoticeEquip")->activeInHierarchy());
}

TEST_F(InventoryScreensTest, UnequippingARodPutsTheDefaultRodBack) {
    // The record of the Willow Rod is replaced by the same one marked as not worn, so that two
    // rods are not worn at once. InventoryLobbyAnswer gives equal text on each call, so an offset
    // found in one copy holds for the other, and the length comes from the same Item call.
    Enter(InventoryLobbyAnswer().replace(InventoryLobbyAnswer().find(Item(1, 1, 1001, true, 100)), Item(1, 1, 1001, true, 100).size(),
                                Item(1, 1, 1001, false, 100)));
    // The Reed Rod equipped in place of the default one.
    Rivercast::GameIoc::InventoryViewModel()->SetEquipItem(1, 5);
    OpenInventory();
    Tap("Inventory_Ui", "Button_Equip_1");
    ASSERT_EQ(TextOf("Popup_CommonItemInfo", "Text_ItemName"), "Reed Rod");
    const std::size_t mark = server.requests().size();
    Tap("Popup_CommonItemInfo", "btnUnEquip");
    // Taking off names the kind and not the item: the body holds item_type 1. The default rod then
    // returns without being asked for, so the slot goes from the Reed Rod to index 1001 and not to
    // 0.
    EXPECT_EQ(PathsSince(mark), std::vector<std::string>{"/item/clear"});
    EXPECT_NE(LastBody("/item/clear").find("\"item_type\":1"), std::string::npos) << LastBody("/item/clear");
    EXPECT_EQ(Equipped(1), 1001);
    EXPECT_TRUE(Shown("Popup_CommonItemInfo", "btnEquip"));
    EXPECT_EQ(TextOf("Inventory_Ui", "Text_Durability_1"), "<color=#FFFFFF>100</color>/100");
}

// The inventory set's buttons by item: a default item cannot be sold,
// unequipped, reinforced or repaired; an equipped item cannot be sold;
// reinforcing is for rods and reels, and repair needs wear.
TEST_F(InventoryScreensTest, TheInventoryButtonsFollowTheItemsKindDefaultAndState) {
    // The added Silk Line has a durability of 50 and is worn down, which is why its repair button
    // is on, while the Reed Rod at 150 of 150 has nothing to repair.
    Enter(InventoryLobbyAnswer(std::string(",") + Item(7, 4, 4002, false, 50)));
    OpenInventory();
    CloseQuickEquipment();
    // "-" hidden, "off" shown and disabled, "on" shown and enabled.
    const auto state = [](const char* button) -> std::string {
        if (!Shown("Popup_CommonItemInfo", button)) return "-";
        return Enabled("Popup_CommonItemInfo", button) ? "on" : "off";
    };
    const struct Row {
        const char* what;
        const char* slot; // an equipment slot's button, or "" for the cell of `name`
        const char* name;
        std::string reinforce, repair, sell, equip, unequip;
    } rows[] = {
        {"the default rod, worn", "Button_Equip_1", "Willow Rod", "off", "off", "off", "-", "off"},
        {"the default lure, worn", "Button_Equip_3", "Feather Lure", "-", "off", "off", "-", "off"},
        {"a rod in the bag, unworn", "", "Reed Rod", "on", "off", "on", "on", "-"},
        {"a line in the bag, unworn", "", "Silk Line", "-", "on", "on", "on", "-"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (*row.slot) {
            Tap("Inventory_Ui", row.slot);
        } else {
            std::string cell;
            // The tabs are tried in turn until one lists the name. The chosen tab has no "off"
            // button, so it is read as it stands. The search begins from whatever tab the previous
            // row left open, so the rows do not depend on their order.
            for (int tab = 0; tab < 6 && cell.empty(); ++tab) {
                const std::string button = "Button_Tab_off_" + std::to_string(tab);
                if (Shown("Inventory_Ui", button)) Tap("Inventory_Ui", button); // else the tab on show
                cell = CellOf(row.name);
            }
            ASSERT_FALSE(cell.empty()) << row.name << " on no tab";
            Tap("Inventory_Ui", cell);
        }
        ASSERT_EQ(Top(), "Popup_CommonItemInfo");
        EXPECT_EQ(TextOf("Popup_CommonItemInfo", "Text_ItemName"), row.name);
        EXPECT_EQ(state("btnReinforce"), row.reinforce);
        EXPECT_EQ(state("btnRepair"), row.repair);
        EXPECT_EQ(state("btnSell"), row.sell);
        EXPECT_EQ(state("btnEquip"), row.equip);
        EXPECT_EQ(state("btnUnEquip"), row.unequip);
        // The detail is closed after each row, or it would cover the slot or cell the next row
        // taps.
        FlowNavigationHelper::Pop(Open("Popup_CommonItemInfo"));
        Settle();
    }
}

// The set panel of an owned set piece: each bonus of two pieces or more,
// its header on its first line, in force (white) up to the pieces of the set
// the player wears, grey past them; the slot marks show which worn pieces
// belong to the set. The held amount of a material is labelled as owned.
TEST_F(InventoryScreensTest, TheSetPanelShowsTheBonusesTheWornPiecesReach) {
    Enter();
    OpenInventory();
    // Each line is the row's object name, with the header added where it is visible: "slot_3_30
    // 3-piece set bonus (in force)", then plain "slot_3_31". The object named "row" and inactive
    // ones are skipped, as they are not bonuses on show. A header of another colour than white is
    // reported as grey.
    const auto bonuses = [] {
        std::vector<std::string> lines;
        auto* content = Find("Popup_CommonItemInfo", "contentItemSet");
        if (!content) return lines;
        for (engine::Transform* child : content->transform().children()) {
            engine::GameObject& row = child->gameObject();
            if (!row.activeSelf() || row.name() == "row") continue;
            auto* header = engine::FindWidget<engine::Text>(row, "textSet");
            std::string line = row.name();
            if (header && header->gameObject().activeInHierarchy())
                line += " " + header->text + (header->color == engine::Color::white() ? " (in force)" : " (grey)");
            lines.push_back(line);
        }
        return lines;
    };
    // One digit for each slot mark, 1 to 4, so "0111" says that the first slot's piece does not
    // belong to the set and the other three do.
    const auto marks = [] {
        std::string on;
        for (int n = 1; n <= 4; ++n) on += Shown("Popup_CommonItemInfo", "set_on_icon_" + std::to_string(n)) ? "1" : "0";
        return on;
    };

    // The default rod, reel, lure and line: four pieces of the Riverside set.
    Tap("Inventory_Ui", "Button_Equip_4");
    ASSERT_EQ(TextOf("Popup_CommonItemInfo", "Text_ItemName"), "Cotton Line");
    EXPECT_EQ(bonuses(), (std::vector<std::string>{"slot_2_20 2-piece set bonus (in force)", "slot_2_21",
                                                   "slot_3_30 3-piece set bonus (in force)", "slot_3_31",
                                                   "slot_4_40 4-piece set bonus (in force)", "slot_4_41", "slot_4_42"}));
    EXPECT_EQ(marks(), "1111");
    FlowNavigationHelper::Pop(Open("Popup_CommonItemInfo"));
    Settle();

    // The Reed Rod (no set) worn instead of the Willow Rod: three pieces.
    Tap("Inventory_Ui", "InventoryListUnit_1");
    ASSERT_EQ(TextOf("Popup_CommonItemInfo", "Text_ItemName"), "Reed Rod");
    Tap("Popup_CommonItemInfo", "btnEquip");
    ASSERT_EQ(Equipped(1), 1002);
    FlowNavigationHelper::Pop(Open("Popup_CommonItemInfo"));
    Settle();
    // The panel is opened again because its state depends on what is worn at that time. With three
    // pieces left, the bonuses for two and three stay in force, and the one for four is still
    // listed but grey.
    Tap("Inventory_Ui", "Button_Equip_4");
    EXPECT_EQ(bonuses(), (std::vector<std::string>{"slot_2_20 2-piece set bonus (in force)", "slot_2_21",
                                                   "slot_3_30 3-piece set bonus (in force)", "slot_3_31",
                                                   "slot_4_40 4-piece set bonus (grey)", "slot_4_41", "slot_4_42"}));
    EXPECT_EQ(marks(), "0111");
    FlowNavigationHelper::Pop(Open("Popup_CommonItemInfo"));
    Settle();

    // A material held: its amount under the owned label.
    Tap("Inventory_Ui", "Button_Tab_off_5");
    Tap("Inventory_Ui", "InventoryListUnit_0");
    EXPECT_EQ(TextOf("Popup_CommonItemInfo", "Text_Have"),
              Skerry::QX_Localization::Instance().GetText("Popup_CommonItemInfo_Quantity", "Popup"));
    EXPECT_EQ(TextOf("Popup_CommonItemInfo", "Text_ItemCount"), "3");
}

TEST_F(InventoryScreensTest, AFailedEquipChangesNothing) {
    Enter();
    // The route is changed after the login, so only the equip meets the failure code. Since the
    // old rod stays worn, the change is applied on a successful answer and not on the tap.
    server.Route("POST", "/item/change", testing::FakeResponse::Text(200, R"({"code":1100})"));
    OpenInventory();
    Tap("Inventory_Ui", "InventoryListUnit_1");
    Tap("Popup_CommonItemInfo", "btnEquip");
    EXPECT_EQ(Equipped(1), 1001);
    EXPECT_NE(Open("Popup_CommonItemInfo"), nullptr) << "the detail popup stays open";
    EXPECT_TRUE(Shown("Popup_CommonItemInfo", "btnEquip"));
    EXPECT_EQ(TextOf("Inventory_Ui", "Text_Durability_1"), "<color=#FFFFFF>100</color>/100");
}

TEST_F(InventoryScreensTest, OfflineEquipAndUnequipApplyAtOnceWithoutARequest) {
    Enter();
    OpenInventory();
    GoOffline();
    const std::size_t mark = server.requests().size();
    Tap("Inventory_Ui", "InventoryListUnit_1");
    Tap("Popup_CommonItemInfo", "btnEquip");
    EXPECT_EQ(Equipped(1), 1002);
    EXPECT_TRUE(Shown("Popup_CommonItemInfo", "btnUnEquip"));
    Tap("Popup_CommonItemInfo", "btnUnEquip");
    EXPECT_EQ(Equipped(1), 1001);
    // Searching backwards from position 0 matches only at the start of the path, so this tests for
    // the prefix "/item/". Requests to other paths are allowed; it is the equip and clear calls
    // that must be missing.
    for (const auto& path : PathsSince(mark)) EXPECT_EQ(path.rfind("/item/", 0), std::string::npos) << path;
}

// ---------------------------------------------------------------- bag slots

TEST_F(InventoryScreensTest, TheAddSlotCellBuysSlotsFromTheServerAndThePageShowsTheNewBag) {
    Enter();
    OpenInventory();
    // The offer is 10 slots for 50 pearls. The bag goes from 30 to 40 and the pearls from 60 to
    // 10, and the single request shows that the client does not read the lobby again for it.
    Tap("Inventory_Ui", AddSlotCell());
    ASSERT_EQ(Top(), "Popup_InventorySlotBuy");
    EXPECT_EQ(TextOf("Popup_InventorySlotBuy", "Text_Info"), "Add 10 slots to your bag?");
    EXPECT_EQ(TextOf("Popup_InventorySlotBuy", "Text_Cost"), "50");
    EXPECT_TRUE(Enabled("Popup_InventorySlotBuy", "Button_Ok"));
    const std::size_t mark = server.requests().size();
    Tap("Popup_InventorySlotBuy", "Button_Ok");
    EXPECT_EQ(PathsSince(mark), std::vector<std::string>{"/bag/extend"});
    EXPECT_EQ(LobbyMessage(), "Your bag has more slots now.");
    EXPECT_EQ(Open("Popup_InventorySlotBuy"), nullptr);
    EXPECT_EQ(TextOf("Inventory_Ui", "Text_TotalItemCount"), "6/40");
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetPearl(), 10);
}

TEST_F(InventoryScreensTest, OfflineTheSlotPurchaseTakesTheCostAndAddsTheSlotsItself) {
    Enter();
    OpenInventory();
    GoOffline();
    const std::size_t mark = server.requests().size();
    // This goes in by the page's own button, where the test above used the cell at the end of the
    // list; both lead to the same popup. The result has to equal the online one, 6/40 and 10
    // pearls, with the client adding up the purchase itself.
    Tap("Inventory_Ui", "Button_AddSlot");
    Tap("Popup_InventorySlotBuy", "Button_Ok");
    const auto paths = PathsSince(mark);
    EXPECT_EQ(std::find(paths.begin(), paths.end(), "/bag/extend"), paths.end());
    EXPECT_EQ(LobbyMessage(), "Your bag has more slots now.");
    EXPECT_EQ(TextOf("Inventory_Ui", "Text_TotalItemCount"), "6/40");
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetPearl(), 10);
    EXPECT_EQ(Skerry::QX_DataManager::Instance().playerData->inventorySlotAddTimes, 1);
}

TEST_F(InventoryScreensTest, AnOfferThePlayerCannotPayIsRedAndCannotBeTaken) {
    Enter();
    Rivercast::GameIoc::PlayerViewModel()->AddConsumeItem(6301, -11); // 49 pearls for 50
    OpenInventory();
    Tap("Inventory_Ui", "Button_AddSlot");
    EXPECT_FALSE(Enabled("Popup_InventorySlotBuy", "Button_Ok"));
    auto* cost = Find("Popup_InventorySlotBuy", "Text_Cost")->GetComponent<engine::Text>();
    // The red of an unaffordable price has no green in it, while white has full green, so this one
    // channel is enough to tell the two apart.
    EXPECT_EQ(cost->color.g, 0.0f);
}

// ---------------------------------------------------------------- quick equipment

TEST_F(InventoryScreensTest, QuickEquipmentWithOnlyABetterLureEquipsItAndThePageRedraws) {
    // The login's items were weighed at the login; a Spinner Lure gained since is
    // the one better item (the bundled reels share their main ability).
    Enter();
    // The lure has to be in the bag before the page opens, as the search for better items runs at
    // that moment. Its uid is 7, which is the number looked for in the request below.
    Rivercast::GameIoc::InventoryViewModel()->AddItem(7, 3002, 1, false, 150, 0, 1);
    OpenInventory();
    ASSERT_EQ(Top(), "Popup_QuickEquipment");
    EXPECT_FALSE(Shown("Popup_QuickEquipment", "itemList_Reel"));
    EXPECT_FALSE(Shown("Popup_QuickEquipment", "itemList_Line"));
    EXPECT_TRUE(Shown("Popup_QuickEquipment", "itemList_Lure"));
    EXPECT_FALSE(Shown("Popup_QuickEquipment", "itemList_Rod"));
    const std::size_t mark = server.requests().size();
    Tap("Popup_QuickEquipment", "Button_QuickEquipment");
    // One request equips whatever the popup offers. The lure's field holds uid 7 and the other
    // three hold 0, so the rod, reel and line already worn are left alone.
    EXPECT_EQ(PathsSince(mark), std::vector<std::string>{"/item/change"});
    const std::string body = LastBody("/item/change");
    EXPECT_NE(body.find("\"user_item_idx_3\":7"), std::string::npos) << body;
    EXPECT_NE(body.find("\"user_item_idx_2\":0"), std::string::npos) << body;
    EXPECT_NE(body.find("\"user_item_idx_4\":0"), std::string::npos) << body;
    EXPECT_TRUE(Shown("Popup_QuickEquipment", "resultAbility_Lure"));
    EXPECT_FALSE(Shown("Popup_QuickEquipment", "resultAbility_Reel"));
    EXPECT_FALSE(Shown("Popup_QuickEquipment", "resultAbility_Rod"));
    EXPECT_NE(body.find("\"user_item_idx_1\":0"), std::string::npos) << body;
    EXPECT_EQ(Equipped(3), 3002);
    EXPECT_EQ(TextOf("Inventory_Ui", "Text_Durability_3"), "<color=#FFFFFF>150</color>/150");
}

TEST_F(InventoryScreensTest, ClosingAShopPageChecksQuickEquipmentAgainAndAPopupDoesNot) {
    Enter();
    // A bare page is registered under the shop's template path, so that a page of that name can be
    // pushed and popped without the real shop's content. It must be registered before the page is
    // first opened.
    engine::Resources::RegisterTemplate("Blueprints/0_Pool/Ui/Page/Shop_Ui", [](engine::GameObject& root) {
        engine::ViewNode("Shop_Ui").Stretch().Group().Add<Skerry::IBaseUi>().BuildRoot(root);
    });
    OpenInventory();
    if (auto* quick = Open("Popup_QuickEquipment")) {
        FlowNavigationHelper::Pop(quick);
        Settle();
    }
    ASSERT_EQ(Top(), "Inventory_Ui");
    // A popup over the page closing checks nothing.
    Tap("Inventory_Ui", "InventoryListUnit_1");
    // The better lure arrives while the detail popup is open. Had the closing of a popup started
    // the check, quick equipment would now be on top, so the page staying on top is the proof.
    Rivercast::GameIoc::InventoryViewModel()->AddItem(8, 3002, 1, false, 150, 0, 1);
    Tap("Popup_CommonItemInfo", "btnOk");
    EXPECT_EQ(Top(), "Inventory_Ui");
    // The lure counts as bought in the shop.
    FlowNavigationHelper::PushPage(ePageUi::Shop_Ui);
    Settle();
    ASSERT_EQ(Top(), "Shop_Ui");
    EXPECT_FALSE(Page()->IsRodDisplayShown()) << "a page over the inventory hides the rod";
    EXPECT_EQ(Page()->rodContainer.get(), nullptr) << "the rod model is back in its pool";
    // Now a page closes over the inventory, and the same lure that was passed over before is
    // found. The rod model was given back while the shop lay on top, so the page has to fetch one
    // again when it returns.
    FlowNavigationHelper::Pop(Open("Shop_Ui"));
    Settle();
    EXPECT_EQ(Top(), "Popup_QuickEquipment");
    EXPECT_TRUE(Shown("Popup_QuickEquipment", "itemList_Lure"));
    EXPECT_TRUE(Page()->IsRodDisplayShown());
    ASSERT_NE(Page()->rodContainer.get(), nullptr) << "the rod model again";
    EXPECT_TRUE(Page()->rodContainer->gameObject().activeInHierarchy());
}

// ---------------------------------------------------------------- shortcut

TEST_F(InventoryScreensTest, AMaterialsStageShortcutOpensTheStageListOnlineAndDoesNothingOffline) {
    Enter();
    OpenInventory();
    Tap("Inventory_Ui", "Button_Tab_off_5");
    Tap("Inventory_Ui", "InventoryListUnit_0");
    ASSERT_TRUE(Shown("Popup_CommonItemInfo", "btnShortCut"));
    EXPECT_TRUE(Enabled("Popup_CommonItemInfo", "btnShortCut")) << "tier 1 reaches the material's tier 1";
    EXPECT_EQ(TextOf("Popup_CommonItemInfo", "Text_ItemCount"), "3");

    GoOffline();
    // The same button is pressed twice, first offline and then online, with a fresh mark each
    // time. The detail popup has to stay open after the first press, or there would be nothing
    // left to press.
    std::size_t mark = server.requests().size();
    Tap("Popup_CommonItemInfo", "btnShortCut");
    const auto offline = PathsSince(mark);
    EXPECT_EQ(std::find(offline.begin(), offline.end(), "/stage/select"), offline.end());
    EXPECT_EQ(Top(), "Popup_CommonItemInfo");

    Skerry::QX_App::Instance()->NetworkMode = Skerry::QX_Enum::eNetworkMode::All_Connect;
    mark = server.requests().size();
    Tap("Popup_CommonItemInfo", "btnShortCut");
    const auto paths = PathsSince(mark);
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/stage/select"), paths.end());
    ASSERT_TRUE(RunUntil([] { return Top() == "SelectMap_Ui"; }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Lobby");
    // The expected tier is read from the stage's table row and not written out, so the test holds
    // if the table moves the stage to another tier.
    const auto stage = TableData::Instance().GetStage(502);
    ASSERT_NE(stage, nullptr);
    auto* list = FlowNavigationHelper::GetPageViewController<SelectMap_Ui>(ePageUi::SelectMap_Ui);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->nowSelectStageListIndex, stage->TierMatch) << "the list opens on the stage's tier";
}

// A material sold in the shop: its shortcut closes the popups and opens the
// shop on the material's category and tab, from a page without the shop as
// from one over it (the shop there goes back once first: one shop page).
TEST_F(InventoryScreensTest, AMaterialsShopShortcutOpensTheShopOnItsTabFromEitherHistory) {
    // The Polished Shell is added with a uid of its own. It is the shop's material, where the
    // River Stone of the bundled bag leads to a stage.
    Enter(InventoryLobbyAnswer("," + Item(7, 9, 9002, false, 0, 2)));
    auto shopPages = [] {
        int n = 0;
        for (const auto& entry : engine::ScreenStack::OpenScreens()) n += entry.name == "Shop_Ui";
        return n;
    };
    // The label of the unit that is on in the shop page's row.
    auto on = [](const auto& units) {
        std::string labels;
        for (auto* unit : units)
            if (unit->_toggle && unit->_toggle->isOn() && unit->_text)
                labels += (labels.empty() ? "" : ",") + unit->_text->text;
        return labels;
    };
    // The page is looked up at each use and not kept, because the shortcut closes one shop page
    // and opens another in the course of the test.
    auto shop = [] { return FlowNavigationHelper::GetPageViewController<ShopViewController>(ePageUi::Shop_Ui); };
    auto rows = [&](const char* row) {
        if (!shop()) return std::string("<no shop>");
        return std::string(row) == "category" ? on(shop()->CategoryUnits()) : on(shop()->TabUnits());
    };

    // From the bag: the shop opens over it.
    OpenInventory();
    Tap("Inventory_Ui", "Button_Tab_off_5");
    std::string cell;
    // The search is written out here because CellOf reads the name text of equipment, and a
    // material has its name in textNameMaterial.
    if (auto* content = Find("Inventory_Ui", "content"))
        for (int i = 0; i < content->transform().childCount(); ++i) {
            auto& unit = content->transform().GetChild(i).gameObject();
            auto* name = engine::FindWidget<engine::Text>(unit, "textNameMaterial");
            if (unit.activeSelf() && name && name->gameObject().activeInHierarchy() && name->text == "Polished Shell")
                cell = unit.name();
        }
    ASSERT_FALSE(cell.empty()) << ::testing::PrintToString(Cells());
    Tap("Inventory_Ui", cell);
    ASSERT_TRUE(Shown("Popup_CommonItemInfo", "btnShortCut"));
    Tap("Popup_CommonItemInfo", "btnShortCut");
    ASSERT_TRUE(RunUntil([] { return Top() == "Shop_Ui"; })) << Top();
    Settle();
    EXPECT_EQ(Open("Popup_CommonItemInfo"), nullptr);
    EXPECT_NE(Open("Inventory_Ui"), nullptr) << "the bag stays below";
    EXPECT_EQ(rows("category"), "Currency");
    EXPECT_EQ(rows("tab"), "Coral");

    // Over the shop (as a supply box's contents open a material's detail
    // there): the shop goes back once, and one shop page shows the tab.
    Tap("Shop_Ui", "tabCategory_5");
    ASSERT_EQ(rows("tab"), "Hooks");
    auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo);
    ASSERT_NE(popup, nullptr);
    // The Normal set has a shortcut button of its own, btnNormalShortCut, where the inventory set
    // uses btnShortCut. The item is opened by its index alone, with no record from the bag.
    popup->OpenGainItem(9002, 1, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
    Settle();
    ASSERT_TRUE(Shown("Popup_CommonItemInfo", "btnNormalShortCut"));
    Tap("Popup_CommonItemInfo", "btnNormalShortCut");
    ASSERT_TRUE(RunUntil([] { return Top() == "Shop_Ui"; })) << Top();
    Settle();
    EXPECT_EQ(shopPages(), 1);
    EXPECT_EQ(Open("Popup_CommonItemInfo"), nullptr);
    EXPECT_NE(Open("Inventory_Ui"), nullptr);
    EXPECT_EQ(rows("tab"), "Coral");
}

// ---------------------------------------------------------------- the select list

TEST_F(InventoryScreensTest, TheSelectListLeavesTheReinforcedCopyOutAndAnEquippedCopyBecomesChoosableOnceUnequipped) {
    // The second Reed Rod has uid 9 beside uid 5 and is the one worn, so the two copies differ
    // only in being worn or not.
    Enter(InventoryLobbyAnswer("," + Item(9, 1, 1002, false, 150)));
    auto inventory = Rivercast::GameIoc::InventoryViewModel();
    inventory->SetEquipItem(1, 9);
    const auto list = inventory->GetHaveItemList(1002);
    ASSERT_TRUE(list && list->size() == 2u);
    // The order of the two copies is not relied on: the one with uid 5 is picked, whichever place
    // it has. The copy left over for the list is then surely the worn one.
    const auto reinforced = (*list)[0]->itemUId == 5 ? (*list)[0] : (*list)[1];
    auto* popup = FlowNavigationHelper::PushPopup<Popup_HaveItemSelectList>(ePopupUi::Popup_HaveItemSelectList);
    ASSERT_NE(popup, nullptr);
    std::shared_ptr<ItemInfo> chosen;
    popup->Open(PopupHaveItemSelectListUiType::itemReinforce, 1, 1002, reinforced,
                [&chosen](std::shared_ptr<ItemInfo> item, std::shared_ptr<PartnerItemPair>) { chosen = std::move(item); });
    Settle();
    ASSERT_NE(Find("Popup_HaveItemSelectList", "itemList_0"), nullptr);
    EXPECT_EQ(Find("Popup_HaveItemSelectList", "itemList_1"), nullptr) << "the reinforced copy is left out";
    auto* row = Find("Popup_HaveItemSelectList", "itemList_0");
    // A worn copy is listed, so the player can see it, but it has the worn mark in place of the
    // select button. Its detail is the way to take it off.
    EXPECT_FALSE(engine::FindChild(*row, "btnSelect")->activeInHierarchy());
    EXPECT_TRUE(engine::FindChild(*row, "equippedObj")->activeInHierarchy());
    TapObject(engine::FindChild(*row, "btnDetail"));
    ASSERT_EQ(Top(), "Popup_CommonItemInfo");
    const std::size_t before = server.requests().size();
    Tap("Popup_CommonItemInfo", "btnTradeUnEquip");
    const auto cleared = PathsSince(before);
    EXPECT_NE(std::find(cleared.begin(), cleared.end(), "/item/clear"), cleared.end());
    EXPECT_EQ(Equipped(1), 1001);
    // The row is looked up again because the list is rebuilt after the unequip, and the earlier
    // pointer may belong to a row that is gone.
    row = Find("Popup_HaveItemSelectList", "itemList_0");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(engine::FindChild(*row, "btnSelect")->activeInHierarchy()) << "rebuilt: now choosable";
}

// ---------------------------------------------------------------- the shop set

TEST_F(InventoryScreensTest, TheShopSetBuysAPartnerProductAndTellsTheShopPageToRebuild) {
    Enter();
    // The answer repeats the player's record and fills partner_inven while item and supply_box are
    // null, which is how this purchase is told to be a partner item.
    server.Route("POST", "/shop/v2/buy",
                 testing::FakeResponse::Text(200, std::string(R"({"code":1000,)") + kPlayer +
                                                      R"(,"payment_flag":0,"user_payment_idx":0,"buy_count":1,)"
                                                      R"("item":null,"partner_inven":{"idx":77,"item_idx":7101,"item_type":38,)"
                                                      R"("count":1},"supply_box":null})"));
    const auto product = TableData::Instance().GetProductList(15202);
    const auto row = TableData::Instance().GetPartnerItem(7101);
    ASSERT_TRUE(product && row);
    int rebuilt = 0;
    // A bare object stands in for the shop page. The listener is registered under its component
    // and before the buy, and the count must be exactly 1: one purchase asks for one rebuild.
    auto* listener = engine::GameObject::Create("shopPage")->AddComponent<engine::Component>();
    Rivercast::GameMessenger::Instance().Register<ShopViewController::RefreshShopMessage>(
        engine::Ref<engine::Component>(listener), [&rebuilt](const ShopViewController::RefreshShopMessage&) { ++rebuilt; });
    auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo);
    ASSERT_NE(popup, nullptr);
    popup->Open(product, row, Popup_CommonItemInfo::eButtonType::Shop, nullptr);
    Settle();
    EXPECT_TRUE(Shown("Popup_CommonItemInfo", "commonItemInfo_PartnerItemInfo")) << "the partner form";
    EXPECT_FALSE(Shown("Popup_CommonItemInfo", "commonItemInfo_Info"));
    EXPECT_EQ(TextOf("Popup_CommonItemInfo", "Amount_0"), "20");
    ASSERT_TRUE(Enabled("Popup_CommonItemInfo", "Button_Buy")) << "30 coral for 20";
    const std::size_t mark = server.requests().size();
    Tap("Popup_CommonItemInfo", "Button_Buy");
    const auto paths = PathsSince(mark);
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/shop/v2/buy"), paths.end());
    EXPECT_NE(LastBody("/shop/v2/buy").find("\"shop_product_idx\":15202"), std::string::npos);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(LobbyMessage(), "The partner item is in your partner bag.");
    EXPECT_EQ(Open("Popup_CommonItemInfo"), nullptr) << "a success closes the detail";
}

TEST_F(InventoryScreensTest, TheShopSetCannotBuyWhatThePlayerCannotPay) {
    Enter();
    Rivercast::GameIoc::PlayerViewModel()->AddConsumeItem(6201, -11); // 19 coral for 20
    auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo);
    ASSERT_NE(popup, nullptr);
    // The same product in the same button set as in the purchase above, so the missing coral is
    // the one thing that can turn the button off.
    popup->Open(TableData::Instance().GetProductList(15202), TableData::Instance().GetPartnerItem(7101),
                Popup_CommonItemInfo::eButtonType::Shop, nullptr);
    Settle();
    EXPECT_FALSE(Enabled("Popup_CommonItemInfo", "Button_Buy"));
}

// ---------------------------------------------------------------- tables

TEST_F(InventoryScreensTest, ThePriceWidgetMarksWhatThePlayerCannotPay) {
    Enter();
    struct Case {
        // A sale of 0 means no sale, and the amount is the price. With a sale, the sale price is
        // shown and compared, and the full amount moves to the second text: 2000 on sale for 1500
        // can be paid with 1500 coins held.
        int costIndex, amount, sale;
        bool buyable;
        std::string shown, before;
        bool iconShown;
    };
    // The player holds 1500 coins (6101).
    const Case cases[] = {
        {6101, 1500, 0, true, "1500", "", true},      // exactly the price
        {6101, 1501, 0, false, "1501", "", true},     // one short
        {6101, 2000, 1500, true, "1500", "2000", true}, // the sale price counts
        {6501, 99999, 0, true, "99999", "", false},   // cash: the store takes it
    };
    auto* go = engine::GameObject::Create("price");
    ShopProductPrice::Node("price").BuildRoot(*go);
    auto* price = go->GetComponent<ShopProductPrice>();
    ASSERT_NE(price, nullptr);
    // One widget goes through the cases in turn, so each call also has to clear what the last one
    // left: the earlier price shown by the sale case must be hidden again in the cash case.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.costIndex) + " " + std::to_string(c.amount));
        price->SetPrice(c.costIndex, c.amount, c.sale, 0);
        EXPECT_EQ(price->IsBuyable, c.buyable);
        auto* amount = engine::FindWidget<engine::Text>(*go, "Amount_0");
        EXPECT_EQ(amount->text, c.shown);
        EXPECT_EQ(amount->color.g, c.buyable ? 1.0f : 0.0f);
        auto* before = engine::FindWidget<engine::Text>(*go, "PrevSaleAmount_0");
        EXPECT_EQ(before->gameObject().activeSelf(), !c.before.empty());
        if (!c.before.empty()) {
            EXPECT_EQ(before->text, c.before);
        }
        EXPECT_EQ(engine::FindChild(*go, "Icon_0")->activeSelf(), c.iconShown);
    }
    // A row with two costs changes nothing.
    tb_ProductList twoCosts;
    twoCosts.CostTypeCount = 2;
    twoCosts.CostType = 1;
    twoCosts.CostIndex = 6101;
    twoCosts.CostCount = 1;
    // The cash case left this flag true, so it is set to false by hand. Had the row been used, its
    // cost of 1 coin would be payable and make it true. The text still reading "99999" shows that
    // the old price was kept too.
    price->IsBuyable = false;
    price->SetPrice(twoCosts);
    EXPECT_FALSE(price->IsBuyable);
    EXPECT_EQ(engine::FindWidget<engine::Text>(*go, "Amount_0")->text, "99999");
}

TEST_F(InventoryScreensTest, TheRulesTheScreensWriteBy) {
    Enter();
    // Ability order: main, sub, then the rest ascending.
    const auto rod = CommonItemInfo_Ability::AbilityOrder(1);
    // A rod has 32 ability rows. The first two are the main and the sub ability and follow no
    // order, so the check for rising order starts at the third.
    ASSERT_EQ(rod.size(), 32u);
    EXPECT_TRUE(std::is_sorted(rod.begin() + 2, rod.end()));
    EXPECT_EQ(CommonItemInfo_Ability::AbilityOrder(9).size(), 0u) << "a material has no ability rows";
    // Slot price entries: n, or the last one.
    struct Entry { int n, size, expected; };
    // With 4 entries, n = 3 takes the last one directly; with 3 entries, n = 5 runs past the end
    // and gives 2. No entries at all give -1, which is no valid index.
    for (const Entry e : {Entry{0, 4, 0}, Entry{3, 4, 3}, Entry{5, 3, 2}, Entry{7, 1, 0}, Entry{0, 0, -1}})
        EXPECT_EQ(Popup_InventorySlotBuy::EntryFor(e.n, e.size), e.expected) << e.n << " of " << e.size;
    // The select list looks in the partner bag outside rod to line.
    for (int kind : {0, 5, 9, 11, 31}) EXPECT_TRUE(Popup_HaveItemSelectList::IsPartnerItem(kind)) << kind;
    for (int kind : {1, 2, 3, 4}) EXPECT_FALSE(Popup_HaveItemSelectList::IsPartnerItem(kind)) << kind;
    // Durability colours: 2 at 0, 1 up to 3 (and below 0), 0 above.
    Inventory_Ui page;
    // The page is a plain object outside the client, so its colours are set by hand: white, green
    // and red at 0, 1 and 2. The hex texts below thus tell which index was chosen.
    page.durabilityColor = {engine::Color(1, 1, 1, 1), engine::Color(0, 1, 0, 1), engine::Color(1, 0, 0, 1)};
    struct Dur { int d; const char* hex; };
    for (const Dur c : {Dur{0, "#FF0000"}, Dur{1, "#00FF00"}, Dur{3, "#00FF00"}, Dur{-1, "#00FF00"}, Dur{4, "#FFFFFF"}})
        EXPECT_EQ(page.DurabilityColorHex(c.d), c.hex) << c.d;
    // Quick equipment's line length: whole metres, or whole yards.
    auto& data = Skerry::QX_DataManager::Instance();
    // The unit is a setting in the shared data manager, so it is set before each reading. The same
    // line of 100 m is about 109.4 yards, shown as 109 with the fraction dropped.
    data.distanceUnitType = Skerry::QX_Enum::eUnitType::cm;
    EXPECT_EQ(Popup_QuickEquipment::AbilityValueText(4, 4001, 0), "100m");
    data.distanceUnitType = Skerry::QX_Enum::eUnitType::yd;
    EXPECT_EQ(Popup_QuickEquipment::AbilityValueText(4, 4001, 0), "109yd");
}

TEST_F(InventoryScreensTest, AnIndexInNeitherTableIsLoggedAndClosesTheDetailPopup) {
    Enter();
    auto* popup = FlowNavigationHelper::PushPopup<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo);
    ASSERT_NE(popup, nullptr);
    // Emptied just before the call, so that errors from the start of the client cannot meet the
    // last expectation.
    errors.clear();
    popup->OpenGainItem(123456789, 1, Popup_CommonItemInfo::eButtonType::Normal, nullptr);
    Settle();
    EXPECT_EQ(Open("Popup_CommonItemInfo"), nullptr);
    EXPECT_FALSE(errors.empty());
}

// ---------------------------------------------------------------- the shop's bag button

// The shop's bag button closes the shop; over a bag page it only reveals
// that page (one bag, on the tab it was left on), over the lobby it opens the
// bag on its first tab.
TEST_F(InventoryScreensTest, TheShopsBagButtonRevealsTheBagUnderItOrOpensOneOnItsFirstTab) {
    Enter();
    // Counts the bag pages in the whole stack, which shows a second one lying hidden under the
    // first; the name of the top screen alone would not.
    const auto bags = [] {
        int n = 0;
        for (const auto& entry : engine::ScreenStack::OpenScreens()) n += entry.name == "Inventory_Ui";
        return n;
    };
    const struct Row {
        const char* what;
        bool bagBelow;
        const char* tab; // the tab shown once the shop is gone
        std::vector<std::string> cells;
    } rows[] = {
        {"the shop from the bag's material tab", true, "Button_Tab_on_5", {"River Stone x3", "+"}},
        // The bag's choice of tab outlives the bag: this one is chosen anew.
        {"the shop from the lobby", false, "Button_Tab_on_0", {"Willow Rod | x100", "Reed Rod | 150/150", "+"}},
    };
    // The rows build on each other: the first leaves the material tab as the remembered choice, so
    // the rod tab in the second shows that the button chose it anew. Each round ends back in the
    // lobby, where the next one starts.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.bagBelow) {
            OpenInventory();
            CloseQuickEquipment();
            Tap("Inventory_Ui", "Button_Tab_off_5");
            Tap("Inventory_Ui", "Button_Shop");
        } else {
            TapObject(&Lobby()->_shopButton->gameObject());
        }
        ASSERT_TRUE(RunUntil([] { return Top() == "Shop_Ui"; })) << Top();
        Settle();
        Tap("Shop_Ui", "_inventoryBtn");
        // Leaving the shop makes the inventory look for better items again, so the popup is closed
        // if it came up, before the top screen is checked.
        CloseQuickEquipment();
        EXPECT_EQ(Top(), "Inventory_Ui");
        EXPECT_EQ(Open("Shop_Ui"), nullptr);
        EXPECT_EQ(bags(), 1);
        EXPECT_TRUE(Shown("Inventory_Ui", row.tab));
        EXPECT_EQ(Cells(), row.cells);
        Tap("Inventory_Ui", "Button_Close");
        EXPECT_EQ(bags(), 0) << "no second bag under the first";
        EXPECT_EQ(Top(), "Lobby_Ui");
    }
}

} // namespace
