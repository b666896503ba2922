// The fishing page's panels around the cast: the equipment panel's slots
// (durability in its colour, uses left, reinforcement, set marks), what a
// slot and repair all open, the stage mission button and its popup, the new
// marks of the menu and the mission button, and auto play's stop button.
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "FishingFixture.h"
#include "data/tables/tb_Item.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/BasePopup.h"
#include "items/ItemData.h"
#include "common/Popup_CommonItemInfo.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Button.h"
#include "missions/MissionData.h"
#include "missions/screens/Popup_MissionStageInfo.h"
#include "data/ResourceHelper.h"
#include "protocol/records/Mission.h"

namespace fishing_test {
namespace {

using Rivercast::eInGameStatus;
using Rivercast::ePopupUi;
using Rivercast::FlowNavigationHelper;
using QX_Enum = Skerry::QX_Enum;

// Drives the fishing page through its view models, shared data and button handlers, then reads the
// widgets back by name to check what the player would see. The usual path is to add item rows,
// equip items, open the page at the cast, call a handler and pump frames before looking at texts,
// icons and popups. The data manager is shared between tests, so the setup puts its mode and
// missions back to a known state, and the item tables are cleared before and after each test. Item
// rows hold the maximum, price and set, while the equipped item holds its current durability and
// reinforcement.
class FightPanelsTest : public FishingTest {
protected:
    // The base fixture goes first, and both item stores are cleared after it so that the rows of a
    // test are its own. Item and mission data are created when absent and otherwise reused, which
    // is why the missions are cleared explicitly.
    void SetUp() override {
        FishingTest::SetUp();
        tb_Item::Manager.Clear();
        TableData::Instance().Item.Clear();
        auto& data = Skerry::QX_DataManager::Instance();
        // Stage is the starting mode because the mission and radar buttons show there; tests that
        // need another mode set it themselves.
        data.inGameType = QX_Enum::eInGameType::Stage;
        data.isInGameStartSunglasses = false;
        if (!data.itemData) data.itemData = std::make_shared<ItemData>();
        if (!data.missionData) data.missionData = std::make_shared<MissionData>();
        data.missionData->ClearAllMissionDataInfo();
        Popup_CommonItemInfo::RegisterTemplate();
        Popup_MissionStageInfo::RegisterTemplate();
        // The tests look inside these two popups, so their templates are registered above. Of the
        // repair popup and the inventory they ask little more than whether they are open.
        for (const char* popup : {"Popup_CommonItemInfo", "Popup_MissionStageInfo"})
            AddPoolRow(popup, "Blueprints/0_Pool/Ui/Popup/");
        AddTestPopup("Popup_ItemRepairAll");
        AddTestPopup("Inventory_Ui");
    }
    void TearDown() override {
        tb_Item::Manager.Clear();
        TableData::Instance().Item.Clear();
        // The mission data may be null here, so it is checked before clearing.
        if (auto missions = Skerry::QX_DataManager::Instance().missionData) missions->ClearAllMissionDataInfo();
        FishingTest::TearDown();
    }

    // An item row of that kind, with its full durability and repair price per point.
    static void AddItemRow(int index, int kind, int durability, int repairPerPoint = 0, int setType = 0) {
        auto row = std::make_shared<tb_ItemEx>();
        row->Index = index;
        row->ItemType = kind;
        row->Durability = durability;
        row->DurabilityRepair = repairPerPoint;
        row->ItemSetType = setType;
        // The same row goes into both stores, because different readers use different ones. A row
        // missing from either would leave the panel and the detail popup disagreeing about the
        // item.
        tb_Item::Manager.TryAdd(row);
        TableData::Instance().Item.TryAdd(row); // the detail popup reads the table store
    }
    // Each test adds the row for an index before equipping it, since kind, maximum and repair
    // price come from that row. Items equipped together need different uids.
    static void Equip(int uid, int index, int durability, int reinforce = 0) {
        Rivercast::GameIoc::InventoryViewModel()->AddItem(uid, index, 0, true, durability, reinforce, 1);
    }
    // The page, waiting at the cast with its ready buttons.
    Rivercast::RC_InGame_Ui* Ready() {
        // Returns null when the page cannot be entered, so callers assert on it before use. The
        // stage row is set before the status changes, and the two frames let the page settle
        // before anything is read.
        auto* page = EnterFishing();
        if (!page) return nullptr;
        page->tbStage = tb_Stage::Manager.GetItemByIndex(101);
        page->SetStatus(eInGameStatus::Cast_ready);
        pump->Frames(2);
        return page;
    }
    static std::string TextOf(Rivercast::RC_InGame_Ui& page, const std::string& name) {
        auto* text = engine::FindWidget<engine::Text>(page.gameObject(), name);
        return text ? text->text : "<none>";
    }
    // Looks at the object's own active flag and ignores its parents. A child that is not found
    // counts as hidden.
    static bool ShownIn(Rivercast::RC_InGame_Ui& page, const std::string& name) {
        auto* go = engine::FindChild(page.gameObject(), name);
        return go && go->activeSelf();
    }
    // The caller supplies the closing tag, because the coloured part ends in the middle of the
    // text: kLow with "3</color>/10" gives "<color=#FFFF00>3</color>/10", where the maximum stays
    // uncoloured.
    static std::string Colored(const std::string& hex, const std::string& rest) {
        return "<color=" + hex + ">" + rest;
    }
    // The colour follows the durability against its maximum: in the cases below 4 of 9 and 7 of 10
    // are still white, 3 of 10 is yellow and 0 is red.
    static constexpr const char* kFull = "#FFFFFF";
    static constexpr const char* kLow = "#FFFF00";
    static constexpr const char* kEmpty = "#FF0000";
};

TEST_F(FightPanelsTest, EachSlotShowsItsDurabilityInTheColourOfItsStateAndItsReinforcement) {
    struct Case {
        int kind, durability, maxDurability, reinforce;
        std::string durabilityText, reinforceText;
        bool reinforceBg;
    };
    // The rod and reel have a reinforcement text that is blank at 0 and "+N" above it. The lure
    // has the text "4/9" but no reinforcement widget, and the capsule shows "x5" without a
    // maximum.
    const std::vector<Case> cases{
        {1, 3, 10, 0, Colored(kLow, "3</color>/10"), "", false},   // a rod running low
        {1, 0, 10, 1, Colored(kEmpty, "0</color>/10"), "+1", true}, // used up
        {2, 7, 10, 2, Colored(kFull, "7</color>/10"), "+2", true},  // a reel reinforced twice
        {3, 4, 9, 0, Colored(kFull, "4</color>/9"), "<none>", false}, // a lure: no reinforcement shown
        {5, 5, 5, 0, "x" + Colored(kFull, "5</color>"), "<none>", false}, // a capsule: its uses left
        {4, 0, 0, 0, "", "<none>", false},                          // no maximum: no durability text
    };
    for (const Case& c : cases) {
        // Every case starts from empty tables and a newly installed view model. The checks on the
        // other slot rely on nothing from the previous case still being equipped, and uid 1 is
        // used again each time.
        tb_Item::Manager.Clear();
        TableData::Instance().Item.Clear();
        Rivercast::GameIoc::InstallViewModel();
        AddItemRow(1000 + c.kind, c.kind, c.maxDurability);
        Equip(1, 1000 + c.kind, c.durability, c.reinforce);
        auto* page = Ready();
        ASSERT_NE(page, nullptr);
        const std::string k = std::to_string(c.kind);
        EXPECT_EQ(TextOf(*page, "Text_Durability_" + k), c.durabilityText) << c.kind << " at " << c.durability;
        EXPECT_EQ(TextOf(*page, "Text_Reinforce_" + k), c.reinforceText) << c.kind;
        // Kinds above 2 have no reinforcement text, so the background is checked for the rod and
        // reel alone.
        if (c.kind <= 2) {
            EXPECT_EQ(ShownIn(*page, "Reinforce_bg_" + k), c.reinforceBg) << c.kind;
        }
        // Kinds count from 1 and the icon list from 0, so kind 1 is at position 0.
        EXPECT_EQ(page->_equipIcons[c.kind - 1]->sprite, ResourceHelper::ItemSpriteName(c.kind, 1000 + c.kind));
        // The other slots show their empty icon and no durability.
        const int other = c.kind == 1 ? 2 : 1;
        EXPECT_EQ(page->_equipIcons[other - 1]->sprite,
                  ResourceHelper::DefaultEquipIconSpriteName(static_cast<QX_Enum::eItemType>(other)));
        EXPECT_EQ(TextOf(*page, "Text_Durability_" + std::to_string(other)), "");
    }
}

TEST_F(FightPanelsTest, SetMarksShowOnlyForTackleSharingItsSetWithAnotherEquippedItem) {
    // Rod and reel share set 7 and mark each other, while the lure is the sole item of set 8.
    // Belonging to a set is therefore not enough; a second equipped item of the same set is
    // needed.
    AddItemRow(1001, 1, 10, 0, 7);
    AddItemRow(1002, 2, 10, 0, 7);
    AddItemRow(1003, 3, 10, 0, 8);
    for (int kind = 1; kind <= 3; ++kind) Equip(kind, 1000 + kind, 10);
    auto* page = Ready();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(ShownIn(*page, "Image_SetBg_1"));
    EXPECT_TRUE(ShownIn(*page, "Image_SetBg_2"));
    EXPECT_FALSE(ShownIn(*page, "Image_SetBg_3")) << "alone in its set";
    EXPECT_FALSE(ShownIn(*page, "Image_SetBg_4")) << "nothing equipped";
}

TEST_F(FightPanelsTest, ASlotOpensTheDetailOfItsItemOrTheInventoryOnItsTab) {
    AddItemRow(1001, 1, 10);
    Equip(1, 1001, 10);
    auto* page = Ready();
    ASSERT_NE(page, nullptr);
    auto& data = Skerry::QX_DataManager::Instance();
    struct Case {
        int kind;
        bool detail;
        int tab;
    };
    // Only the rod is equipped, so kinds 3 and 7 lead to the inventory. The tab is not simply the
    // kind minus one: kind 3 gives tab 2, but kind 7 gives tab 4.
    for (const Case& c : {Case{1, true, 0}, Case{3, false, 2}, Case{7, false, 4}}) {
        page->OnBtnEquipItem(c.kind);
        pump->Frames(3);
        EXPECT_EQ(data.selectInventoryListType, c.tab) << c.kind;
        // A null controller is how the test sees that the detail popup did not open.
        auto* detail = FlowNavigationHelper::GetPopupViewController<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo);
        EXPECT_EQ(detail != nullptr, c.detail) << c.kind;
        if (detail) {
            // Holds the kind of the slot whose detail is open; pressing Change sets it to -1, as
            // the next test checks.
            EXPECT_EQ(data.reserveOpenEquipItemInfoType, 1);
            EXPECT_EQ(detail->buttonType, Popup_CommonItemInfo::eButtonType::InGame);
            ASSERT_TRUE(detail->tbItem);
            EXPECT_EQ(detail->tbItem->Index, 1001);
            // Closed before the next case, which expects to find no detail popup.
            detail->OnBtnClose();
        } else {
            EXPECT_TRUE(FlowNavigationHelper::HasPage(Rivercast::ePageUi::Inventory_Ui)) << c.kind;
        }
        pump->Frames(3);
    }
}

// The slot's detail popup carries the in-game button set: a rod off the
// default repairs only below its maximum, a capsule can only be taken off,
// and "Change" opens the inventory over the fishing page.
TEST_F(FightPanelsTest, TheSlotsDetailOffersRepairChangeOrUnequipByTheItem) {
    struct Case {
        int kind, index, durability, maxDurability;
        bool repairShown, repairEnabled, unequipShown;
    };
    // Both rod cases use index 1003 with a maximum of 10, so one row fits both and just the
    // current durability differs.
    const Case cases[] = {
        {1, 1003, 10, 10, true, false, false}, // at its maximum
        {1, 1003, 4, 10, true, true, false},   // worn
        {5, 5005, 3, 5, false, false, true},   // a capsule
    };
    auto* page = Ready();
    ASSERT_NE(page, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " at " + std::to_string(c.durability));
        // The page stays open through all the cases, so the inventory is emptied in place instead
        // of installing a new view model under it.
        Rivercast::GameIoc::InventoryViewModel()->ClearItem();
        AddItemRow(c.index, c.kind, c.maxDurability);
        Equip(c.kind * 10, c.index, c.durability);
        page->OnBtnEquipItem(c.kind);
        pump->Frames(3);
        auto* detail = FlowNavigationHelper::GetPopupViewController<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo);
        ASSERT_NE(detail, nullptr);
        // Unlike ShownIn this takes the parents into account, so a button inside a switched-off
        // group reads as hidden.
        auto shown = [&](const char* name) {
            auto* go = engine::FindChild(detail->gameObject(), name);
            return go && go->activeInHierarchy();
        };
        auto enabled = [&](const char* name) {
            auto* go = engine::FindChild(detail->gameObject(), name);
            auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
            return button && button->interactable();
        };
        EXPECT_EQ(shown("btnInGameRepair"), c.repairShown);
        // Whether the button can be pressed matters only where it is shown; the capsule case skips
        // this.
        if (c.repairShown) {
            EXPECT_EQ(enabled("btnInGameRepair"), c.repairEnabled);
        }
        EXPECT_EQ(shown("btnInGameUnEquip"), c.unequipShown);
        EXPECT_TRUE(shown("btnChange"));
        EXPECT_FALSE(shown("btnEquip")) << "not the inventory set";
        auto* change = engine::FindChild(detail->gameObject(), "btnChange");
        ASSERT_NE(change, nullptr);
        engine::EventSystem::TapResult tapped;
        // Tries the tap again frame by frame, for at most 200 frames, until nothing covers the
        // button. The last result is kept, so a failure can name what was in the way.
        for (int frame = 0; frame < 200 && !(tapped = engine::EventSystem::TryTap(*change)); ++frame) pump->Frames(1);
        ASSERT_TRUE(static_cast<bool>(tapped)) << "covered by " << tapped.coveredBy;
        pump->Frames(3);
        EXPECT_EQ(Skerry::QX_DataManager::Instance().reserveOpenEquipItemInfoType, -1);
        EXPECT_TRUE(FlowNavigationHelper::HasPage(Rivercast::ePageUi::Inventory_Ui));
        EXPECT_EQ(FlowNavigationHelper::GetPopupViewController<Popup_CommonItemInfo>(ePopupUi::Popup_CommonItemInfo), nullptr)
            << "the change closes the popup";
        // Takes the inventory off again so that the next case starts from the fishing page.
        if (auto* inventory = FlowNavigationHelper::GetPageViewController<Skerry::ViewController>(Rivercast::ePageUi::Inventory_Ui))
            FlowNavigationHelper::Pop(inventory);
        pump->Frames(3);
    }
}

TEST_F(FightPanelsTest, RepairAllPricesTheMissingDurabilityOfTheTackleAndRefusesWhenNothingIsWorn) {
    AddItemRow(1001, 1, 10, 3); // rod: 3 a point
    AddItemRow(1002, 2, 8, 5);  // reel: 5 a point
    AddItemRow(1005, 5, 5, 9);  // a capsule is never repaired
    Equip(1, 1001, 10);
    Equip(2, 1002, 8);
    Equip(5, 1005, 1);
    auto* page = Ready();
    ASSERT_NE(page, nullptr);
    // Rod and reel are full, so the price is 0 although the capsule has 1 of 5 uses left. Counting
    // it would give 4 * 9 = 36.
    EXPECT_EQ(page->RepairAllPrice(), 0);
    page->OnBtnRepairAll();
    pump->Frames(2);
    // With nothing to repair a plain message popup appears in place of the repair popup. It is
    // dismissed before the second half, which expects the repair popup to open.
    auto* popup = engine::FindObjectOfType<Skerry::BasePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeInHierarchy());
    EXPECT_FALSE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_ItemRepairAll));
    popup->BtnOk();
    pump->Frames(2);

    auto inventory = Rivercast::GameIoc::InventoryViewModel();
    // The rod now misses 6 points at 3 each and the reel 8 points at 5 each, so the price is 18 +
    // 40 = 58.
    inventory->GetEquipItemByType(1)->durability = 4;
    inventory->GetEquipItemByType(2)->durability = 0;
    EXPECT_EQ(page->RepairAllPrice(), 3 * 6 + 5 * 8);
    page->OnBtnRepairAll();
    pump->Frames(3);
    EXPECT_TRUE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_ItemRepairAll));
    // The popup's success: the tackle back to full and the panel redrawn.
    page->DidCallBack_RepairAll();
    EXPECT_EQ(inventory->GetEquipItemByType(1)->durability, 10);
    EXPECT_EQ(inventory->GetEquipItemByType(2)->durability, 8);
    EXPECT_EQ(inventory->GetEquipItemByType(5)->durability, 1) << "capsules keep their uses";
    // Read with no frame pumped after the callback, so the callback itself has to redraw the
    // panel.
    EXPECT_EQ(TextOf(*page, "Text_Durability_2"), Colored(kFull, "8</color>/8"));
}

TEST_F(FightPanelsTest, TheEquipmentPanelSlidesAndTurnsItsArrowWhenTheMoveEnds) {
    auto* page = Ready();
    ASSERT_NE(page, nullptr);
    auto& data = Skerry::QX_DataManager::Instance();
    // The open flag lives in the shared data, so the test compares with the state it finds instead
    // of assuming one.
    const bool wasOpen = data.isItemInfoOpen;
    page->OnBtnItemInfoOpenClose();
    EXPECT_NE(data.isItemInfoOpen, wasOpen);
    // The flag flips at once but the panel slides, so position and arrow are read after the move
    // has had time to end.
    pump->Seconds(0.6);
    auto* arrow = engine::FindChild(page->gameObject(), "Image_equipItemMenuArrow");
    ASSERT_NE(arrow, nullptr);
    // The open panel rests at x 0 with the arrow at 0 degrees, the closed one at x -215 with the
    // arrow turned by 180.
    EXPECT_NEAR(page->equipItemObjTrans->localPosition().x, data.isItemInfoOpen ? 0.0f : -215.0f, 1e-3f);
    EXPECT_NEAR(arrow->transform().localEulerAngles().z, data.isItemInfoOpen ? 0.0f : 180.0f, 1e-2f);
    page->OnBtnItemInfoOpenClose();
    pump->Seconds(0.6);
    EXPECT_EQ(data.isItemInfoOpen, wasOpen);
    EXPECT_NEAR(page->equipItemObjTrans->localPosition().x, wasOpen ? 0.0f : -215.0f, 1e-3f);
}

// Builds the mission record as the server would send it. The stage is not part of it and is handed
// to the mission data separately.
std::shared_ptr<Rivercast::Service::Param::Mission> Wire(int type, int index, int state, int count) {
    auto m = std::make_shared<Rivercast::Service::Param::Mission>();
    m->type = type;
    m->mission_idx = index;
    m->state = state;
    m->count = count;
    return m;
}

TEST_F(FightPanelsTest, TheStageMissionButtonShowsTheSuddenMissionFirstElseTheStageMissionInProgress) {
    struct Case {
        const char* what;
        std::vector<std::tuple<int, int, int, int, int>> missions; // type, index, state, count, stage
        QX_Enum::eInGameType type;
        int shownIndex; // 0: the button stays hidden
    };
    // Type 0 is a stage mission and type 3 a sudden one; state 1 is in progress and 0 is waiting.
    // In the third case both are in progress, and 5001 wins although it was added last.
    const std::vector<Case> cases{
        {"a stage mission in progress", {{0, 1001, 1, 2, 0}}, QX_Enum::eInGameType::Stage, 1001},
        {"a stage mission waiting", {{0, 1001, 0, 0, 0}}, QX_Enum::eInGameType::Stage, 0},
        {"the sudden mission first", {{0, 1001, 1, 2, 0}, {3, 5001, 1, 1, 101}}, QX_Enum::eInGameType::Stage, 5001},
        {"outside Stage", {{0, 1001, 1, 2, 0}}, QX_Enum::eInGameType::MasterCup, 0},
    };
    auto& data = Skerry::QX_DataManager::Instance();
    for (const Case& c : cases) {
        data.missionData->ClearAllMissionDataInfo();
        for (const auto& [type, index, state, count, stage] : c.missions) {
            data.missionData->SetMissionDataInfo(*Wire(type, index, state, count), stage);
            // A stage of 0 in the case becomes 101, the stage given to the page below, so that the
            // mission belongs to the stage being fished.
            if (auto info = data.missionData->missionDataList.back()) info->stageIndex = stage ? stage : 101;
        }
        data.inGameType = c.type;
        auto* page = EnterFishing();
        ASSERT_NE(page, nullptr);
        page->tbStage = tb_Stage::Manager.GetItemByIndex(101);
        // Called directly once the missions, mode and stage row are in place, since the button is
        // worked out from all three.
        page->SetBtnStageMissionInfo();
        EXPECT_EQ(ShownIn(*page, "Button_stageMissionInfo"), c.shownIndex != 0) << c.what;
        const auto shown = page->StageMissionShown();
        EXPECT_EQ(shown ? shown->missionIndex : 0, c.shownIndex) << c.what;
        if (shown) {
            EXPECT_EQ(TextOf(*page, "Text_stageMissionProgress"),
                      "(" + std::to_string(shown->nowCount) + " / " + std::to_string(shown->target_count) + ")");
            EXPECT_EQ(TextOf(*page, "Text_stageMissionTitle"), "MissionTitle_" + std::to_string(c.shownIndex));
            page->OnBtnStageMissionInfo();
            pump->Frames(3);
            auto* popup = FlowNavigationHelper::GetPopupViewController<Popup_MissionStageInfo>(ePopupUi::Popup_MissionStageInfo);
            ASSERT_NE(popup, nullptr) << c.what;
            EXPECT_EQ(popup->nowMissionDataInfo, shown);
            // A mission in progress is closed by the back key, and closing redraws the button.
            EXPECT_TRUE(popup->IsCloseableAsBackKey());
            // The missions are removed while the popup is open. The button can then disappear only
            // if closing the popup makes the page look at the missions again.
            data.missionData->ClearAllMissionDataInfo();
            popup->OnBtnClose();
            pump->Frames(3);
            EXPECT_FALSE(ShownIn(*page, "Button_stageMissionInfo")) << c.what;
        }
        data.inGameType = QX_Enum::eInGameType::Stage;
    }
}

TEST_F(FightPanelsTest, TheMissionAndRadarButtonsBelongToStageFishingOnly) {
    for (const auto type : {QX_Enum::eInGameType::Stage, QX_Enum::eInGameType::MasterCup}) {
        // The mode is set before the page is entered, because nothing afterwards asks the page to
        // refresh these buttons.
        Skerry::QX_DataManager::Instance().inGameType = type;
        auto* page = EnterFishing();
        ASSERT_NE(page, nullptr);
        const bool stage = type == QX_Enum::eInGameType::Stage;
        EXPECT_EQ(ShownIn(*page, "Button_mission"), stage) << static_cast<int>(type);
        EXPECT_EQ(ShownIn(*page, "Button_radarSetting"), stage) << static_cast<int>(type);
        EXPECT_FALSE(ShownIn(*page, "Button_stageMissionInfo")) << "no mission to show";
        // Leaves the fishing scene and gives the change time to finish, so the next mode is tested
        // on a newly entered page.
        FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby);
        pump->Frames(30);
    }
}

TEST_F(FightPanelsTest, TheMenuAndMissionNewMarksFollowThePlayersState) {
    auto* page = Ready();
    ASSERT_NE(page, nullptr);
    auto player = Rivercast::GameIoc::PlayerViewModel();
    EXPECT_FALSE(page->newMarkMission->activeSelf());
    // The mission mark follows the count without any call to the page, whereas the menu mark below
    // is refreshed by calling SetNewMartMainMenu.
    player->SetMissionRewardCount(2);
    EXPECT_TRUE(page->newMarkMission->activeSelf());
    player->SetMissionRewardCount(0);
    EXPECT_FALSE(page->newMarkMission->activeSelf());

    struct Case {
        const char* what;
        int collectionRewards;
        bool tierLock;
        bool shown;
    };
    // Either reason alone lights the menu mark, and the first case shows it dark when neither
    // applies.
    for (const Case& c : {Case{"nothing waits", 0, false, false}, Case{"a collection reward", 1, false, true},
                          Case{"the tier lock", 0, true, true}}) {
        player->SetFishCollectionRewardCount(c.collectionRewards);
        player->SetStageTierLock(c.tierLock);
        page->SetNewMartMainMenu();
        EXPECT_EQ(page->newMarkMainMenu->activeSelf(), c.shown) << c.what;
    }
}

TEST_F(FightPanelsTest, StoppingAutoPlayClearsItAndHidesItsButton) {
    auto* page = Ready();
    ASSERT_NE(page, nullptr);
    auto& data = Skerry::QX_DataManager::Instance();
    data.isAutoPlay = true;
    auto* stop = engine::FindChild(page->gameObject(), "Button_StopAuto");
    ASSERT_NE(stop, nullptr);
    // Shown by hand first, so that finding it hidden afterwards is the handler's doing.
    stop->SetActive(true);
    page->OnBtnStopAuto();
    EXPECT_FALSE(data.isAutoPlay);
    EXPECT_FALSE(stop->activeSelf());
}

TEST_F(FightPanelsTest, AnEmptyDurabilityColourListShowsWhite) {
    auto* page = Ready();
    ASSERT_NE(page, nullptr);
    // With no colours configured the page must fall back to white instead of reading an entry from
    // the empty list.
    page->durabilityColor.clear();
    EXPECT_EQ(page->DurabilityColorText(0), "#FFFFFF");
}

} // namespace
} // namespace fishing_test
