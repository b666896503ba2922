// The three screens that need server data open through the navigation facade
// only after their view model's call has stored the answer; a fetch that
// fails keeps its screen shut for good. Against the loopback server, with the
// application's view models and the real overlay.
#include "tests/protocol/PipelineFixture.h"

#include "app/DataRequests.h"
#include "app/GameViewModels.h"
#include "engine/LocalizationStore.h"
#include "engine/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/PopupViewController.h"
#include "framework/screens/ScreenHooks.h"
#include "framework/screens/ScreenTemplates.h"

namespace pipeline_test {
namespace {

using Rivercast::ePopupUi;
using Rivercast::FlowNavigationHelper;
using testing::FakeResponse;

// The tests share one path. SetUp installs the screens, pool rows, texts and view models, the test
// sets a server route and then pushes a popup, and pumping lets the answer come in. The route has
// to stand before the push, because the push is what sends the request.
class DataRequestTest : public PipelineTest {
protected:
    void SetUp() override {
        PipelineTest::SetUp();
        NetworkService::SetScreens({}); // the overlay's indicator and popup
        Skerry::ScreenHooks::Install();
        Skerry::ScreenTemplates::RegisterFrameworkScreens();
        // tb_Pool::Manager outlives a single test, so its rows are cleared here and again in
        // TearDown. Otherwise rows would pile up from one test to the next.
        tb_Pool::Manager.Clear();
        AddPoolRow("Popup", "Blueprints/0_Pool/Ui/Popup/");
        // These names match the ePopupUi values the tests push.
        for (const char* screen : {"Popup_GradeShop", "Popup_PartnerFishing"}) AddScreen(screen);
        engine::LocalizationStore::SetCurrentLanguage("English");
        // The last part of the key picks the text. The rows below expect the text of key 1143 for
        // an answer with that code, and the text of key 0 for an answer that can't be used.
        engine::LocalizationStore::SetTranslation("English", "ProtocolResult/ProtocolResult_0", "Try again");
        engine::LocalizationStore::SetTranslation("English", "ProtocolResult/ProtocolResult_1143", "Too many fishings");
        rivercast_app::InstallGameViewModels();
        Rivercast::GameIoc::InstallViewModel();
        rivercast_app::InstallDataRequests();
    }
    void TearDown() override {
        tb_Pool::Manager.Clear();
        PipelineTest::TearDown();
    }

    // The increment comes first, so row numbers start at 1 and no two rows of a test share one.
    // Add rows through this method to keep it so.
    void AddPoolRow(const std::string& name, const std::string& folder) { AddUiPoolRow(++rowCount, name, folder); }
    // A plain popup view of that name.
    void AddScreen(const std::string& name) {
        const std::string folder = "Blueprints/0_Pool/Ui/Test/";
        AddPoolRow(name, folder);
        // The name is captured by value: the builder is kept and runs when the popup is created,
        // after the string this method was given has gone.
        engine::Resources::RegisterTemplate(folder + name, [name](engine::GameObject& root) {
            engine::ViewNode node(name);
            node.Add<Rivercast::PopupViewController>();
            node.BuildRoot(root);
        });
    }
    // Gives null both when the history has no message popup and when it has one that is hidden.
    // The tests can therefore use it to wait for the popup and to check that it has closed.
    Skerry::BasePopup* MessagePopup() {
        auto* popup = FlowNavigationHelper::Navigator()->GetHistoryUiEntity<Skerry::BasePopup>("Popup");
        return popup && popup->IsVisible ? popup : nullptr;
    }
    int rowCount = 0;
};

TEST_F(DataRequestTest, TheGradeShopOpensOnceItsListIsStored) {
    server.Route("POST", "/shop/readGradeItem",
                 FakeResponse::Text(200, R"({"code":1000,"user_grade_item_list":[{"gs_purchase_key":11,"grade_shop_idx":3},)"
                                         R"({"gs_purchase_key":12,"grade_shop_idx":4,"is_soldout":true}],)"
                                         R"("reset_count":1,"time":"2026-12-27 20:00:00"})"));
    auto viewModel = Rivercast::GameIoc::ViewModel().GetInstance<GradeShopViewModel>();
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_GradeShop);
    // Checked straight after the push with no pumping between, so a popup that opens without
    // waiting for the data fails here.
    EXPECT_FALSE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_GradeShop)) << "not before the answer";
    std::size_t storedWhenOpened = 0;
    ASSERT_TRUE(PumpUntil([&] {
        if (!FlowNavigationHelper::HasPopup(ePopupUi::Popup_GradeShop)) return false;
        // The count is taken in the same poll that first sees the popup. Reading it after the wait
        // would also pass if the list were stored only after the popup had opened.
        storedWhenOpened = viewModel->GradeItems().size();
        return true;
    }));
    EXPECT_EQ(storedWhenOpened, 2u);
    EXPECT_EQ(viewModel->GradeItems()[1]->gs_purchase_key, 12);
    // One request in all: opening the popup must not fetch the list a second time.
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(MessagePopup(), nullptr);
}

struct FailedFetch {
    const char* name;
    FakeResponse answer;
    int popupAnswer; // 0 OK, 1 back key
    const char* popupText;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailedFetch. Without it a failing row would be printed as raw bytes.
void PrintTo(const FailedFetch& row, std::ostream* os) { *os << row.name; }

class FailedDataRequest : public DataRequestTest, public ::testing::WithParamInterface<FailedFetch> {};

TEST_P(FailedDataRequest, KeepsThePartnerFishingPopupShut) {
    const FailedFetch& row = GetParam();
    server.Route("POST", "/partner/readfishing", row.answer);
    FlowNavigationHelper::PushPopup(ePopupUi::Popup_PartnerFishing);
    ASSERT_TRUE(PumpUntil([&] { return MessagePopup() != nullptr; }));
    EXPECT_EQ(MessagePopup()->textInfo->text, row.popupText);
    // The two ways to leave the message popup take different paths, OK through the popup itself
    // and the back key through the navigation helper. The checks below hold for both.
    if (row.popupAnswer == 0) MessagePopup()->BtnOk();
    else FlowNavigationHelper::BackKey();
    // A popup that must not open gives nothing to wait for, so the test pumps on for a while to
    // give a late opening its chance before it checks.
    Settle(60);
    EXPECT_EQ(MessagePopup(), nullptr);
    EXPECT_FALSE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_PartnerFishing));
    // Zero means that the message popup has left the history too, not just that the fishing popup
    // never entered it.
    EXPECT_EQ(FlowNavigationHelper::GetHistoryCount(), 0);
    // Still one request, so neither way of closing the message sends the fetch again.
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_TRUE(Rivercast::GameIoc::ViewModel().GetInstance<PartnerFishingViewModel>()->GetFightingList(-1).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FailedDataRequest,
    ::testing::Values(
        // The pipeline's default popup shows the code; the fetch stays pending.
        FailedFetch{"FailingCode", FakeResponse::Text(200, R"({"code":1143})"), 0, "Too many fishings"},
        // No usable answer: the back key on the invalid-answer popup ends the
        // call without an answer, which rejects the fetch.
        FailedFetch{"InvalidAnswerGivenUp", FakeResponse::Text(502, "bad gateway"), 1, "Try again"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pipeline_test
