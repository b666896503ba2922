// The result panel against the loopback game server on the virtual clock:
// the landing report and its page (marks 0.3 s apart), the sale and the
// keep with their result popup and the next cast, the loss with its retry
// price, the retry after a watched ad and the give-up, the master cup, auto
// play, and the answers that go wrong.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/ScreenCapture.h"
#include "engine/Time.h"
#include "engine/services/HeadlessDeviceServices.h"
#include "engine/ui/EventSystem.h"
#include "framework/PngCodec.h"
#include "framework/QX_App.h"
#include "framework/QX_Define.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_UiManager.h"
#include "engine/Transform.h"
#include "engine/services/HeadlessRewardedVideoAd.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Text.h"
#include "fishing/hud/RC_InGame_MasterCupInfo.h"
#include "fishing/results/InGame_Result_Mark.h"
#include "fishing/results/Popup_LandingFishHandleResult.h"
#include "fishing/results/Popup_LandingReward.h"
#include "fishing/results/Popup_LevelUp.h"
#include "fishing/results/Popup_PartnerLevelUp.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "fishtank/FishTankViewModel.h"
#include "data/tables/tb_Item.h"
#include "data/tables/tb_PartnerItem.h"
#include "testing/TableLines.h"
#include "fishing/results/RC_InGame_FishingResult_Record.h"
#include "missions/tutorial/TutorialManager.h"
#include "platform/JX_AdsManager.h"
#include "tests/fishing/results/FishingResultFixture.h"

namespace results_test {
namespace {

using Rivercast::ePopupUi;
using Rivercast::Popup_LandingFishHandleResult;
using Rivercast::RC_InGame_FishingResult;

// The default answer to a landing. Its two flags give the marks "new" and "new r.", 900 is the
// sell price on the page, 25 and 40 are the partner and gift values, and the friend length of 0
// stands for no record. It holds no drops and no player level, so no reward or level-up popup
// comes between the page and the choice that a test makes next.
constexpr const char* kLanded =
    R"({"code":1000,"player_biting_is_new":true,"player_biting_is_best":true,"partner_exp":25,)"
    R"("after_landing":{"coin":900,"max_growth_coin":2000,"present_partner_exp":40},)"
    R"("world_record":{"nickname":"Ana","lang":"KR","fish_length":5000,"pf_img":""},)"
    R"("friend_record":{"fish_length":0},"player_max_length":4800})";

std::string Label(RC_InGame_FishingResult& panel, const std::string& name) {
    auto* text = engine::FindWidget<engine::Text>(panel.gameObject(), name);
    return text ? text->text : "<none>";
}
// An empty reference counts as not shown. The check is on the hierarchy, not on the object's own
// flag, so a popup whose own flag is on still counts as hidden while its panel is closed.
bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
// A tap on the panel's button, as the player's finger gives it (once the
// blind of the change of scene has lifted: UntilTheBlindLifts).
void TapButton(RC_InGame_FishingResult& panel, const char* name) {
    // A failed ASSERT here leaves this helper and not the test, so the caller carries on without a
    // tap and fails at its next wait. Other tests call the panel's handlers directly, which skips
    // the event system and so needs no wait for the blind.
    auto* button = engine::FindWidget<engine::Button>(panel.gameObject(), name);
    ASSERT_NE(button, nullptr) << name;
    // TryTap reports what lies over the button, so a failure names the covering object instead of
    // just saying that the tap had no effect.
    const auto tapped = engine::EventSystem::TryTap(button->gameObject());
    EXPECT_TRUE(tapped) << name << " is covered by " << tapped.coveredBy;
}

// Adds the two steps that most flows share: landing a fish up to the open page, and fetching the
// popup that follows a sale or a keep.
class FishingResultFlowTest : public FishingResultTest {
protected:
    // Lands the fish and waits until the page is open.
    RC_InGame_FishingResult* Land(const std::string& answer = kLanded) {
        // Returns null when the page cannot be entered or the success popup does not open in time,
        // so callers must check the result before using it. A test that has to change the fish or
        // the page between entering and reporting calls Enter itself and repeats the remaining
        // steps.
        RC_InGame_FishingResult* panel = Enter();
        if (!panel) return nullptr;
        // The route has to stand before SetResult, which sends the report.
        Answer("/fishing/succ", answer);
        panel->SetResult(true);
        if (!PumpUntil([&] { return Shown(panel->popupSuccess); })) return nullptr;
        return panel;
    }
    // Gives null while the popup is not open, so it serves both as the condition of a wait and as
    // the way to reach the popup afterwards.
    Popup_LandingFishHandleResult* HandleResult() {
        return Popup<Popup_LandingFishHandleResult>(ePopupUi::Popup_LandingFishHandleResult);
    }
};

// Runs the steps of Land by hand, because the fish needs two more flags before the report and
// because the time of each mark must be sampled frame by frame from the very start.
TEST_F(FishingResultFlowTest, ALandingIsReportedAndThePageShowsTheCatchWithItsMarksApart) {
    RC_InGame_FishingResult* panel = Enter();
    ASSERT_NE(panel, nullptr);
    // The fish data shares this row, so setting the flags after Enter still reaches the panel.
    // With the answer's two flags they make four marks.
    fishRow->Boss = 1;
    fishRow->Predator = 1;
    Answer("/fishing/succ", kLanded);
    panel->SetResult(true);
    EXPECT_FALSE(panel->gameObject().activeSelf()); // closed while the report runs

    // Each mark's first frame, on the virtual clock.
    std::vector<double> seen;
    // A negative value means that the page has not opened yet; the virtual clock does not give
    // one, so the first opening frame is stored once and later frames leave it alone.
    double opened = -1.0;
    ASSERT_TRUE(PumpUntil([&] {
        if (opened < 0 && Shown(panel->popupSuccess)) opened = engine::Time::time();
        while (seen.size() < 4 && panel->markTrans[seen.size()]) seen.push_back(engine::Time::time());
        // The size check comes first and keeps the index inside the four marks. The loop takes
        // every mark present in this frame, so marks that came together would get the same time
        // and fail the spacing check below.
        return seen.size() == 4;
    }));
    const auto body = LastBody("/fishing/succ");
    // The fixture's damage of 1234.9 is reported as a whole number with the fraction cut off:
    // 1234, not 1235.
    EXPECT_EQ(body["fish_deal"], 1234);
    ASSERT_EQ(seen.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // The marks are due at 0, 0.3, 0.6 and 0.9 s after the opening. The tolerance of 0.05 s
        // leaves room for the length of a frame but is far below one gap.
        EXPECT_NEAR(seen[i] - opened, 0.3 * static_cast<double>(i), 0.05) << i;
        auto* mark = panel->markTrans[i].get();
        // Each mark sits 50 units below the one before: 0, -50, -100, -150. The order is fixed as
        // well, as the texts checked next show.
        EXPECT_FLOAT_EQ(mark->localPosition().y, -50.0f * static_cast<float>(i)) << i;
        EXPECT_EQ(mark->gameObject().GetComponent<Rivercast::InGame_Result_Mark>()->info->text,
                  (std::vector<std::string>{"new", "new r.", "boss", "predt"})[i]);
    }
    // The experience comes from the fixture's fish (30), while the next three values come from the
    // server's answer.
    EXPECT_EQ(Label(*panel, "Text_ResultValueXp"), "30");
    EXPECT_EQ(Label(*panel, "Text_ResultValuePartner"), "25");
    EXPECT_EQ(Label(*panel, "Text_ResultValueSellPrice"), "900");
    EXPECT_EQ(Label(*panel, "Text_ResultValueGift"), "40");
    EXPECT_EQ(panel->worldRecordInfo->playerName->text, "Ana");
    EXPECT_EQ(panel->friendRecordInfo->playerName->text, "-"); // length 0 is no record
    EXPECT_FALSE(IsOpen(ePopupUi::Popup_LandingReward_Effect)); // nothing dropped
    EXPECT_TRUE(errorPopups.empty());
}

// Follows a sale to its end: request, result popup, OK, next cast. The cast must not start while
// the popup is still open, which is why it is checked on both sides of BtnOk.
TEST_F(FishingResultFlowTest, ASaleShowsItsPriceAndClosingThePopupStartsTheNextCast) {
    RC_InGame_FishingResult* panel = Land();
    ASSERT_NE(panel, nullptr);
    Answer("/fishing/sell", R"({"code":1000})");
    panel->OnBtnSellFish();
    ASSERT_TRUE(PumpUntil([&] { return HandleResult() != nullptr; }));
    Popup_LandingFishHandleResult* popup = HandleResult();
    EXPECT_TRUE(popup->price->gameObject().activeSelf());
    // The popup shows the fish's own coin value from the fixture, 1250, with a thousands
    // separator. The 900 that the page shows as its sell price comes from the answer, so the two
    // numbers differ on purpose in this data.
    EXPECT_EQ(popup->price->text, "1,250");
    EXPECT_FALSE(popup->partnerInfoObj->activeSelf());
    EXPECT_FALSE(CastStartedAgain(false, false));
    popup->BtnOk();
    pump->Frames(3);
    EXPECT_TRUE(CastStartedAgain(false, false));
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_FALSE(IsOpen(ePopupUi::Popup_LandingFishHandleResult));
    // An empty reference is what the panel must hold once its marks are given back; a kept one
    // would point at an object that the pool may hand out again.
    for (const auto& mark : panel->markTrans) EXPECT_FALSE(mark); // the marks went back to the pool
}

// The share button: the fishing result's brand image is laid over the
// screen for the capture, the capture (the screen's size, 24-bit RGB, every
// pixel the clear colour) replaces the earlier shared image, and the device's
// share sheet opens with it, the application's name and the store page. A
// second tap while the share is under way shares nothing more.
TEST_F(FishingResultFlowTest, TheShareButtonCapturesTheScreenAndOpensTheShareSheet) {
    // The process id keeps test processes that run side by side out of each other's folders, and
    // the removal clears what an earlier run with the same id may have left.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("rc-share-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    engine::Device::SetTemporaryCachePath(folder.string());
    // A small screen keeps the check of every pixel short, and its unequal sides would reveal a
    // swapped width and height.
    engine::Device::SetScreen(96, 54, 320);
    const auto device = std::make_shared<engine::HeadlessDeviceServices>();
    engine::PlatformServices::SetDeviceServices(device);
    // The store page is a global that outlives the test, so its value is kept here and put back at
    // the end.
    const std::string storePage = Skerry::QX_Define::ANDROID_REVIEW;
    Skerry::QX_Define::ANDROID_REVIEW = "https://store.example/rivercast";
    const auto file = folder / Skerry::QX_App::kSharedImageName;
    std::filesystem::create_directories(folder);
    // The stream is a temporary, closed at the end of this statement, so the old content is on
    // disk before the capture has to replace it.
    std::ofstream(file, std::ios::binary) << "an earlier share";

    RC_InGame_FishingResult* panel = Land();
    ASSERT_NE(panel, nullptr);
    auto* share = engine::FindWidget<engine::Button>(panel->gameObject(), "Button_Share");
    ASSERT_NE(share, nullptr);
    // The first image is the one laid over a fishing result. The second must stay hidden, which is
    // checked after the tap.
    const auto& brand = Skerry::QX_UiManager::Instance()->imageBI;
    ASSERT_GE(brand.size(), 2u);
    ASSERT_FALSE(brand[0]->gameObject().activeSelf());
    ASSERT_TRUE(engine::EventSystem::Tap(share->gameObject()));
    EXPECT_TRUE(brand[0]->gameObject().activeSelf()) << "the brand image is over the screen for the capture";
    EXPECT_FALSE(brand[1]->gameObject().activeSelf());
    // No frame runs between the two taps, so the second one meets a share that is still under way.
    ASSERT_TRUE(engine::EventSystem::Tap(share->gameObject()));
    // One frame is enough for the capture, after which the brand image must be gone again. The
    // frames that follow give the share sheet time to open.
    pump->Frame();
    EXPECT_FALSE(brand[0]->gameObject().activeSelf());
    pump->Frames(3);

    ASSERT_EQ(device->shares().size(), 1u) << "one share for the two taps";
    const engine::ShareRequest& request = device->shares()[0];
    EXPECT_EQ(request.imagePath, file.string());
    const std::string name = Skerry::QX_Localization::Instance().GetText("Title_AppName", Skerry::eTextCategory::Title);
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(request.subject, name);
    EXPECT_EQ(request.text, "https://store.example/rivercast");

    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Guards the access to byte 25 in the next line and stops the test if the old text, which is
    // shorter than this, is still in the file.
    ASSERT_GT(bytes.size(), 26u);
    // A PNG starts with 8 signature bytes, then 4 for the chunk length, 4 for its type, 4 each for
    // width and height and 1 for the bit depth. That makes 25, so the byte at offset 25 is the
    // colour type, and 2 means RGB without alpha.
    EXPECT_EQ(bytes[25], 2) << "24-bit RGB";
    const auto picture = PngCodec::Decode(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 96);
    EXPECT_EQ(picture->height, 54);
    const engine::Color clear = engine::ScreenCapture::ClearColor();
    // Turns a colour channel from 0..1 into a byte by rounding, so 0.5 gives 127.5 and then 128.
    // Clamping first keeps values outside the range from wrapping in the cast.
    const auto byte = [](float c) { return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    // The decoder hands out four bytes per pixel even for an RGB file, so the step is 4 and the
    // alpha must read 255. ASSERT stops at the first wrong pixel instead of printing thousands of
    // them.
    for (std::size_t i = 0; i < picture->rgba.size(); i += 4) {
        ASSERT_EQ(picture->rgba[i], byte(clear.r)) << i;
        ASSERT_EQ(picture->rgba[i + 1], byte(clear.g)) << i;
        ASSERT_EQ(picture->rgba[i + 2], byte(clear.b)) << i;
        ASSERT_EQ(picture->rgba[i + 3], 255) << i;
    }
    // A leftover ".part" file would mean that the image was not moved into place when its writing
    // was done.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
    std::filesystem::remove_all(folder);
    Skerry::QX_Define::ANDROID_REVIEW = storePage;
}

// The same popup as after a sale, but without price and partner part. It is closed with the back
// key here, to show that the next cast hangs on the closing and not on the OK button.
TEST_F(FishingResultFlowTest, KeepingTheFishShowsAPlainMessage) {
    RC_InGame_FishingResult* panel = Land();
    ASSERT_NE(panel, nullptr);
    Answer("/fishing/put", R"({"code":1000,"fish":{"fish_idx":2003}})");
    panel->OnBtnContainFishTank();
    ASSERT_TRUE(PumpUntil([&] { return HandleResult() != nullptr; }));
    Popup_LandingFishHandleResult* popup = HandleResult();
    EXPECT_FALSE(popup->price->gameObject().activeSelf());
    EXPECT_FALSE(popup->partnerInfoObj->activeSelf());
    EXPECT_TRUE(popup->textInfo->gameObject().activeSelf());
    pump->Seconds(0.5); // the scene change has ended: the navigator takes the key
    Rivercast::FlowNavigationHelper::BackKey();
    pump->Frames(3);
    EXPECT_TRUE(CastStartedAgain(false, false)); // any close starts the next cast
}

// Keeping the fish puts the answer's fish into its tank's list.
TEST_F(FishingResultFlowTest, KeepingTheFishAddsTheAnswersFishToItsTank) {
    RC_InGame_FishingResult* panel = Land();
    ASSERT_NE(panel, nullptr);
    auto tank = Rivercast::GameIoc::ViewModel().GetInstance<FishTankViewModel>();
    ASSERT_NE(tank, nullptr);
    // Only the growth of the list is compared, so the test does not depend on what the tank holds
    // beforehand.
    const std::size_t before = tank->GetFishListForFishTank(3).size();
    // Three numbers must not be mixed up: idx 5501 is this one fish, aquarium_idx 3 is the tank it
    // goes into, and fish_idx 2003 is its kind in the fish table.
    Answer("/fishing/put", R"({"code":1000,"fish":{"idx":5501,"aquarium_idx":3,"fish_idx":2003,"fish_length":4150}})");
    // The tap goes through the event system, where the blind of the scene change would still cover
    // the button.
    UntilTheBlindLifts();
    TapButton(*panel, "Button_Keep");
    ASSERT_TRUE(PumpUntil([&] { return HandleResult() != nullptr; }));
    // The list is read again after the answer, and the new fish is expected at its end.
    const auto fishes = tank->GetFishListForFishTank(3);
    ASSERT_EQ(fishes.size(), before + 1);
    EXPECT_EQ(fishes.back()->id, 5501);
    EXPECT_NE(tank->GetHaveFishInfo(5501), nullptr);
}

// One choice per fish: taps while the first choice is out send nothing more.
TEST_F(FishingResultFlowTest, TapsWhileAChoiceIsOutSendNoSecondRequest) {
    struct Case {
        const char* name;
        std::vector<const char*> taps;
        const char* path; // the one request the landing choice sends
    };
    // The first tap decides which request goes out, whatever the second button is.
    const Case cases[] = {
        {"sell twice", {"Button_Sell", "Button_Sell"}, "/fishing/sell"},
        {"sell then keep", {"Button_Sell", "Button_Keep"}, "/fishing/sell"},
        {"keep then sell", {"Button_Keep", "Button_Sell"}, "/fishing/put"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The server's record grows over all rows of the table, so Paths() has to start after the
        // requests of the earlier rows.
        seenRequests = server.requests().size();
        RC_InGame_FishingResult* panel = Land();
        ASSERT_NE(panel, nullptr);
        // Both choices have a good answer, so a second request would go through like a real one
        // and appear in the list of paths.
        Answer("/fishing/sell", R"({"code":1000})");
        Answer("/fishing/put", R"({"code":1000})");
        UntilTheBlindLifts();
        // No frames are pumped between the taps, so the first choice is still unanswered when the
        // second tap lands.
        for (const char* button : c.taps) TapButton(*panel, button);
        ASSERT_TRUE(PumpUntil([&] { return HandleResult() != nullptr; }));
        // Gives a wrongly sent second request time to arrive before the paths are compared as a
        // whole.
        pump->Frames(5);
        EXPECT_EQ(Paths(), (std::vector<std::string>{"/fishing/succ", c.path}));
        HandleResult()->BtnOk();
        pump->Frames(3);
        EXPECT_TRUE(CastStartedAgain(false, false));
        // Each row needs a fresh fishing page, so the scene is left and its change is allowed to
        // finish before the next Land.
        Rivercast::FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby);
        pump->Frames(30);
    }
}

// After an error answer the fish is still to be handled: the next tap asks again.
TEST_F(FishingResultFlowTest, AChoiceAnsweredWithAnErrorCanBeMadeAgain) {
    RC_InGame_FishingResult* panel = Land();
    ASSERT_NE(panel, nullptr);
    Answer("/fishing/sell", R"({"code":1201})");
    UntilTheBlindLifts();
    TapButton(*panel, "Button_Sell");
    ASSERT_TRUE(PumpUntil([&] { return !errorPopups.empty(); }));
    // The code of the standard error popup is collected in errorPopups, and exactly one is
    // expected. The fish is still unsold at this point.
    EXPECT_EQ(errorPopups, std::vector<int>{1201});
    // Replaces the error answer on the same path, so the second tap succeeds. The blind is waited
    // for again first, because this tap too goes through the event system.
    Answer("/fishing/sell", R"({"code":1000})");
    UntilTheBlindLifts();
    TapButton(*panel, "Button_Sell");
    ASSERT_TRUE(PumpUntil([&] { return HandleResult() != nullptr; }));
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/fishing/succ", "/fishing/sell", "/fishing/sell"}));
}

TEST_F(FishingResultFlowTest, AutoPlayKeepsTheFishAndAManualChoiceCancelsIt) {
    // Must be set before the page opens. The waits below are built around these 2 s: 1.5 s is
    // still too early for the automatic keep, 3 s is well past it.
    globals[Skerry::QX_Enum::eGlobal::AUTO_LANDING_CLOSE_TIME] = 2.0f;
    Skerry::QX_DataManager::Instance().isAutoPlay = true;
    RC_InGame_FishingResult* panel = Enter();
    ASSERT_NE(panel, nullptr);
    Skerry::QX_DataManager::Instance().isAutoPlay = true; // the page's set-up turns it off
    Answer("/fishing/succ", kLanded);
    Answer("/fishing/put", R"({"code":1000})");
    Answer("/fishing/sell", R"({"code":1000})");
    panel->SetResult(true);
    ASSERT_TRUE(PumpUntil([&] { return Shown(panel->popupSuccess); }));
    pump->Seconds(1.5);
    // At 1.5 s the landing report is still the only request, so the keep that follows comes from
    // the timer and not from the opening of the page.
    EXPECT_EQ(Paths(), std::vector<std::string>{"/fishing/succ"});
    ASSERT_TRUE(Asked("/fishing/put")); // kept by itself
    ASSERT_TRUE(PumpUntil([&] { return HandleResult() != nullptr; }));
    pump->Seconds(1.1); // the result popup closes by itself after 1 s
    EXPECT_TRUE(CastStartedAgain(false, false));

    // A sale before the auto-play time: the fish is never kept afterwards.
    panel->SetResult(true);
    ASSERT_TRUE(PumpUntil([&] { return Shown(panel->popupSuccess); }));
    // The same panel and routes serve for the second catch. The sale is made at once, well inside
    // the 2 s, and must cancel the pending keep.
    panel->OnBtnSellFish();
    ASSERT_TRUE(Asked("/fishing/sell"));
    pump->Seconds(3.0);
    // The full list shows one keep for the first catch and none after the sale, although 3 s went
    // by.
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/fishing/succ", "/fishing/put", "/fishing/succ", "/fishing/sell"}));
}

TEST_F(FishingResultFlowTest, ALossShowsTheRetryPriceAfterOneSecondAndARetryRecastsTheSameFish) {
    // The fish's retry type 1 picks this row, and the count in the server's answer picks the
    // entry, starting at 0. Of the prices 100, 300 and 5, count 1 gives 300. Count 7 is past the
    // end and gives the last one, 5.
    ASSERT_EQ(LoadTableText("Retry", "1\t6101|6101|6301\t100|300|5\t0|0|0"), 1);
    auto rewarded = std::make_shared<engine::HeadlessRewardedVideoAd>();
    // The retry is granted by a watched ad, so a video service has to be in place before the ads
    // manager starts. The test without this step, further down, ends in an error message instead.
    engine::PlatformServices::SetRewardedVideoAd(rewarded);
    Skerry::JX_AdsManager::Instance()->Init();
    RC_InGame_FishingResult* panel = Enter();
    ASSERT_NE(panel, nullptr);
    Skerry::QX_DataManager::Instance().fishData->remainFishHp = 77;
    Answer("/fishing/fail", R"({"code":1000,"retry_info":{"count":1}})");
    panel->SetResult(false);
    ASSERT_TRUE(Asked("/fishing/fail"));
    EXPECT_EQ(LastBody("/fishing/fail")["remain_hp"], 77);
    EXPECT_EQ(LastBody("/fishing/fail")["predator_seen"], 0);
    // Together with the next wait this encloses the delay of one second: at about 0.8 s the panel
    // must still be closed, at about 1.1 s it must be open.
    pump->Seconds(0.8);
    EXPECT_FALSE(Shown(panel->popupFail));
    pump->Seconds(0.3);
    ASSERT_TRUE(Shown(panel->popupFail));
    EXPECT_EQ(Label(*panel, "Text_retry_cost_count"), "300");
    EXPECT_EQ(panel->failRarityIcon.size(), 5u);
    // The fixture's fish has rarity 3, so of the five icons those at index 0, 1 and 2 are lit.
    for (std::size_t i = 0; i < panel->failRarityIcon.size(); ++i) EXPECT_EQ(Shown(panel->failRarityIcon[i]), i < 3) << i;

    Answer("/fishing/retry", R"({"code":1000,"retry_info":{"count":2}})");
    panel->OnBtnRetry();
    pump->Frames(2);
    ASSERT_NE(MessagePopup(), nullptr);
    // The retry asks for confirmation first; the request goes out after this OK.
    MessagePopup()->BtnOk();
    ASSERT_TRUE(Asked("/fishing/retry"));
    EXPECT_EQ(LastBody("/fishing/retry")["stage_idx"], 101);
    // The first flag says that the cast follows a loss, the second that the same fish is cast for
    // again. Giving up, at the end of this test, keeps the first and drops the second.
    EXPECT_TRUE(CastStartedAgain(true, true));
    EXPECT_EQ(player->GetRetryCount(101), 2); // a retry keeps the count
    const auto& events = attribution->events();
    EXPECT_NE(std::find(events.begin(), events.end(), "add_ingame_retry"), events.end());

    // The next loss is priced at the last entry, whatever the count.
    Answer("/fishing/fail", R"({"code":1000,"retry_info":{"count":7}})");
    panel->SetResult(false);
    ASSERT_TRUE(PumpUntil([&] { return Shown(panel->popupFail); }));
    EXPECT_EQ(Label(*panel, "Text_retry_cost_count"), "5");

    // Giving up tells the server and starts again at the first price.
    Answer("/fishing/retryEnd", R"({"code":1000})");
    panel->OnBtnGiveUp();
    ASSERT_TRUE(Asked("/fishing/retryEnd"));
    EXPECT_TRUE(CastStartedAgain(true, false));
    EXPECT_EQ(player->GetRetryCount(101), 0);
}

TEST_F(FishingResultFlowTest, WithoutALoadedVideoTheRetryTellsSoAndTheViewStays) {
    // The row has a single entry, and no video service is installed here, so the retry has no ad
    // to show.
    ASSERT_EQ(LoadTableText("Retry", "1\t6101\t100\t0"), 1);
    RC_InGame_FishingResult* panel = Enter();
    ASSERT_NE(panel, nullptr);
    Answer("/fishing/fail", R"({"code":1000})");
    panel->SetResult(false);
    ASSERT_TRUE(PumpUntil([&] { return Shown(panel->popupFail); }));
    // Calls what the confirmation would call, which leaves out the question popup. The message
    // checked next is therefore the one about the missing video.
    panel->CallBackRetry();
    pump->Frames(2);
    ASSERT_NE(MessagePopup(), nullptr);
    // Looks for the text's key inside the shown text, so the wording around it does not matter.
    EXPECT_NE(MessagePopup()->textInfo->text.find("Popup_Free_Error"), std::string::npos);
    EXPECT_TRUE(Shown(panel->popupFail));
    // Without a watched ad the server must not hear of a retry.
    EXPECT_EQ(Paths(), std::vector<std::string>{"/fishing/fail"});
}

// The restart timer starts with the loss panel. A retry made in time has to stop it, or it would
// later replace the retried cast with a fresh one and lose the fish.
TEST_F(FishingResultFlowTest, AutoPlayRestartsAfterALossButNotOverARetriedCast) {
    ASSERT_EQ(LoadTableText("Retry", "1\t6101\t100\t0"), 1);
    globals[Skerry::QX_Enum::eGlobal::AUTO_RETRY_CLOSE_TIME] = 3.0f;
    RC_InGame_FishingResult* panel = Enter();
    ASSERT_NE(panel, nullptr);
    Skerry::QX_DataManager::Instance().isAutoPlay = true;
    Answer("/fishing/fail", R"({"code":1000})");
    Answer("/fishing/retry", R"({"code":1000,"retry_info":{"count":1}})");
    panel->SetResult(false);
    ASSERT_TRUE(PumpUntil([&] { return Shown(panel->popupFail); }));
    panel->ResultReward(); // the ad was watched before the auto-play time
    ASSERT_TRUE(Asked("/fishing/retry"));
    ASSERT_TRUE(CastStartedAgain(true, true));
    // Longer than the 3 s of the timer, so a restart that was not cancelled would have struck by
    // now.
    pump->Seconds(4.0);
    EXPECT_TRUE(page->isRetrySameFish); // no late restart replaced the retried cast
    EXPECT_EQ(player->GetRetryCount(101), 1);

    // The counterpart: a second loss with nobody choosing. After 3.1 s the timer restarts the
    // cast, this time not for the same fish.
    panel->SetResult(false);
    ASSERT_TRUE(PumpUntil([&] { return Shown(panel->popupFail); }));
    pump->Seconds(3.1);
    EXPECT_TRUE(CastStartedAgain(true, false));
}

TEST_F(FishingResultFlowTest, AMasterCupLossShowsAButtonlessMessageWhoseTapRecasts) {
    // Comes before Enter, since the page looks for a running cup when it opens.
    RunMasterCup();
    RC_InGame_FishingResult* panel = Enter();
    ASSERT_NE(panel, nullptr);
    Answer("/fishing/fail", R"({"code":1000})");
    panel->SetResult(false);
    ASSERT_TRUE(PumpUntil([&] { return MessagePopup() != nullptr; }));
    // In a cup there is no retry to offer, so the usual loss panel stays closed and the message
    // takes its place.
    EXPECT_FALSE(Shown(panel->popupFail));
    EXPECT_NE(MessagePopup()->textInfoCenter->text.find("MasterCup_Ingame_Fail"), std::string::npos);
    MessagePopup()->BtnOk();
    pump->Frames(3);
    EXPECT_TRUE(CastStartedAgain(true, false));
}

TEST_F(FishingResultFlowTest, AMasterCupCatchReportsItsTimeAndTakesTheOwnEntryByExactNickname) {
    RunMasterCup();
    Skerry::QX_DataManager::Instance().masterCupType = Skerry::QX_Enum::eMasterCupType::TIME_ATTACK;
    // The answer holds two entries that differ just in the case of the first letter. The player is
    // "Skipper", so rank 4 must be taken even though "skipper" comes first.
    RC_InGame_FishingResult* panel = Land(
        R"({"code":1000,"mc_ranking_wr":{"nickname":"Ana","score":65432},)"
        R"("mc_rankings":[{"nickname":"skipper","rank":1,"score":1},{"nickname":"Skipper","rank":4,"score":61007}]})");
    ASSERT_NE(panel, nullptr);
    // The fight of 12.3456 s is reported in whole milliseconds with the rest cut off: 12345.
    EXPECT_EQ(LastBody("/fishing/succ")["fgt_dur"], 12345);
    EXPECT_EQ(panel->myMasterCupRanking, 4);
    // Scores are milliseconds shown as minutes, seconds and milliseconds: 65432 is 1 min, 5 s and
    // 432 ms.
    EXPECT_EQ(panel->worldRecordInfo->textRankValue->text, "1:05:432");
    // The own score of 61007 is 1 min, 1 s and 7 ms. The last part is filled to two digits and not
    // to three, hence "07".
    EXPECT_EQ(panel->friendRecordInfo->textRankValue->text, "1:01:07");
    EXPECT_EQ(Label(*panel, "Text_ResultValue1"), "4");
    // The page rounds to two decimals, so 12.3456 reads 12.35, while the report above cuts the
    // value off.
    EXPECT_EQ(Label(*panel, "Text_ResultValue2"), "12.35");
    EXPECT_FALSE(Shown(panel->resultStageObj));
    EXPECT_TRUE(Shown(panel->resultMasterCupObj));
    // The result popup gets no gift experience without an after-landing record.
    Answer("/fishing/sell", R"({"code":1000})");
    panel->OnBtnSellFish();
    ASSERT_TRUE(PumpUntil([&] { return HandleResult() != nullptr; }));
    EXPECT_EQ(HandleResult()->partnerGiftExp, 0);
}

// After a stage catch the next cast shows the in-game menu's new mark again,
// as the menu would show its own marks now.
TEST_F(FishingResultFlowTest, TheNextCastAfterACatchRefreshesTheMenusNewMark) {
    for (const bool tierLocked : {false, true}) {
        SCOPED_TRACE(tierLocked ? "tier lock" : "nothing new");
        RC_InGame_FishingResult* panel = Land();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(page->newMarkMainMenu);
        // The mark starts in the opposite state to the one expected, so the test passes only if
        // the next cast really sets it: hidden before a tier lock, shown when nothing is new.
        page->newMarkMainMenu->SetActive(!tierLocked);
        // Set after the landing was answered, so the state that counts is the one at the time of
        // the next cast.
        Rivercast::GameIoc::PlayerViewModel()->SetStageTierLock(tierLocked);
        Answer("/fishing/sell", R"({"code":1000})");
        panel->OnBtnSellFish();
        ASSERT_TRUE(PumpUntil([&] { return HandleResult() != nullptr; }));
        HandleResult()->BtnOk();
        pump->Frames(3);
        ASSERT_TRUE(CastStartedAgain(false, false));
        EXPECT_EQ(page->newMarkMainMenu->activeSelf(), tierLocked);
        Rivercast::FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby);
        pump->Frames(30);
    }
}

// The cup panel's best score after a cup catch: only the damage contest moves
// it, only by the own entry (exact nickname), and only upwards.
struct MaxScoreCase {
    const char* name;
    Skerry::QX_Enum::eMasterCupType cupType;
    const char* rankings;
    float expected; // the panel held 500 before the answer
};

TEST_F(FishingResultFlowTest, TheDamageContestsBestScoreTakesOnlyAGreaterOwnScore) {
    using eMasterCupType = Skerry::QX_Enum::eMasterCupType;
    // The held score is 500. In the damage contest 501 replaces it, while 500 and 120 do not. With
    // two own entries, 700 and 800, the first one counts. The 9000 is used where it must be
    // ignored: for another player, another spelling of the name, or another kind of contest.
    const MaxScoreCase cases[] = {
        {"greater", eMasterCupType::URC, R"([{"nickname":"Skipper","rank":2,"score":501}])", 501.0f},
        {"equal", eMasterCupType::URC, R"([{"nickname":"Skipper","rank":2,"score":500}])", 500.0f},
        {"smaller", eMasterCupType::URC, R"([{"nickname":"Skipper","rank":2,"score":120}])", 500.0f},
        {"another case", eMasterCupType::URC, R"([{"nickname":"skipper","rank":1,"score":9000}])", 500.0f},
        {"first own entry", eMasterCupType::URC,
         R"([{"nickname":"Ana","rank":1,"score":9000},{"nickname":"Skipper","rank":3,"score":700},)"
         R"({"nickname":"Skipper","rank":4,"score":800}])",
         700.0f},
        {"no rankings", eMasterCupType::URC, "[]", 500.0f},
        {"time attack", eMasterCupType::TIME_ATTACK, R"([{"nickname":"Skipper","rank":2,"score":9000}])", 500.0f},
        {"big fish", eMasterCupType::BIG_FISH, R"([{"nickname":"Skipper","rank":2,"score":9000}])", 500.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunMasterCup();
        Skerry::QX_DataManager::Instance().masterCupType = c.cupType;
        RC_InGame_FishingResult* panel = Enter();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(page->masterCupInfo.get(), nullptr);
        // Set again for each row, since an earlier row may have raised it, and before the report
        // whose answer is compared with it.
        page->masterCupInfo->maxScore = 500.0f;
        // The rankings are put into the body as raw JSON, so each row must hold a complete array;
        // "[]" stands for an empty one.
        Answer("/fishing/succ", std::string(R"({"code":1000,"mc_rankings":)") + c.rankings + "}");
        panel->SetResult(true);
        ASSERT_TRUE(PumpUntil([&] { return Shown(panel->popupSuccess); }));
        EXPECT_FLOAT_EQ(page->masterCupInfo->maxScore, c.expected);
        Rivercast::FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby);
        pump->Frames(30);
    }
}

// Walks a chain of popups in which each opens when the one before is closed: level-up, reward
// effect, reward list, partner rise. Each step also checks that the next has not opened early.
TEST_F(FishingResultFlowTest, ALevelRiseChainsTheLevelUpTheRewardsAndThePartnerRiseOnce) {
    ASSERT_EQ(LoadTableText("Partner", "70001\tQuenna\t301\t501\t701\t601\t801\t1\t7002\t7001\t0\t0\t0\t0"), 1);
    // Both partner levels need a status row, since the partner rises from 1 to 2; the loader must
    // therefore report two rows.
    ASSERT_EQ(LoadTableText("PartnerStatus",
                            "101\t70001\t1\t50\t0\t10\t2\t5\t0\t0\t0\t0\t0\t3\t2\t1\t4\t0\t0\t0\t5\t0\t0\t0\t0\t0\t0\t0"
                            "\t0\t0\t0\t0\t0\t0\t0\t1\t0\t1\t0\t1\t0\t0\t0\t0\t0\n"
                            "102\t70001\t2\t100\t50\t20\t4\t10\t0\t0\t0\t0\t0\t6\t4\t2\t8\t0\t0\t0\t10\t0\t0\t0\t0\t0\t0\t0"
                            "\t0\t0\t0\t0\t0\t0\t0\t2\t0\t1\t0\t2\t0\t1\t0\t0\t0"),
              2);
    Rivercast::Service::Param::Partner partner;
    partner.partner_idx = 70001;
    partner.level = 1;
    partner.selected = true;
    auto partners = Rivercast::GameIoc::PartnerViewModel();
    // The partner has to be known at level 1 before the landing. The answer's partner_status then
    // brings level 2, and the difference is the rise. The player's level is prepared in the same
    // way below.
    partners->UpdatePartnerList({std::make_shared<Rivercast::Service::Param::Partner>(partner)});
    player->SetPlayerLevel(1);
    RC_InGame_FishingResult* panel = Land(
        R"({"code":1000,"player":{"level":2,"exp":120,"tier":1},"partner_exp":60,)"
        R"("partner_status":{"partner_idx":70001,"level":2,"exp":60,"selected":true},)"
        R"("after_landing":{"coin":900},"drop_currencies":{"coin":50,"coral":0,"pearl":0,"hook":0}})");
    ASSERT_NE(panel, nullptr);
    auto* levelUp = Popup<Rivercast::Popup_LevelUp>(ePopupUi::Popup_LevelUp);
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->textNowLevel->text, "2");
    EXPECT_FALSE(IsOpen(ePopupUi::Popup_LandingReward_Effect)); // the rewards wait for the level-up
    // The button stays locked while the animation runs, so BtnOk is called after the wait and
    // after a check that the lock is gone.
    EXPECT_FALSE(levelUp->btnTrans->interactable());
    pump->Seconds(1.1); // the level-up animation's end event
    ASSERT_TRUE(levelUp->btnTrans->interactable());
    levelUp->BtnOk();
    pump->Frames(3);
    auto* effect = Popup<Rivercast::Popup_LandingReward_Effect>(ePopupUi::Popup_LandingReward_Effect);
    ASSERT_NE(effect, nullptr);
    // The back key must not skip this popup, because its OK leads on to the reward list.
    EXPECT_FALSE(effect->IsCloseableAsBackKey());
    effect->OnBtnOk();
    pump->Frames(3);
    auto* list = Popup<Rivercast::Popup_LandingReward>(ePopupUi::Popup_LandingReward);
    ASSERT_NE(list, nullptr);
    const auto rows = list->content->GetComponentsInChildren<Rivercast::LandingRewardListUnit>();
    // Of the four dropped currencies only the coins are above zero, and an amount of 0 gets no
    // row, so a single row with item 6101 is left.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->dropItemIndex, 6101);
    EXPECT_FALSE(IsOpen(ePopupUi::Popup_PartnerLevelUp));
    list->OnBtnOk();
    pump->Frames(3);
    auto* partnerUp = Popup<Rivercast::Popup_PartnerLevelUp>(ePopupUi::Popup_PartnerLevelUp);
    ASSERT_NE(partnerUp, nullptr);
    partnerUp->OnBtnOk();
    pump->Frames(3);
    // The sale's popup does not announce the same rise again.
    Answer("/fishing/sell", R"({"code":1000})");
    panel->OnBtnSellFish();
    ASSERT_TRUE(PumpUntil([&] { return HandleResult() != nullptr; }));
    pump->Frames(3);
    EXPECT_FALSE(IsOpen(ePopupUi::Popup_PartnerLevelUp));
}

// A landing's drops reach the models the other screens read: the item the
// inventory, the partner item the partner bag, the box the owned boxes.
TEST_F(FishingResultFlowTest, ALandingsDropsReachTheirModels) {
    // The drops refer to rows of the item tables, so these are loaded before the landing.
    // TableLine fills a row by column name, which keeps the test independent of the column order.
    ASSERT_EQ(LoadTableText("Item", testing::TableLine<tb_Item>({{"Index", "1101"}, {"ItemType", "9"}, {"ItemStack", "99"}})), 1);
    ASSERT_EQ(LoadTableText("PartnerItem", testing::TableLine<tb_PartnerItem>({{"Index", "7001"}, {"ItemStack", "1"}})), 1);
    // Each drop carries two numbers: idx is the owned entry, item_idx the row in the table. The
    // checks below look things up by item_idx, and the partner item must also have kept its idx of
    // 42.
    RC_InGame_FishingResult* panel = Land(
        R"({"code":1000,"after_landing":{"coin":900},)"
        R"("drop_items":[{"idx":41,"item_idx":1101,"item_type":9,"count":3}],)"
        R"("drop_partner_invens":[{"idx":42,"item_idx":7001,"count":1}],)"
        R"("drop_supply_boxes":[{"idx":43,"item_idx":8001,"count":2}]})");
    ASSERT_NE(panel, nullptr);
    const auto inventory = Rivercast::GameIoc::InventoryViewModel();
    // The item is counted by index and type together, so the type 9 must come through from the
    // answer as well.
    EXPECT_EQ(inventory->GetItemCount(1101, 9), 3);
    const auto bag = Rivercast::GameIoc::PartnerViewModel()->GetPartnerItems(7001);
    ASSERT_EQ(bag.size(), 1u);
    EXPECT_EQ(bag[0]->Item->idx, 42);
    const auto& boxes = Rivercast::GameIoc::SupplyBoxViewModel<::SupplyBoxViewModel>()->GetHaveSupplyBoxAll();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].ShopItemIndex, 8001);
    EXPECT_EQ(boxes[0].Count, 2);
}

// The level-up popup opens only for a real gain, and only once; without a
// gain the landing goes straight on to its rewards.
TEST_F(FishingResultFlowTest, TheLevelUpPopupOpensOnlyForAGainAndOnce) {
    struct Case {
        const char* name;
        int levelAfter; // the player was at level 3
        bool levelUp;
    };
    const Case cases[] = {{"no gain", 3, false}, {"a gain", 4, true}, {"two levels", 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The level is set back for each row, because the row before may have raised it to 4.
        player->SetPlayerLevel(3);
        RC_InGame_FishingResult* panel =
            Land(std::string(R"({"code":1000,"player":{"level":)") + std::to_string(c.levelAfter) +
                 R"(,"tier":1},"after_landing":{"coin":900},"drop_currencies":{"coin":50}})");
        ASSERT_NE(panel, nullptr);
        pump->Frames(3);
        EXPECT_EQ(IsOpen(ePopupUi::Popup_LevelUp), c.levelUp);
        // The 50 dropped coins give every row a reward. Without a gain the reward effect is open
        // at once; with a gain it has to wait behind the level-up.
        EXPECT_EQ(IsOpen(ePopupUi::Popup_LandingReward_Effect), !c.levelUp);
        if (c.levelUp) {
            auto* levelUp = Popup<Rivercast::Popup_LevelUp>(ePopupUi::Popup_LevelUp);
            ASSERT_NE(levelUp, nullptr);
            pump->Seconds(1.1);
            levelUp->BtnOk();
            pump->Frames(3);
        }
        // From here both ways are the same: the effect is open, with or without a level-up before
        // it.
        auto* effect = Popup<Rivercast::Popup_LandingReward_Effect>(ePopupUi::Popup_LandingReward_Effect);
        ASSERT_NE(effect, nullptr);
        effect->OnBtnOk();
        pump->Frames(3);
        auto* list = Popup<Rivercast::Popup_LandingReward>(ePopupUi::Popup_LandingReward);
        ASSERT_NE(list, nullptr);
        list->OnBtnOk();
        pump->Frames(3);
        // Checked at the end of the whole chain, where a second level-up popup for the same gain
        // would show.
        EXPECT_FALSE(IsOpen(ePopupUi::Popup_LevelUp));
        Rivercast::FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby);
        pump->Frames(30);
    }
}

// What each answer that goes wrong leaves behind.
TEST_F(FishingResultFlowTest, ErrorTable) {
    struct Case {
        const char* name;
        // Runs after Enter and before the report, so it can change the state that the open page
        // sees. It may be empty, which is tested before the call.
        std::function<void(FishingResultFlowTest&)> arrange;
        std::string succAnswer;
        std::vector<std::string> paths; // what the server was asked
        std::vector<int> standardPopups;
        const char* messagePart; // of the message popup, "" for none
        bool recast;             // the next cast started (after OK)
    };
    // Code 1006 brings its own message and no standard popup, and 1201 the other way round. In the
    // tutorial chapter and offline the server is not asked at all and the landing page stays
    // closed, so the good answer routed for these rows must stay unused.
    const Case cases[] = {
        {"1006 restarts the game", nullptr, R"({"code":1006})", {"/fishing/succ"}, {}, "ProtocolResult_1006", false},
        {"another code recasts", nullptr, R"({"code":1201})", {"/fishing/succ"}, {1201}, "", true},
        {"tutorial chapter 3",
         [](FishingResultFlowTest&) {
             TutorialManager::Instance()->isTutorial = true;
             TutorialManager::Instance()->nowChapterIndex = 3;
         },
         R"({"code":1000})", {}, {}, "", false},
        {"offline",
         [](FishingResultFlowTest& t) { t.Connect(Skerry::QX_Enum::eNetworkMode::Only_Platform); },
         R"({"code":1000})", {}, {}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errorPopups.clear();
        seenRequests = server.requests().size();
        // The network mode is set anew for each row, so a row that goes offline does not affect
        // another.
        Connect(Skerry::QX_Enum::eNetworkMode::All_Connect);
        RC_InGame_FishingResult* panel = Enter();
        ASSERT_NE(panel, nullptr);
        if (c.arrange) c.arrange(*this);
        Answer("/fishing/succ", c.succAnswer);
        panel->SetResult(true);
        // This wait matters for the rows that expect no request: the condition below is already
        // true for them at the start, so it is this second that gives an unwanted request time to
        // appear.
        pump->Seconds(1.0);
        // For a row with a request, the request must have been seen and its message or error popup
        // must be there. The frames after it let the result settle before the checks.
        PumpUntil([&] { return !c.paths.empty() == !Paths().empty() && (c.paths.empty() || MessagePopup() || !errorPopups.empty()); });
        pump->Frames(5);
        EXPECT_EQ(Paths(), c.paths);
        EXPECT_EQ(errorPopups, c.standardPopups);
        EXPECT_FALSE(Shown(panel->popupSuccess));
        if (*c.messagePart) {
            ASSERT_NE(MessagePopup(), nullptr);
            EXPECT_NE(MessagePopup()->textInfo->text.find(c.messagePart), std::string::npos);
            // The back key must not close this message, unlike the one for code 1390 in the last
            // test.
            EXPECT_TRUE(MessagePopup()->isLockBackKey);
            MessagePopup()->BtnCancel();
        }
        EXPECT_EQ(CastStartedAgain(false, false), c.recast);
        // The tutorial manager is shared by all rows and tests, so the flag is switched off before
        // the next page opens.
        TutorialManager::Instance()->isTutorial = false;
        Rivercast::FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby);
        pump->Frames(30);
    }
}

// A loss the server answers with an error: the standard popup, and its OK
// starts the next cast (the panel never opens over it).
TEST_F(FishingResultFlowTest, AnErrorAnswerToALossRecastsAfterThePopup) {
    RC_InGame_FishingResult* panel = Enter();
    ASSERT_NE(panel, nullptr);
    Answer("/fishing/fail", R"({"code":1201})");
    panel->SetResult(false);
    ASSERT_TRUE(Asked("/fishing/fail"));
    // Longer than the one second after which a loss normally opens its panel, so a panel that was
    // still planned would be seen.
    pump->Seconds(1.5);
    EXPECT_EQ(errorPopups, std::vector<int>{1201});
    EXPECT_FALSE(Shown(panel->popupFail));
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_TRUE(CastStartedAgain(true, false));
    EXPECT_EQ(player->GetRetryCount(101), 0);
}

// The back key leaves a loss while its report or the retry is still out: the
// late answer keeps its values and leaves the next cast alone.
TEST_F(FishingResultFlowTest, ALateLossAnswerOpensNoPanelOverTheNextCast) {
    RC_InGame_FishingResult* panel = Enter();
    ASSERT_NE(panel, nullptr);
    // The answer is held back so that the player can leave first. Its count of 4 differs from the
    // starting count, which shows later that it was still applied.
    auto release = HoldAnswer("/fishing/fail", R"({"code":1000,"retry_info":{"count":4}})");
    page->SetStatus(Rivercast::eInGameStatus::Fail);
    // The result is stored and not asserted yet, because an assertion that failed here would leave
    // the test before release() lets the waiting server go on.
    const bool reached = Reached("/fishing/fail");
    pump->Seconds(0.5);
    Rivercast::FlowNavigationHelper::BackKey();
    pump->Frames(3);
    release();
    ASSERT_TRUE(reached);
    // Two seconds after the last answer is well past the one-second delay of the loss panel, so a
    // panel opened by the late answer would be visible in the checks below.
    ASSERT_TRUE(Settled(2.0));
    EXPECT_TRUE(CastStartedAgain(true, false));
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_FALSE(Shown(panel->popupFail));
    EXPECT_EQ(player->GetRetryCount(101), 4); // the answer's count is kept
}

TEST_F(FishingResultFlowTest, ALateRetryAnswerLeavesTheNextCastAlone) {
    ASSERT_EQ(LoadTableText("Retry", "1\t6101\t100\t0"), 1);
    RC_InGame_FishingResult* panel = Enter();
    ASSERT_NE(panel, nullptr);
    Answer("/fishing/fail", R"({"code":1000})");
    page->SetStatus(Rivercast::eInGameStatus::Fail);
    ASSERT_TRUE(PumpUntil([&] { return Shown(panel->popupFail); }));
    // The loss itself is answered at once; the retry is what stays out while the player leaves
    // with the back key.
    auto release = HoldAnswer("/fishing/retry", R"({"code":1000,"retry_info":{"count":2}})");
    panel->ResultReward(); // the ad was watched
    const bool reached = Reached("/fishing/retry");
    Rivercast::FlowNavigationHelper::BackKey();
    pump->Frames(3);
    release();
    ASSERT_TRUE(reached);
    // Checked once before the late answer has been worked through and once after it. The first
    // shows that the back key gave a fresh cast, the second that the answer did not turn it into a
    // retry.
    ASSERT_TRUE(CastStartedAgain(true, false));
    ASSERT_TRUE(Settled(1.0));
    EXPECT_TRUE(CastStartedAgain(true, false)); // not thrown back as a retry of the lost fish
    // The cast is left alone, but the count that the server sent is still taken over.
    EXPECT_EQ(player->GetRetryCount(101), 2);
}

TEST_F(FishingResultFlowTest, A1390OnTheChoiceReReadsTheTankAndRecasts) {
    RC_InGame_FishingResult* panel = Land();
    ASSERT_NE(panel, nullptr);
    Answer("/fishing/sell", R"({"code":1390})");
    // The message's OK makes the client read the tank again, so this route has to be in place
    // before the button is pressed.
    Answer("/fishTank", R"({"code":1000,"fishes":[]})");
    panel->OnBtnSellFish();
    ASSERT_TRUE(PumpUntil([&] { return MessagePopup() != nullptr; }));
    // The code gets a message of its own, which is why errorPopups must still be empty at the end.
    EXPECT_NE(MessagePopup()->textInfo->text.find("ProtocolResult_1390"), std::string::npos);
    EXPECT_FALSE(MessagePopup()->isLockBackKey);
    MessagePopup()->BtnOk();
    // Waits for the re-read to be answered as well, so that the next cast is judged after the
    // whole exchange is over.
    ASSERT_TRUE(Asked("/fishTank"));
    EXPECT_EQ(LastBody("/fishTank")["aquarium_idx"], 0);
    EXPECT_TRUE(CastStartedAgain(false, false));
    EXPECT_TRUE(errorPopups.empty());
}

} // namespace
} // namespace results_test
