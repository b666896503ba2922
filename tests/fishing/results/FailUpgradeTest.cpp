// The upgrade advice reached from the failure view: each way out closes the
// advice before it opens its page (inventory, partners, the shop's packages),
// the close button and the back key only close it. And the failure view's own
// partner comment: taken from the UI pool, the fight's speech gone first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "fishing/hud/RC_InGame_PartnerNotice.h"
#include "fishing/results/InGame_PopupFailUpgrade.h"
#include "framework/QX_DataManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "tests/fishing/results/FishingResultFixture.h"

namespace results_test {
namespace {

using Rivercast::ePageUi;
using Rivercast::ePopupUi;
using Rivercast::FlowNavigationHelper;
using Rivercast::InGame_PopupFailUpgrade;
using Rivercast::RC_InGame_FishingResult;

// Stands in for the pages the advice leads to: what each was opened with.
class PageStandIn : public Skerry::ViewController {
public:
    struct Opened {
        std::string page;
        int shopType;
        bool isPopup;
        bool adviceOpen; // the advice was still in the history when the page opened
    };
    inline static std::vector<Opened> opened;
    std::string name;
    void Show(const Skerry::ParametersReader& parameters) override {
        if (!IsVisible)
            opened.push_back({name, parameters.GetValueOrDefault<int>("shop_type", -1),
                              parameters.GetValueOrDefault<bool>("IsPopup", false),
                              FlowNavigationHelper::HasPopup(ePopupUi::InGame_PopupFailUpgrade)});
        ViewController::Show(parameters);
    }
};

class FailUpgradeTest : public FishingResultTest {
protected:
    void SetUp() override {
        FishingResultTest::SetUp();
        PageStandIn::opened.clear();
        AddPoolRow("InGame_PopupFailUpgrade", "Blueprints/0_Pool/Ui/Popup/");
        AddPoolRow("PartnerNotice", "Blueprints/0_Pool/Ui/Popup/");
        const std::string folder = "Blueprints/0_Pool/Ui/Test/";
        for (const char* name : {"Inventory_Ui", "Partner_Ui", "Shop_Ui"}) {
            AddPoolRow(name, folder);
            engine::Resources::RegisterTemplate(folder + name, [name = std::string(name)](engine::GameObject& root) {
                engine::ViewNode(name).Stretch().Add<PageStandIn>().BuildRoot(root);
                root.GetComponent<PageStandIn>()->name = name;
            });
        }
    }
    // A stage loss, waited for until its view is up.
    RC_InGame_FishingResult* Lose() {
        RC_InGame_FishingResult* panel = Enter();
        if (!panel) return nullptr;
        Answer("/fishing/fail", R"({"code":1000})");
        panel->SetResult(false);
        if (!PumpUntil([&] { return panel->popupFail && panel->popupFail->activeInHierarchy(); })) return nullptr;
        return panel;
    }
    static InGame_PopupFailUpgrade* Advice() {
        auto* popup = FlowNavigationHelper::GetPopupViewController<InGame_PopupFailUpgrade>(ePopupUi::InGame_PopupFailUpgrade);
        return popup && popup->IsVisible ? popup : nullptr;
    }
    static void Click(engine::GameObject& root, const char* name) {
        auto* button = engine::FindWidget<engine::Button>(root, name);
        ASSERT_NE(button, nullptr) << name;
        button->onClick.Invoke();
    }
};

struct WayCase {
    const char* button; // "" for the back key
    const char* page;   // "" when no page opens
    int shopType;
    bool isPopup;
};

TEST_F(FailUpgradeTest, EachWayClosesTheAdviceBeforeItsPageOpens) {
    const WayCase cases[] = {
        {"Button_Inventory", "Inventory_Ui", -1, false},
        {"Button_Partner", "Partner_Ui", -1, false},
        {"Button_Shop", "Shop_Ui", 1, true},
        {"Button_Close", "", -1, false},
        {"", "", -1, false},
    };
    RC_InGame_FishingResult* panel = Lose();
    ASSERT_NE(panel, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.button ? c.button : "back key");
        PageStandIn::opened.clear();
        Skerry::QX_DataManager::Instance().selectInventoryListType = 3;
        Click(panel->gameObject(), "Button_FailUpgrade");
        ASSERT_TRUE(PumpUntil([] { return Advice() != nullptr; }));
        EXPECT_EQ(Advice()->inGameUi.get(), page);
        if (*c.button) Click(Advice()->gameObject(), c.button);
        else FlowNavigationHelper::BackKey();
        pump->Frames(5);
        EXPECT_EQ(Advice(), nullptr);
        EXPECT_FALSE(FlowNavigationHelper::HasPopup(ePopupUi::InGame_PopupFailUpgrade));
        if (*c.page) {
            ASSERT_EQ(PageStandIn::opened.size(), 1u);
            const auto& opened = PageStandIn::opened.front();
            EXPECT_EQ(opened.page, c.page);
            EXPECT_EQ(opened.shopType, c.shopType);
            EXPECT_EQ(opened.isPopup, c.isPopup);
            EXPECT_FALSE(opened.adviceOpen);
            if (std::string(c.page) == "Inventory_Ui") {
                EXPECT_EQ(Skerry::QX_DataManager::Instance().selectInventoryListType, 0);
            }
            // Back on the fishing page, its failure view still up.
            auto* shown = FlowNavigationHelper::GetPageViewController<PageStandIn>(
                std::string(c.page) == "Inventory_Ui" ? ePageUi::Inventory_Ui
                : std::string(c.page) == "Shop_Ui"    ? ePageUi::Shop_Ui
                                                      : ePageUi::Partner_Ui);
            ASSERT_NE(shown, nullptr);
            FlowNavigationHelper::Pop(shown);
            pump->Frames(5);
        } else {
            EXPECT_TRUE(PageStandIn::opened.empty());
        }
        EXPECT_TRUE(panel->popupFail->activeInHierarchy());
        EXPECT_FALSE(page->isFromResult) << "no next cast";
    }
}

TEST_F(FailUpgradeTest, TheLossViewTakesThePartnersCommentFromThePoolAndTheNextCastReturnsIt) {
    RC_InGame_FishingResult* panel = Enter();
    ASSERT_NE(panel, nullptr);
    // The fight's own speech is still up when the fish gets away.
    page->SetPartnerNotice(nullptr, "Hold on!", 0, 0.0f);
    ASSERT_TRUE(page->inGamePartnerNotice);
    engine::GameObject* fightSpeech = page->inGamePartnerNotice.get();
    Answer("/fishing/fail", R"({"code":1000})");
    panel->SetResult(false);
    ASSERT_TRUE(PumpUntil([&] { return panel->popupFail && panel->popupFail->activeInHierarchy(); }));
    EXPECT_FALSE(page->inGamePartnerNotice);
    ASSERT_TRUE(panel->partnerNotice);
    engine::Transform* comment = panel->partnerNotice.get();
    EXPECT_TRUE(comment->gameObject().activeInHierarchy());
    EXPECT_EQ(comment->parent(), panel->partnerNoticeParent.get());
    auto* notice = comment->gameObject().GetComponent<Rivercast::RC_InGame_PartnerNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(notice->comment->text.find("InGame_PartnerNotice_Retry_"), std::string::npos);
    // It stays: duration 0.
    pump->Seconds(5.0);
    EXPECT_TRUE(comment->gameObject().activeInHierarchy());
    // The fight's speech went back to the pool, or is this very comment again.
    EXPECT_TRUE(fightSpeech == &comment->gameObject() || !fightSpeech->activeSelf());

    panel->OnBtnRestart();
    pump->Frames(3);
    EXPECT_FALSE(panel->partnerNotice);
    EXPECT_FALSE(comment->gameObject().activeSelf());
    EXPECT_TRUE(CastStartedAgain(true, false));
}

} // namespace
} // namespace results_test
