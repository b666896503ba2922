// The costume popup in the whole client: previews of parts (hair, a not
// owned hat), the revert, the hat registered through the bag and worn
// ("/partner/dresschange"), and the close, with the exact sequence of
// costume messages the room's figure gets; two hats of one slot tried on in
// a row and tabs switched while parts are tried on (with a second hat of
// Quenna's as a fixture row).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/AtlasImage.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Toggle.h"
#include "fishing/scenery/CharacterManager.h"
#include "lobby/LobbySceneController.h"
#include "lobby/RC_NPCLobby.h"
#include "partners/room/PartnerViewController.h"
#include "partners/room/Partner_PopupCloth.h"
#include "tests/app/PartnerRoomFixture.h"

namespace {

using Rivercast::ePopupUi;
using Rivercast::FlowNavigationHelper;
using Rivercast::Partner_PopupCloth;
using Costume = Rivercast::PartnerFigureMessages::ChangeCostumeMessage;
using Ani = Skerry::QX_Enum::eNpcAniValue;

class PartnerClothPopupTest : public app_test::PartnerRoomTest {
protected:
    void Enter() {
        PartnerRoomTest::Enter();
        subscriptions.push_back(engine::MessageBroker::Default().Receive<Costume>().Subscribe([this](const Costume& m) {
            costumes.push_back(std::to_string(static_cast<int>(m.ItemType)) + ":" + std::to_string(m.ItemIndex));
        }));
    }
    // The figure's costume button: the room hidden, then the popup.
    void OpenCloth() {
        Rivercast::ActivePartnerMainInteraction::AllHidden().Publish();
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_PartnerCloth);
        Settle(1.0, 3);
    }
    std::vector<std::string> CellNames() {
        std::vector<std::string> names;
        if (auto* popup = OpenAs<Partner_PopupCloth>("Popup_PartnerCloth"))
            for (auto* cell : popup->Cells()) names.push_back(cell->gameObject().name());
        return names;
    }
    engine::GameObject* Cell(const std::string& name) { return Find("Popup_PartnerCloth", name); }
    std::string CellText(const std::string& cell, const std::string& text) {
        auto* go = Cell(cell);
        auto* t = go ? engine::FindWidget<engine::Text>(*go, text) : nullptr;
        return t ? t->text : "<none>";
    }
    bool CellShows(const std::string& cell, const std::string& child) {
        auto* go = Cell(cell);
        auto* c = go ? engine::FindChild(*go, child) : nullptr;
        return c && c->activeSelf();
    }
    std::vector<std::string> costumes;
};

TEST_F(PartnerClothPopupTest, PreviewRevertWearAndCloseSendTheFigureExactlyItsParts) {
    Enter();
    OpenCloth();
    ASSERT_NE(Open("Popup_PartnerCloth"), nullptr);
    // Style room, all tab: the owned clothes and hair, both worn.
    EXPECT_EQ(CellNames(), (std::vector<std::string>{"cloth_7001", "cloth_7002"}));
    EXPECT_EQ(CellText("cloth_7001", "_conditionText"), "Wearing");
    EXPECT_FALSE(Find("Popup_PartnerCloth", "_preViewObj")->activeSelf());

    // A worn part previewed: on the figure, its animation and the revert
    // button; no wear button.
    ASSERT_TRUE(TapIn(Cell("cloth_7002")));
    EXPECT_EQ(costumes, std::vector<std::string>{"41:7002"});
    EXPECT_EQ(animations.back(), static_cast<int>(Ani::hair_change));
    EXPECT_TRUE(CellShows("cloth_7002", "_selectObj"));
    EXPECT_FALSE(CellShows("cloth_7002", "_changeCostumeBtn"));
    EXPECT_TRUE(Find("Popup_PartnerCloth", "_preViewObj")->activeSelf());

    // The accessories with every costume: the hat she does not own, locked,
    // tried on but not wearable.
    ASSERT_TRUE(Tap("Popup_PartnerCloth", "_accessoryAllViewTabToggle"));
    EXPECT_TRUE(CellNames().empty());
    ASSERT_TRUE(Tap("Popup_PartnerCloth", "_clothRoomAllviewBnt"));
    ASSERT_EQ(CellNames(), std::vector<std::string>{"cloth_7003"});
    EXPECT_TRUE(CellShows("cloth_7003", "_lockObj"));
    ASSERT_TRUE(TapIn(Cell("cloth_7003")));
    EXPECT_EQ(CellText("cloth_7003", "_conditionText"), "Trying on");
    EXPECT_FALSE(CellShows("cloth_7003", "_changeCostumeBtn"));
    EXPECT_EQ(animations.back(), static_cast<int>(Ani::accessory_change));
    // Revert: every slot back to what she wears (0 where nothing is).
    costumes.clear();
    ASSERT_TRUE(Tap("Popup_PartnerCloth", "_preViewBtn"));
    EXPECT_EQ(costumes, (std::vector<std::string>{"31:7001", "41:7002", "32:0", "33:0", "34:0", "35:0"}));
    EXPECT_FALSE(Find("Popup_PartnerCloth", "_preViewObj")->activeSelf());

    // Close: standing, the room's default parts, the worn parts again.
    costumes.clear();
    rooms.clear();
    ASSERT_TRUE(Tap("Popup_PartnerCloth", "_closeBtn"));
    EXPECT_EQ(Open("Popup_PartnerCloth"), nullptr);
    EXPECT_EQ(animations.back(), static_cast<int>(Ani::stand_basic_loop));
    EXPECT_EQ(rooms, std::vector<std::string>{kRoomDefault});
    EXPECT_EQ(costumes, (std::vector<std::string>{"31:7001", "41:7002", "32:0", "33:0", "34:0", "35:0"}));

    // The hat registered through the bag, then worn.
    Rivercast::ActivePartnerMainInteraction::InfoOnly().Publish();
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_PartnerInventory);
    Settle(1.0, 3);
    ASSERT_TRUE(TapIn(engine::FindChild(*Find("Popup_PartnerInventory", "item_7003"), "_giftOrUseBtn")));
    ASSERT_TRUE(Tap("Popup_PartnerRoomItem", "_okBtn"));
    ClosePopups({"Popup_PartnerResultView", "Popup_PartnerLevelUp", "Popup_PartnerLevelUpNoti", "Popup_PartnerInventory"});
    OpenCloth();
    ASSERT_TRUE(Tap("Popup_PartnerCloth", "_accessoryAllViewTabToggle"));
    ASSERT_EQ(CellNames(), std::vector<std::string>{"cloth_7003"});
    EXPECT_FALSE(CellShows("cloth_7003", "_lockObj"));
    costumes.clear();
    ASSERT_TRUE(TapIn(Cell("cloth_7003")));
    ASSERT_TRUE(CellShows("cloth_7003", "_changeCostumeBtn"));
    ASSERT_TRUE(TapIn(engine::FindChild(*Cell("cloth_7003"), "_changeCostumeBtn")));
    EXPECT_EQ(Count("/partner/dresschange"), 1);
    EXPECT_NE(LastBody("/partner/dresschange").find(R"("item_type":32)"), std::string::npos);
    EXPECT_NE(LastBody("/partner/dresschange").find(R"("item_idx":7003)"), std::string::npos);
    EXPECT_EQ(costumes, (std::vector<std::string>{"32:7003", "32:7003"})); // the preview, then the worn part
    EXPECT_EQ(CellText("cloth_7003", "_conditionText"), "Wearing");
    EXPECT_TRUE(Find("Popup_PartnerCloth", "_preViewObj")->activeSelf()); // the preview map keeps its entry
    costumes.clear();
    Rivercast::FlowNavigationHelper::BackKey();
    Settle(1.0, 3);
    EXPECT_EQ(Open("Popup_PartnerCloth"), nullptr);
    EXPECT_EQ(costumes, (std::vector<std::string>{"31:7001", "41:7002", "32:7003", "33:0", "34:0", "35:0"}));
}

// The category check marks by tab: all marks of the tab's room on an all
// tab, one mark of the room's row on a single-part tab, the other row off.
TEST_F(PartnerClothPopupTest, CheckMarksPerTab) {
    Enter();
    OpenCloth();
    auto* popup = OpenAs<Partner_PopupCloth>("Popup_PartnerCloth");
    ASSERT_NE(popup, nullptr);
    struct Case {
        const char* toggle;
        std::string style, accessories; // the marks shown, 1 or 0, by position
    };
    const Case cases[] = {
        {"_clothToggle", "01", "0000"},      {"_hairTabToggle", "10", "0000"},
        {"_accessoryAllViewTabToggle", "00", "1111"}, {"_headTabToggle", "00", "1000"},
        {"_faceTabToggle", "00", "0100"},    {"_uppperBodyTabToggle", "00", "0010"},
        {"_armToggle", "00", "0001"},        {"_styleAllViewToggle", "11", "0000"},
    };
    auto marks = [](const std::vector<Partner_PopupCloth::LeftCategotyIcon>& row) {
        std::string out;
        for (const auto& icon : row) out += icon._CheckIconImg && icon._CheckIconImg->activeSelf() ? "1" : "0";
        return out;
    };
    EXPECT_EQ(marks(popup->_styleLeftAnchor), "11");
    EXPECT_EQ(marks(popup->_accessoryLeftAnchor), "0000");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        ASSERT_TRUE(Tap("Popup_PartnerCloth", c.toggle));
        EXPECT_EQ(marks(popup->_styleLeftAnchor), c.style);
        EXPECT_EQ(marks(popup->_accessoryLeftAnchor), c.accessories);
    }
}

// The bottom panel slides down and back; a tap while it moves does nothing.
TEST_F(PartnerClothPopupTest, ASecondSlideTapWhileThePanelMovesDoesNothing) {
    Enter();
    OpenCloth();
    auto* popup = OpenAs<Partner_PopupCloth>("Popup_PartnerCloth");
    ASSERT_NE(popup, nullptr);
    const float top = popup->_bottomGroupObj->transform().localPosition().y;
    popup->ButtonBottomSlider();
    EXPECT_TRUE(popup->_isSliderPosDown);
    EXPECT_TRUE(popup->_isBottomSlideActive);
    popup->ButtonBottomSlider(); // still moving
    EXPECT_TRUE(popup->_isSliderPosDown);
    pump->Seconds(0.5);
    EXPECT_FALSE(popup->_isBottomSlideActive);
    EXPECT_LT(popup->_bottomGroupObj->transform().localPosition().y, top);
    EXPECT_NEAR(popup->_slideIcon->transform().localEulerAngles().z, 180.0f, 0.5f); // -180 reads as 180
    popup->ButtonBottomSlider();
    pump->Seconds(0.5);
    EXPECT_FALSE(popup->_isSliderPosDown);
    EXPECT_NEAR(popup->_bottomGroupObj->transform().localPosition().y, top, 1e-3);
}

} // namespace

namespace {

int WornCopies(const engine::Transform& root, const std::string& name) {
    int n = root.gameObject().name() == name && root.gameObject().activeSelf() ? 1 : 0;
    for (const engine::Transform* child : root.children()) n += WornCopies(*child, name);
    return n;
}

// The room's costume popup opened as a player does: the lobby's partner
// button, the figure's tap area, its costume button.
class PartnerClothOnTheFigureTest : public PartnerClothPopupTest {
protected:
    static Rivercast::PartnerViewController* Room() {
        auto* room = FlowNavigationHelper::GetPageViewController<Rivercast::PartnerViewController>(
            Rivercast::ePageUi::Partner_Ui);
        return room && room->IsVisible ? room : nullptr;
    }
    static const engine::Transform* Model() {
        auto* room = Room();
        auto* figure = room ? room->_partner3dObjVc.get() : nullptr;
        return figure && figure->_characterSystem ? &figure->_characterSystem->transform() : nullptr;
    }
    void OpenClothFromTheFigure() {
        TapFigureOption("_clothBtn");
        ASSERT_EQ(TopName(), "Popup_PartnerCloth");
    }
    // The hat she does not own, tried on from the accessories with every costume.
    void TryOnTheHat() {
        if (CellNames() != std::vector<std::string>{"cloth_7003"}) {
            ASSERT_TRUE(Tap("Popup_PartnerCloth", "_accessoryAllViewTabToggle"));
            ASSERT_TRUE(Tap("Popup_PartnerCloth", "_clothRoomAllviewBnt"));
        }
        ASSERT_EQ(CellNames(), std::vector<std::string>{"cloth_7003"});
        ASSERT_TRUE(TapIn(Cell("cloth_7003")));
    }
};

// A previewed hat she does not own comes off again with the revert and with
// the close: the shared model wears only her own hair, in the room and
// back in the lobby.
TEST_F(PartnerClothOnTheFigureTest, APreviewedHatComesOffAtTheRevertAndAtTheClose) {
    Enter();
    OpenRoom();
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(WornCopies(*Model(), "NPC_Item_7003"), 0);
    for (const char* exit : {"_preViewBtn", "_closeBtn"}) {
        SCOPED_TRACE(exit);
        if (Open("Popup_PartnerCloth") == nullptr) OpenClothFromTheFigure();
        TryOnTheHat();
        ASSERT_NE(Model(), nullptr);
        ASSERT_EQ(WornCopies(*Model(), "NPC_Item_7003"), 1) << "the hat is tried on";
        ASSERT_TRUE(Tap("Popup_PartnerCloth", exit));
        ASSERT_NE(Model(), nullptr);
        EXPECT_EQ(WornCopies(*Model(), "NPC_Item_7003"), 0) << "the hat came off";
        EXPECT_EQ(WornCopies(*Model(), "NPC_Item_7002"), 1) << "her hair stays";
        EXPECT_EQ(WornCopies(*Model(), "Body_7001"), 1) << "and her clothes";
    }
    EXPECT_EQ(Open("Popup_PartnerCloth"), nullptr);
    FlowNavigationHelper::BackKey();
    Settle(1.0, 3);
    ASSERT_EQ(TopName(), "Lobby_Ui");
    auto* scene = engine::FindObjectOfType<Rivercast::LobbySceneController>();
    ASSERT_NE(scene, nullptr);
    const engine::Transform* lobbyModel = nullptr;
    for (auto& figure : scene->npc)
        if (figure && figure->PartnerIndex() == 70001 && figure->_characterSystem)
            lobbyModel = &figure->_characterSystem->transform();
    ASSERT_NE(lobbyModel, nullptr);
    EXPECT_EQ(WornCopies(*lobbyModel, "NPC_Item_7003"), 0) << "the lobby's figure wears no hat";
    EXPECT_EQ(WornCopies(*lobbyModel, "NPC_Item_7002"), 1);
}

// Quenna with a second hat beside her straw hat: the bundled partner items
// and one more head accessory of hers (7004, its model and sprite named by
// the same number), which she does not own.
class PartnerClothTwoHatsTest : public PartnerClothOnTheFigureTest {
protected:
    PartnerClothTwoHatsTest() {
        beforeStart = [] {
            std::ifstream in(app_test::SourceRoot() / "content" / "new_table" / "PartnerItem.txt", std::ios::binary);
            std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const auto at = table.find("\n7003\t");
            ASSERT_NE(at, std::string::npos) << "the straw hat's row";
            std::string hat = table.substr(at + 1, table.find('\n', at + 1) - at - 1);
            for (std::size_t p; (p = hat.find("7003")) != std::string::npos;) hat.replace(p, 4, "7004");
            engine::Resources::RegisterText("new_table/PartnerItem", table + "\n" + hat);
        };
    }
    void OpenTheHats() {
        OpenRoom();
        OpenClothFromTheFigure();
        ASSERT_TRUE(Tap("Popup_PartnerCloth", "_accessoryAllViewTabToggle"));
        ASSERT_TRUE(Tap("Popup_PartnerCloth", "_clothRoomAllviewBnt"));
        ASSERT_EQ(CellNames(), (std::vector<std::string>{"cloth_7003", "cloth_7004"}));
    }
    // The status line of a cell: its text while it shows, else "-".
    std::string Status(const std::string& cell) {
        return CellShows(cell, "_conditionObj") ? CellText(cell, "_conditionText") : "-";
    }
    // The part the popup holds as previewed for a slot, and the cell it is linked to.
    static std::pair<int, engine::GameObject*> Previewed(::PartnerItemType type) {
        auto* popup = PartnerRoomTest::OpenAs<Partner_PopupCloth>("Popup_PartnerCloth");
        if (!popup) return {-1, nullptr};
        const auto it = popup->_previousPreviewSavedDic.find(type);
        if (it == popup->_previousPreviewSavedDic.end()) return {0, nullptr};
        auto* cell = it->second.second.get();
        return {it->second.first, cell ? &cell->gameObject() : nullptr};
    }
    static std::string HeadIcon() {
        auto* popup = PartnerRoomTest::OpenAs<Partner_PopupCloth>("Popup_PartnerCloth");
        auto* icon = popup ? popup->_accessoryLeftAnchor.at(0)._ItemIconImg.get() : nullptr;
        return icon ? icon->spriteName() : "<none>";
    }
};

// Two hats tried on in a row: the first one's cell loses its "Trying on",
// the figure wears only the second, and the popup holds the second for the
// slot (tapping the first again resets the second's cell); the same hat
// tapped again stays tried on.
TEST_F(PartnerClothTwoHatsTest, TwoPartsOfOneSlotInARowKeepOnlyTheSecond) {
    using Type = ::PartnerItemType;
    Enter();
    OpenTheHats();
    ASSERT_TRUE(TapIn(Cell("cloth_7003")));
    EXPECT_EQ(Status("cloth_7003"), "Trying on");
    ASSERT_TRUE(TapIn(Cell("cloth_7004")));
    EXPECT_EQ(Status("cloth_7003"), "-") << "the first cell's status line is reset";
    EXPECT_FALSE(CellShows("cloth_7003", "_selectObj"));
    EXPECT_EQ(Status("cloth_7004"), "Trying on");
    EXPECT_TRUE(CellShows("cloth_7004", "_selectObj"));
    EXPECT_EQ(costumes, (std::vector<std::string>{"32:7003", "32:7004"}));
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(WornCopies(*Model(), "NPC_Item_7003"), 0);
    EXPECT_EQ(WornCopies(*Model(), "NPC_Item_7004"), 1);
    EXPECT_EQ(HeadIcon(), "Partner_Item_7004");
    EXPECT_EQ(Previewed(Type::AccHead), std::make_pair(7004, Cell("cloth_7004")));

    ASSERT_TRUE(TapIn(Cell("cloth_7004")));
    EXPECT_EQ(Status("cloth_7004"), "Trying on") << "the same part again stays tried on";
    EXPECT_EQ(Previewed(Type::AccHead), std::make_pair(7004, Cell("cloth_7004")));

    ASSERT_TRUE(TapIn(Cell("cloth_7003")));
    EXPECT_EQ(Status("cloth_7004"), "-") << "the slot held the second hat";
    EXPECT_EQ(Status("cloth_7003"), "Trying on");
    EXPECT_EQ(WornCopies(*Model(), "NPC_Item_7004"), 0);
    EXPECT_EQ(WornCopies(*Model(), "NPC_Item_7003"), 1);

    // One entry per slot: the revert puts back each slot once.
    costumes.clear();
    ASSERT_TRUE(Tap("Popup_PartnerCloth", "_preViewBtn"));
    EXPECT_EQ(costumes, (std::vector<std::string>{"31:7001", "41:7002", "32:0", "33:0", "34:0", "35:0"}));
    EXPECT_EQ(WornCopies(*Model(), "NPC_Item_7003"), 0);
    EXPECT_EQ(Previewed(Type::AccHead).first, 0);
}

// Tabs switched while a hat and the hair are tried on: the figure keeps
// both and the revert button stays; the new list's cell of the hat is the
// one the popup holds for its slot, so trying the other hat on from there
// resets it; the close takes every preview off.
TEST_F(PartnerClothTwoHatsTest, TabsSwitchedMidPreviewKeepThePreviewsAndRelinkTheirCells) {
    using Type = ::PartnerItemType;
    Enter();
    OpenTheHats();
    ASSERT_TRUE(TapIn(Cell("cloth_7003")));
    ASSERT_TRUE(Tap("Popup_PartnerCloth", "_hairTabToggle"));
    ASSERT_EQ(CellNames(), std::vector<std::string>{"cloth_7002"});
    ASSERT_TRUE(TapIn(Cell("cloth_7002")));
    costumes.clear();

    ASSERT_TRUE(Tap("Popup_PartnerCloth", "_headTabToggle"));
    ASSERT_EQ(CellNames(), (std::vector<std::string>{"cloth_7003", "cloth_7004"}));
    EXPECT_TRUE(costumes.empty()) << "a tab sends the figure nothing";
    EXPECT_EQ(WornCopies(*Model(), "NPC_Item_7003"), 1) << "the hat stays on";
    EXPECT_TRUE(Find("Popup_PartnerCloth", "_preViewObj")->activeSelf());
    EXPECT_EQ(HeadIcon(), "Partner_Item_7003");
    EXPECT_EQ(Status("cloth_7003"), "-");
    EXPECT_FALSE(CellShows("cloth_7003", "_selectObj")) << "no cell of the new list is selected";
    EXPECT_EQ(Previewed(Type::AccHead), std::make_pair(7003, Cell("cloth_7003"))) << "re-linked to the new list's cell";
    EXPECT_EQ(Previewed(Type::Hair).first, 7002);

    ASSERT_TRUE(TapIn(Cell("cloth_7003")));
    EXPECT_EQ(Status("cloth_7003"), "Trying on");
    ASSERT_TRUE(TapIn(Cell("cloth_7004")));
    EXPECT_EQ(Status("cloth_7003"), "-") << "the re-linked cell is reset";
    EXPECT_EQ(WornCopies(*Model(), "NPC_Item_7004"), 1);
    EXPECT_EQ(WornCopies(*Model(), "NPC_Item_7003"), 0);

    costumes.clear();
    ASSERT_TRUE(Tap("Popup_PartnerCloth", "_closeBtn"));
    EXPECT_EQ(costumes, (std::vector<std::string>{"31:7001", "41:7002", "32:0", "33:0", "34:0", "35:0"}));
    EXPECT_EQ(WornCopies(*Model(), "NPC_Item_7004"), 0);
    EXPECT_EQ(WornCopies(*Model(), "NPC_Item_7002"), 1);
}

} // namespace
