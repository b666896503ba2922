// What the fishing page sets up for the player at its start (the stage's name,
// the partner's level and name), and the page's ways out to the fish tank and
// the partner room, which come back to the in-game menu when they were taken
// from it.
#include "FishingFixture.h"

#include <string>
#include <vector>

#include "data/tables/tb_Partner.h"
#include "data/tables/tb_PartnerStatus.h"
#include "engine/LocalizationStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "fishing/hud/InGame_PopupMenu.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigation.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/ScreenTemplates.h"
#include "fishtank/FishTankViewModel.h"
#include "framework/screens/BasePopup.h"
#include "partners/PartnerViewModel.h"
#include "player/PlayerViewModel.h"
#include "protocol/records/Aquarium.h"
#include "player/PlayerData.h"
#include "testing/TableLines.h"

namespace fishing_test {
namespace {

using Rivercast::ePopupUi;
using Rivercast::FlowNavigationHelper;
using Skerry::QX_Enum;

constexpr int kSetUpStage = 101;
constexpr int kPartner = 70001;

std::shared_ptr<Rivercast::Service::Param::Partner> PartnerRecord(int level, const char* nickname) {
    auto p = std::make_shared<Rivercast::Service::Param::Partner>();
    p->idx = 1;
    p->partner_idx = kPartner;
    p->level = level;
    p->selected = true;
    if (nickname) p->name = std::string(nickname);
    return p;
}

class FightSetUpTest : public FishingTest {
protected:
    void SetUp() override {
        FishingTest::SetUp();
        engine::SceneManager::Register("FishTank", 7, [](engine::Scene) {});
        AddPoolRow("InGame_PopupMenu", Skerry::ScreenTemplates::kPopupFolder);
        testing::ReplaceTableRows("Partner", {testing::TableLine<tb_Partner>({{"Index", "70001"}})});
        std::vector<std::string> levels;
        for (const int level : {1, 3, 7, 12})
            levels.push_back(testing::TableLine<tb_PartnerStatus>({{"Index", std::to_string(level)},
                                                                  {"PartnerIdx", "70001"},
                                                                  {"PartnerLevel", std::to_string(level)}}));
        testing::ReplaceTableRows("PartnerStatus", levels);
        engine::LocalizationStore::SetTranslation("English", "tb_Stage/tb_Stage_name_101", "Misty Bay");
        engine::LocalizationStore::SetTranslation("English", "OnlyEn/OnlyEn_Lv_X", "Lv.{0}");
        engine::LocalizationStore::SetTranslation("English", "Partner/PartnerName_70001", "Nari");
        Skerry::QX_Localization::Instance().Init();
        auto& data = Skerry::QX_DataManager::Instance();
        data.isInGameStartSunglasses = false;
        data.inGameType = QX_Enum::eInGameType::Stage;
        data.playerData = std::make_shared<PlayerData>();
        data.playerData->tbStage = tb_Stage::Manager.GetItemByIndex(kSetUpStage);
    }
    void TearDown() override {
        Skerry::QX_DataManager::Instance().playerData.reset();
        FishingTest::TearDown();
    }

    static std::string TextOf(engine::GameObject& root, const char* name) {
        auto* text = engine::FindWidget<engine::Text>(root, name);
        return text ? text->text : std::string("<no ") + name + ">";
    }
    // A player's tap: once the blind of a change of scene has lifted.
    void Tap(engine::GameObject& root, const char* name) {
        UntilTheBlindLifts();
        auto* go = engine::FindChild(root, name);
        ASSERT_NE(go, nullptr) << name;
        const auto tapped = engine::EventSystem::TryTap(*go);
        ASSERT_TRUE(tapped) << name << " covered by " << tapped.coveredBy;
    }
    Rivercast::InGame_PopupMenu* OpenMenu(Rivercast::RC_InGame_Ui& page) {
        UntilTheBlindLifts();
        page.OnBtnMenu();
        pump->Frames(3);
        return FlowNavigationHelper::GetPopupViewController<Rivercast::InGame_PopupMenu>(ePopupUi::InGame_PopupMenu);
    }
};

TEST_F(FightSetUpTest, ThePageShowsTheStageNameAndTheSelectedPartnersLevelAndName) {
    struct Case {
        const char* what;
        int level;
        const char* nickname; // nullptr: never named by the player
        const char* levelLabel;
        const char* nameLabel;
    };
    const Case cases[] = {
        {"a named partner", 7, "Captain Fin", "Lv.7", "Captain Fin"},
        {"an unnamed partner", 12, nullptr, "Lv.12", "Nari"},
        {"a name cleared to nothing", 3, "", "Lv.3", "Nari"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rivercast::GameIoc::PartnerViewModel()->UpdatePartnerList({PartnerRecord(c.level, c.nickname)});
        auto* page = EnterFishing();
        ASSERT_NE(page, nullptr);
        auto* place = engine::FindChild(page->gameObject(), "uiPlaceInfo");
        auto* partner = engine::FindChild(page->gameObject(), "uiPartnerInfo");
        ASSERT_NE(place, nullptr);
        ASSERT_NE(partner, nullptr);
        EXPECT_EQ(TextOf(*place, "place_text"), "Misty Bay");
        EXPECT_EQ(TextOf(*partner, "level_label"), c.levelLabel);
        EXPECT_EQ(TextOf(*partner, "name_label"), c.nameLabel);
        EXPECT_FALSE(partner->activeSelf());
        FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby);
        pump->Frames(30);
    }
}

// The menu's fish tank button: the fish tank learns it came from the fishing
// scene, and a flag left from an earlier trip does not reopen the menu.
TEST_F(FightSetUpTest, TheMenusFishTankButtonOpensTheFishTankFromTheFishingScene) {
    Rivercast::GameIoc::PartnerViewModel()->UpdatePartnerList({PartnerRecord(1, nullptr)});
    auto* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    auto* menu = OpenMenu(*page);
    ASSERT_NE(menu, nullptr);
    auto& data = Skerry::QX_DataManager::Instance();
    data.isFromInGame = false;
    data.isFromInGamePopupMenu = true;
    Tap(menu->gameObject(), "Button_FishTank");
    pump->Until([] { return engine::SceneManager::GetActiveScene().name() == "FishTank"; });
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "FishTank");
    EXPECT_TRUE(data.isFromInGame);
    EXPECT_FALSE(data.isFromInGamePopupMenu);
}

// A stage cast with every tank slot taken: the warning's OK takes the player
// to the fish tank the way the menu's button does, so the tank knows it was
// opened from the fishing scene, and an old menu flag does not reopen the menu.
TEST_F(FightSetUpTest, TheFullTankWarningsOkOpensTheFishTankFromTheFishingScene) {
    Rivercast::GameIoc::PartnerViewModel()->UpdatePartnerList({PartnerRecord(1, nullptr)});
    std::vector<std::shared_ptr<Rivercast::Service::Param::Fish>> kept;
    for (int id = 1; id <= 4; ++id) {
        kept.push_back(std::make_shared<Rivercast::Service::Param::Fish>());
        kept.back()->idx = id;
        kept.back()->aquarium_idx = 1; // the fixture's tank of 4 slots
    }
    Rivercast::GameIoc::ViewModel().GetInstance<FishTankViewModel>()->UpdateHaveFishes(kept);
    auto* page = EnterFishing();
    ASSERT_NE(page, nullptr);
    page->tbStage = tb_Stage::Manager.GetItemByIndex(kSetUpStage);
    Rivercast::GameIoc::PlayerViewModel()->SetHook(5);
    auto& data = Skerry::QX_DataManager::Instance();
    data.isFromInGame = false;
    data.isFromInGamePopupMenu = true;
    Tap(page->gameObject(), "Button_Start");
    pump->Frames(3);
    auto* warning = FlowNavigationHelper::Navigator()->GetHistoryUiEntity<Skerry::Popup_2did>("Popup_2did");
    ASSERT_NE(warning, nullptr) << "the full tank's warning";
    ASSERT_TRUE(warning->textInfo);
    EXPECT_NE(warning->textInfo->text.find("InGame_Warning_FullFishTank"), std::string::npos) << warning->textInfo->text;
    EXPECT_EQ(page->nowStatus, Rivercast::eInGameStatus::Cast_ready) << "no cast without room for the fish";
    Tap(warning->gameObject(), "btnOk");
    pump->Until([] { return engine::SceneManager::GetActiveScene().name() == "FishTank"; });
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "FishTank");
    EXPECT_TRUE(data.isFromInGame);
    EXPECT_FALSE(data.isFromInGamePopupMenu);
}

// Going to the fish tank or the partner room from the menu keeps that in the
// flag, so the next cast ready opens the menu again; going there from
// elsewhere does not.
TEST_F(FightSetUpTest, TheFlagGivenOnTheWayOutDecidesWhetherTheMenuOpensAgain) {
    struct Case {
        const char* what;
        bool toFishTank;
        bool fromMenu;
    };
    const Case cases[] = {
        {"fish tank from the menu", true, true},
        {"fish tank from elsewhere", true, false},
        {"partner room from the menu", false, true},
        {"partner room from elsewhere", false, false},
    };
    Rivercast::GameIoc::PartnerViewModel()->UpdatePartnerList({PartnerRecord(1, nullptr)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& data = Skerry::QX_DataManager::Instance();
        data.isFromInGamePopupMenu = !c.fromMenu;
        data.isFromInGame = false;
        auto* page = EnterFishing();
        ASSERT_NE(page, nullptr);
        UntilTheBlindLifts();
        if (c.toFishTank)
            page->GoFishTank(c.fromMenu);
        else
            page->GoPartner(c.fromMenu);
        EXPECT_EQ(data.isFromInGamePopupMenu, c.fromMenu);
        EXPECT_EQ(data.isFromInGame, c.toFishTank);
        pump->Frames(30);
        // Back at the fishing page: its cast ready reads the flag.
        page = EnterFishing();
        ASSERT_NE(page, nullptr);
        UntilTheBlindLifts();
        pump->Frames(3);
        EXPECT_EQ(FlowNavigationHelper::HasPopup(ePopupUi::InGame_PopupMenu), c.fromMenu);
        EXPECT_FALSE(data.isFromInGamePopupMenu);
        FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby);
        pump->Frames(30);
    }
}

} // namespace
} // namespace fishing_test
