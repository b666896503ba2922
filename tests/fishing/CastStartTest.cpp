// The checks before a cast: hooks, equipment and, in Stage, a free tank slot.
#include "FishingFixture.h"

#include "engine/Log.h"
#include "fishing/hud/RC_InGameCast.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/BasePopup.h"
#include "items/ItemData.h"
#include "protocol/records/Aquarium.h"

namespace fishing_test {
namespace {

using Rivercast::eInGameStatus;
using Skerry::QX_Enum;

class CastStartTest : public FishingTest {};

TEST_F(CastStartTest, TheStartChecksInTheirOrder) {
    struct Case {
        const char* name;
        int hooks;
        bool equipmentChecked; // an item record with nothing equipped
        bool tankFull;
        QX_Enum::eInGameType type;
        const char* popupText; // none: the cast starts
    };
    const Case cases[] = {
        {"exact hooks", 1, false, false, QX_Enum::eInGameType::Stage, nullptr},
        {"one short", 0, false, false, QX_Enum::eInGameType::Stage, "Common_X_Lack_Question_Buy"},
        {"short before equipment", 0, true, true, QX_Enum::eInGameType::Stage, "Common_X_Lack_Question_Buy"},
        {"equipment", 1, true, true, QX_Enum::eInGameType::Stage, "InGame_Warning_CantUseItem"},
        {"full tank", 1, false, true, QX_Enum::eInGameType::Stage, "InGame_Warning_FullFishTank"},
        {"full tank outside Stage", 1, false, true, QX_Enum::eInGameType::Secret, nullptr},
    };
    tb_Stage::Manager.GetItemByIndex(101)->CostHook = 1;
    Skerry::QX_DataManager::Instance().isInGameStartSunglasses = false;
    for (const Case& c : cases) {
        auto& data = Skerry::QX_DataManager::Instance();
        data.inGameType = c.type;
        data.isAutoPlay = true;
        data.itemData = c.equipmentChecked ? std::make_shared<ItemData>() : nullptr;
        Rivercast::RC_InGame_Ui* page = EnterFishing();
        ASSERT_NE(page, nullptr) << c.name;
        page->tbStage = tb_Stage::Manager.GetItemByIndex(101);
        pump->Frames(3);
        Rivercast::GameIoc::PlayerViewModel()->SetHook(c.hooks);
        std::vector<std::shared_ptr<Rivercast::Service::Param::Fish>> kept;
        for (int id = 1; id <= (c.tankFull ? 4 : 3); ++id) {
            kept.push_back(std::make_shared<Rivercast::Service::Param::Fish>());
            kept.back()->idx = id;
            kept.back()->aquarium_idx = 1; // the fixture's tank of 4 slots
        }
        Rivercast::GameIoc::ViewModel().GetInstance<FishTankViewModel>()->UpdateHaveFishes(kept);
        page->OnBtnStartFishing();
        pump->Frames(3);
        auto* popup = Rivercast::FlowNavigationHelper::Navigator()->GetHistoryUiEntity<Skerry::Popup_2did>("Popup_2did");
        if (c.popupText == nullptr) {
            EXPECT_EQ(page->nowStatus, eInGameStatus::Cast_pinMove) << c.name;
            EXPECT_TRUE(page->castBar->gameObject().activeSelf()) << c.name;
            EXPECT_EQ(popup, nullptr) << c.name;
        } else {
            EXPECT_EQ(page->nowStatus, eInGameStatus::Cast_ready) << c.name;
            EXPECT_FALSE(data.isAutoPlay) << c.name;
            ASSERT_NE(popup, nullptr) << c.name;
            ASSERT_TRUE(popup->textInfo);
            EXPECT_NE(popup->textInfo->text.find(c.popupText), std::string::npos) << c.name << ": " << popup->textInfo->text;
            Rivercast::FlowNavigationHelper::Pop(popup);
        }
        Rivercast::FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby);
        pump->Frames(30);
    }
}

} // namespace
} // namespace fishing_test
