// The pictures items are drawn on, in the whole client on the virtual clock
// against the loopback game server: the rarity's background, frame and
// grade on the inventory's slots and cells and in the item detail popup,
// and the sparkle over the equipment while the page is shown.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "engine/ui/ConsoleFront.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "items/screens/Inventory_Ui.h"
#include "items/screens/ItemEffectViewController.h"
#include "lobby/LobbyViewController.h"
#include "tests/app/ScenarioClient.h"
#include "tests/app/LobbyRecords.h"

namespace {

using Rivercast::FlowNavigationHelper;
using Rivercast::ePageUi;

using app_test::Item;

// The default rod to line equipped (rarity 0), the Storm Rod (rarity 2) and
// three River Stones (rarity 0) in the bag; the bag's guide already seen.
std::string PicturesLobbyAnswer() {
    const std::string items = Item(1, 1, 1001, true, 100) + "," + Item(2, 2, 2001, true, 100) + "," +
                              Item(3, 3, 3001, true, 100) + "," + Item(4, 4, 4001, true, 100) + "," +
                              Item(5, 1, 1003, false, 150) + "," + Item(6, 9, 9001, false, 0, 3);
    return std::string(R"({"code":1000,"bag_filled":0,"player":{"level":3,"exp":0,"grade":1,"grade_exp":0,)"
                       R"("bag_size":30,"bag_count":0,"friend_count":0,"coin":1500,"pearl":60,"coral":30,"hook":18,)"
                       R"("tier":1,"hook_charged_time":"","hook_charge_remain":240,"nickname":"Fisher","name_check":true},)"
                       R"("items":[)") +
           items +
           R"(],"fishes":[],"gifts":[],"fishlog":[],"aquariums":[],"missions":[],"tutorial":{"current_step":5},)"
           R"("contentstutorial":[{"contents_type":1,"contents_state":true}],"active_ds_prdcts":[],)"
           R"("active_lvlup_prdcts":[],"last_daily_ad_reward1":null,"last_daily_ad_reward2":null,)"
           R"("server_time":"2026-12-28 09:00:00"})";
}

class ItemPicturesTest : public app_test::ScenarioClientTest {
protected:
    ItemPicturesTest() : ScenarioClientTest(testing::BundledNewPlayerScenario(app_test::SourceRoot()), "rc-item-pictures") {}

    void EnterInventory() {
        server.Route("POST", "/lobby", testing::FakeResponse::Text(200, PicturesLobbyAnswer()));
        EnterLobby();
        // The rarity pictures the content would bring.
        for (int rarity = 0; rarity <= 2; ++rarity)
            for (const char* kind : {"bg", "frame", "grade"}) {
                const std::string name = std::string(kind) + "_" + std::to_string(rarity);
                engine::Resources::RegisterImage(std::string("Icon/itemRarity/") + kind + "/" + name,
                                                 engine::Texture2D{name, 1, 1, {0, 0, 0, 255}});
            }
        auto* lobby = FlowNavigationHelper::GetPageViewController<LobbyViewController>(ePageUi::Lobby_Ui);
        ASSERT_NE(lobby, nullptr);
        Tap(&lobby->_tackleButton->gameObject());
        ASSERT_EQ(TopName(), "Inventory_Ui");
    }
    void Tap(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(engine::EventSystem::TryTap(*go)); })) << go->name();
        Settle(1.0, 3);
    }
    static engine::GameObject* Screen(const std::string& name) {
        for (const auto& entry : engine::ScreenStack::OpenScreens())
            if (entry.name == name) return entry.root.get();
        return nullptr;
    }
    // The texture a picture under `root` shows ("" for none).
    static std::string Picture(engine::GameObject* root, const std::string& name) {
        auto* picture = root ? engine::FindWidget<engine::RawImage>(*root, name) : nullptr;
        if (!picture) return "(no such picture)";
        return picture->texture ? picture->texture->name : "";
    }
    // The shown cell whose name text reads `itemName`.
    static engine::GameObject* CellOf(const std::string& itemName, const char* nameText = "textName") {
        auto* page = Screen("Inventory_Ui");
        auto* content = page ? engine::FindChild(*page, "content") : nullptr;
        if (!content) return nullptr;
        for (int i = 0; i < content->transform().childCount(); ++i) {
            auto& cell = content->transform().GetChild(i).gameObject();
            auto* name = engine::FindWidget<engine::Text>(cell, nameText);
            if (cell.activeSelf() && name && name->gameObject().activeInHierarchy() && name->text == itemName) return &cell;
        }
        return nullptr;
    }
};

TEST_F(ItemPicturesTest, SlotsCellsAndTheDetailShowTheirItemsRarityPictures) {
    EnterInventory();
    auto* page = Screen("Inventory_Ui");
    // The equipped Willow Rod's slot, on rarity 0.
    EXPECT_EQ(Picture(page, "IconBg_1"), "bg_0");
    EXPECT_EQ(Picture(page, "IconFrame_1"), "frame_0");
    // The Storm Rod's cell, on rarity 2.
    auto* storm = CellOf("Storm Rod");
    ASSERT_NE(storm, nullptr);
    EXPECT_EQ(Picture(storm, "iconBg"), "bg_2");
    EXPECT_EQ(Picture(storm, "iconGrade"), "grade_2");
    std::ostringstream ignored;
    engine::ConsoleFront front(ignored);
    const std::string screen = front.Render();
    EXPECT_NE(screen.find("picture bg_2"), std::string::npos) << screen;

    // Its detail, on the same rarity.
    Tap(storm);
    ASSERT_EQ(TopName(), "Popup_CommonItemInfo");
    auto* detail = Screen("Popup_CommonItemInfo");
    EXPECT_EQ(Picture(detail, "IconBg"), "bg_2");
    EXPECT_EQ(Picture(detail, "IconFrame"), "frame_2");
    EXPECT_EQ(Picture(detail, "Item_Grade"), "grade_2");
    ClosePopups({"Popup_CommonItemInfo"});

    // The River Stones' stack cell among the other items.
    Tap(engine::FindChild(*page, "Button_Tab_off_5"));
    auto* stones = CellOf("River Stone", "textNameMaterial");
    ASSERT_NE(stones, nullptr);
    EXPECT_EQ(Picture(stones, "iconBgMaterial"), "bg_0");
    EXPECT_EQ(Picture(stones, "iconGradeMaterial"), "grade_0");
}

TEST_F(ItemPicturesTest, TheSparkleOverTheEquipmentPlaysAfterPausesOfFiveToFourteenSecondsWhileThePageIsShown) {
    EnterInventory();
    auto* effectObject = engine::FindChild(*Screen("Inventory_Ui"), "itemEffect");
    ASSERT_NE(effectObject, nullptr);
    auto* effect = effectObject->GetComponent<ItemEffectViewController>();
    ASSERT_NE(effect, nullptr);
    ASSERT_EQ(effect->_particleSys.size(), 2u);
    for (const auto& particles : effect->_particleSys) EXPECT_FLOAT_EQ(particles->main.startSize, 0.35f);

    // Every play starts both systems at once; between two plays lies a
    // pause of whole seconds, 5 to 14 (a frame's rounding either way).
    std::vector<double> plays;
    bool wasPlaying = effect->_particleSys[0]->isPlaying();
    const double end = pump->clock().Now() + 90;
    while (pump->clock().Now() < end) {
        pump->Frames(1);
        const bool playing = effect->_particleSys[0]->isPlaying();
        if (playing && !wasPlaying) {
            plays.push_back(pump->clock().Now());
            EXPECT_TRUE(effect->_particleSys[1]->isPlaying());
        }
        wasPlaying = playing;
    }
    ASSERT_GE(plays.size(), 5u);
    for (std::size_t i = 1; i < plays.size(); ++i) {
        EXPECT_GE(plays[i] - plays[i - 1], 5.0 - 0.05) << i;
        EXPECT_LE(plays[i] - plays[i - 1], 14.0 + 0.05) << i;
    }

    // Closed, the page's sparkle stops and stays still.
    auto* view = Screen("Inventory_Ui")->GetComponent<Skerry::ViewController>();
    FlowNavigationHelper::Pop(view);
    Settle(1.0, 3);
    ASSERT_EQ(Screen("Inventory_Ui"), nullptr);
    EXPECT_FALSE(effect->coRandomEffectDelay.IsRunning());
    pump->Seconds(30);
    for (const auto& particles : effect->_particleSys) EXPECT_FALSE(particles->isPlaying());
}

} // namespace
