// A player short of hooks at the cast: the shortage popup's OK asks the game
// server for the shop's data and, once it has come, opens the currency
// shop's hook tab; a refused request leaves the fishing page as it was.
#include "FishingFixture.h"

#include <limits>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ViewNode.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/FlowNavigation.h"
#include "framework/screens/ViewController.h"
#include "player/PlayerData.h"
#include "shop/ShopViewModel.h"
#include "testing/FakeHttpServer.h"

namespace fishing_test {
namespace {

using Rivercast::eInGameStatus;
using Rivercast::ePageUi;
using Rivercast::FlowNavigationHelper;
using Skerry::QX_Enum;

// The shop page, standing in for the shop screens: it notes what it was opened with.
class ShopStandIn : public Skerry::ViewController {
public:
    struct Opened {
        int shopType, tabType;
        bool hasDidOk;
    };
    // Static because the pool's template builds the page and the test never creates it itself. It
    // outlives a test for the same reason, so SetUp empties it.
    inline static std::vector<Opened> opened;
    void Show(const Skerry::ParametersReader& parameters) override {
        // Looks at the state before the base Show runs, so showing a page that is already up is
        // not counted as a second opening. The -1 defaults tell a parameter that was left out from
        // one passed as 0.
        if (!IsVisible)
            opened.push_back({parameters.GetValueOrDefault<int>("shop_type", -1),
                              parameters.GetValueOrDefault<int>("tab_type", -1), parameters.ContainsKey("did_ok")});
        ViewController::Show(parameters);
    }
};

class HookShopTest : public FishingTest {
protected:
    void SetUp() override {
        FishingTest::SetUp();
        ShopStandIn::opened.clear();
        // The installer has to be in place before InstallViewModel runs it. PlayerViewModel is
        // needed to empty the hooks and ShopViewModel for the shop's data.
        Rivercast::GameIoc::SetViewModelInstaller([](engine::InstanceContainer& container) {
            container.Register<PlayerViewModel>();
            container.Register<InventoryViewModel>();
            container.Register<FishTankViewModel>();
            container.Register<PartnerViewModel>();
            container.Register<ShopViewModel>();
        });
        Rivercast::GameIoc::InstallViewModel();
        // Error codes the player would be shown are collected in errorPopups, which is how the
        // refusal test sees its 5001.
        ConnectTo(server, &errorPopups);
        const std::string folder = "Blueprints/0_Pool/Ui/Test/";
        // The pool row and the template must agree on folder and name, since the row is what leads
        // to the template.
        AddPoolRow("Shop_Ui", folder);
        engine::Resources::RegisterTemplate(folder + "Shop_Ui", [](engine::GameObject& root) {
            engine::ViewNode("Shop_Ui").Stretch().Add<ShopStandIn>().BuildRoot(root);
        });
        auto& data = Skerry::QX_DataManager::Instance();
        data.isInGameStartSunglasses = false;
        data.inGameType = QX_Enum::eInGameType::Stage;
        data.playerData = std::make_shared<PlayerData>();
        data.playerData->tbStage = tb_Stage::Manager.GetItemByIndex(101);
    }
    void TearDown() override {
        // Comes first, so that no answer still on its way arrives while the page and the data are
        // being taken down.
        engine::HttpClient::Instance().AbortAll();
        Skerry::QX_DataManager::Instance().playerData.reset();
        FishingTest::TearDown();
    }

    bool PumpUntil(const std::function<bool()>& done) {
        // The frame limit is the largest int, so it does not decide when to give up: an answer
        // from the server takes no fixed number of frames.
        return pump->UntilAnswered(done, std::numeric_limits<int>::max(), 10);
    }
    // A player's tap: once the blind of a change of scene has lifted.
    void Tap(engine::GameObject& root, const char* name) {
        UntilTheBlindLifts();
        auto* go = engine::FindChild(root, name);
        ASSERT_NE(go, nullptr) << name;
        const auto tapped = engine::EventSystem::TryTap(*go);
        // Fails when something lies over the button, as it would for a real finger. A failed
        // ASSERT leaves this helper but not the calling test, which carries on.
        ASSERT_TRUE(tapped) << name << " covered by " << tapped.coveredBy;
    }
    // Null when the popup is not in the navigator's history; the tests use this both to find it
    // and to prove it has closed.
    static Skerry::Popup_2did* ShortagePopup() {
        return FlowNavigationHelper::Navigator()->GetHistoryUiEntity<Skerry::Popup_2did>("Popup_2did");
    }
    // At the cast with no hook left, the start button tapped: the shortage popup is up.
    Rivercast::RC_InGame_Ui* ShortOfHooks() {
        auto* page = EnterFishing();
        if (!page) return nullptr;
        // After entering and before the tap, so the count is zero at the moment the start button
        // looks at it.
        Rivercast::GameIoc::PlayerViewModel()->SetHook(0);
        Tap(page->gameObject(), "Button_Start");
        pump->Frames(3);
        return page;
    }
    std::size_t ShopRequests() const {
        std::size_t n = 0;
        // Each comparison adds 1 or 0, so repeated requests show up in the count.
        for (const auto& request : server.requests()) n += request.path == "/shop/v2/info";
        return n;
    }

    testing::FakeHttpServer server{testing::FakeHttpServer::Scheme::Https};
    std::vector<int> errorPopups;
};

TEST_F(HookShopTest, TheShortagePopupsOkOpensTheHookTabOnceTheShopDataHasCome) {
    // Code 1000 with empty lists is enough here: the test is about the shop opening, not about its
    // goods.
    server.Route("POST", "/shop/v2/info",
                 testing::FakeResponse::Text(200, R"({"code":1000,"shop_idxes":[],"products":[]})"));
    auto* page = ShortOfHooks();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->nowStatus, eInGameStatus::Cast_ready);
    auto* popup = ShortagePopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ShopRequests(), 0u) << "nothing is asked before the player agrees";
    Tap(popup->gameObject(), "btnOk");
    // The opening is awaited rather than the request, since the page may come up only after the
    // answer has been handled.
    ASSERT_TRUE(PumpUntil([] { return !ShopStandIn::opened.empty(); }));
    EXPECT_EQ(ShopRequests(), 1u);
    ASSERT_EQ(ShopStandIn::opened.size(), 1u);
    EXPECT_EQ(ShopStandIn::opened[0].shopType, 2) << "the currency shop";
    EXPECT_EQ(ShopStandIn::opened[0].tabType, 5) << "its hook tab";
    EXPECT_TRUE(ShopStandIn::opened[0].hasDidOk);
    auto* shop = FlowNavigationHelper::GetPageViewController<ShopStandIn>(ePageUi::Shop_Ui);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->gameObject().activeInHierarchy());
    EXPECT_EQ(ShortagePopup(), nullptr) << "the popup closed on OK";
    EXPECT_EQ(page->nowStatus, eInGameStatus::Cast_ready) << "no cast was started";
    EXPECT_TRUE(errorPopups.empty());
}

TEST_F(HookShopTest, ARefusedShopRequestOpensNoShopAndLeavesTheCast) {
    // The HTTP status is still 200; the refusal is carried by the code in the body.
    server.Route("POST", "/shop/v2/info", testing::FakeResponse::Text(200, R"({"code":5001})"));
    auto* page = ShortOfHooks();
    ASSERT_NE(page, nullptr);
    auto* popup = ShortagePopup();
    ASSERT_NE(popup, nullptr);
    Tap(popup->gameObject(), "btnOk");
    ASSERT_TRUE(PumpUntil([&] { return !errorPopups.empty(); }));
    // With the error shown and no request left in flight, five more frames give a shop that opens
    // late the chance to appear before the checks say there is none.
    ASSERT_TRUE(PumpUntil([] { return engine::HttpClient::Instance().inFlight() == 0; }));
    pump->Frames(5);
    EXPECT_EQ(ShopRequests(), 1u);
    // Compares the whole list, so a second popup for the same refusal would fail as well.
    EXPECT_EQ(errorPopups, std::vector<int>{5001});
    EXPECT_TRUE(ShopStandIn::opened.empty());
    EXPECT_FALSE(FlowNavigationHelper::HasPage(ePageUi::Shop_Ui));
    EXPECT_EQ(page->nowStatus, eInGameStatus::Cast_ready);
    EXPECT_TRUE(engine::FindChild(page->gameObject(), "Button_Start")->activeInHierarchy());
}

} // namespace
} // namespace fishing_test
