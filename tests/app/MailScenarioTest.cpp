// The mail page in the whole client, in-process on the virtual clock,
// against the loopback game server answering from the returning player's
// scenario: the lobby's mail button, the item and hook sheets with their
// rows and expiry countdowns, receive one and receive all with the answers
// applied and the toasts, offline and failed receives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/AtlasImage.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "events/MailData.h"
#include "events/mail/MailItemScrollItemViewController.h"
#include "events/mail/MailItemSheetViewController.h"
#include "events/mail/MailReceiveMessageSystem.h"
#include "events/mail/MailReceiveMessageViewController.h"
#include "events/mail/MailViewController.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Util.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/RC_TopInfo.h"
#include "items/InventoryViewModel.h"
#include "lobby/LobbyViewController.h"
#include "partners/PartnerViewModel.h"
#include "player/PlayerViewModel.h"
#include "framework/screens/BasePopup.h"
#include "tests/app/ScenarioClient.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Rivercast::FlowNavigationHelper;
using Rivercast::ePageUi;

// Drives the mail page by taps and direct handler calls, then compares the requests the loopback
// server logged, the player's models, and the rows and toasts on screen. Tests enter the lobby,
// open the page and pump frames until a condition holds, because answers and fades need frames to
// arrive. Rows and toasts are read afresh from the live objects at each check, since a receive
// rebuilds the rows and a finished toast returns to its pool. Some tests replace a server answer
// before it is asked for, or fill the shared mail list by hand and call SetData to rebuild the
// rows from it.
constexpr const char* kColor = "#FFD833";

class MailScenarioTest : public app_test::ScenarioClientTest {
protected:
    MailScenarioTest() : ScenarioClientTest(app_test::ReturningPlayerScenario(), "rc-mail") {}

    void Enter() { EnterLobby(); }
    static LobbyViewController* Lobby() {
        return FlowNavigationHelper::GetPageViewController<LobbyViewController>(ePageUi::Lobby_Ui);
    }
    // A page that exists but is not visible counts as closed, so a null result is how the tests
    // recognise that the mail page has gone.
    static MailViewController* Page() {
        auto* page = FlowNavigationHelper::GetPageViewController<MailViewController>(ePageUi::Mail_Ui);
        return page && page->IsVisible ? page : nullptr;
    }
    // A tap on the top screen by name through the raycast, as a finger would.
    bool Tap(const std::string& name) {
        // A name not found on the top screen returns false without recording a failure; a caller
        // that depends on the tap has to assert on the result.
        engine::GameObject* go = OnTop(name);
        if (!go) return false;
        // The tap is tried again while frames run, because a button may not be reachable yet
        // during a fade. The wait ends with the first tap that lands, so one call presses once.
        const bool tapped = RunUntil([go] { return static_cast<bool>(engine::EventSystem::TryTap(*go)); }, 5);
        EXPECT_TRUE(tapped) << name;
        return tapped;
    }
    // Hides the base class's Settle, so the tests here get these fixed arguments. The qualified
    // name is needed, as the plain one would look for the two-argument form in this class.
    void Settle() { ScenarioClientTest::Settle(1.0, 3); }
    // Has to start from the lobby. An ASSERT that fails in here ends this helper alone, not the
    // test that called it, which then goes on with Page() possibly null.
    void OpenMail() {
        ASSERT_EQ(TopName(), "Lobby_Ui");
        Tap("_mailButton");
        ASSERT_TRUE(RunUntil([] { return Page() != nullptr; })) << TopName();
        pump->Frames(10); // the sheets' fades
        ASSERT_EQ(TopName(), "Mail_Ui");
    }

    // Compares whole paths, so "/gift" does not count "/gift/recvGift". The count covers the
    // server's log so far, not just what came after the last step.
    std::size_t Count(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.path == path;
        return n;
    }
    // Later requests overwrite earlier ones. A path never asked for gives an empty string, which
    // json::parse would reject by throwing, so wait for the request or its effect first.
    std::string LastBody(const std::string& path) const {
        std::string body;
        for (const auto& r : server.requests())
            if (r.path == path) body = r.body;
        return body;
    }

    // One row as the player sees it.
    struct Row {
        std::string name, sender, message, item, amount, expiry;
        bool senderPicture = false, itemBackground = false, receivable = false;
        friend bool operator==(const Row&, const Row&) = default;
    };
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }
    // Sheet 0 lists items and sheet 1 hooks. Children are read in display order, passing over
    // inactive ones and those without a row controller. A closed page also gives an empty list, so
    // an expected empty result means something only while the page is known to be open.
    static std::vector<Row> Rows(int sheetIndex) {
        std::vector<Row> rows;
        auto* sheet = Page() ? Page()->Sheet(sheetIndex) : nullptr;
        if (!sheet) return rows;
        for (int i = 0; i < sheet->listContent->childCount(); ++i) {
            engine::GameObject& go = sheet->listContent->GetChild(i).gameObject();
            auto* row = go.GetComponent<MailItemScrollItemViewController>();
            if (!row || !go.activeSelf()) continue;
            // Filled by position: the order must follow Row's fields. Six of them are strings, so
            // two swapped values would still compile and show up only as odd test results.
            rows.push_back({go.name(), TextOf(row->senderName), TextOf(row->messageText), TextOf(row->itemName),
                            TextOf(row->amountText), TextOf(row->expireText),
                            row->senderPicture && row->senderPicture->gameObject().activeSelf(),
                            row->itemBackground && row->itemBackground->gameObject().activeSelf(),
                            row->receiveButton && row->receiveButton->interactable()});
        }
        return rows;
    }
    static std::vector<std::string> Items(int sheetIndex) {
        std::vector<std::string> names;
        for (const auto& r : Rows(sheetIndex)) names.push_back(r.item);
        return names;
    }
    // The live toasts of a kind, in spawn order.
    template <class View>
    static std::vector<engine::GameObject*> Toasts() {
        // The View type picks single-gift toasts or receive-all summaries, which share one parent.
        // Inactive children are left out because finished toasts wait there for reuse. No page or
        // no message system gives an empty list.
        std::vector<engine::GameObject*> out;
        auto* page = Page();
        if (!page || !page->messageSystem) return out;
        engine::Transform& root = page->messageSystem->transform();
        for (int i = 0; i < root.childCount(); ++i) {
            engine::GameObject& go = root.GetChild(i).gameObject();
            if (go.activeSelf() && go.GetComponent<View>()) out.push_back(&go);
        }
        return out;
    }
    static std::string ToastText(engine::GameObject* toast) {
        auto* text = toast ? engine::FindWidget<engine::Text>(*toast, "textMessage") : nullptr;
        return text ? text->text : "<none>";
    }
    // Also false when the page is closed, so an expected false needs an open page to say anything
    // about the button.
    static bool ReceiveAllUsable() { return Page() && Page()->receiveAllButton->interactable(); }
    static int Coin() { return Rivercast::GameIoc::PlayerViewModel()->GetCoin(); }
};

// ---- the sheets as the returning player opens them

TEST_F(MailScenarioTest, TheLobbyButtonOpensBothSheetsNewestFirst) {
    Enter();
    OpenMail();
    // One request for the list is enough to fill both sheets.
    EXPECT_EQ(Count("/gift"), 1u);
    EXPECT_EQ(Skerry::QX_UiManager::Instance()->topInfo->nowTopMenuTitle, "Mail");
    EXPECT_EQ(TextOf(Page()->guideText), "Mail is kept for 30 days.");
    EXPECT_TRUE(Page()->_tabViews[0]->tab->isOn());

    // Items: the capsules and the cake arrived at the same time and keep the
    // server's order; hooks are not listed here.
    const auto items = Rows(0);
    // Stops the test here if the count is off, because the checks below index the rows up to 3.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(Items(0), (std::vector<std::string>{"Tension Capsule x3", "Honey Cake x1", "Reed Rod x1", "500 Coin"}));
    EXPECT_EQ(items[0].name, "Item (0)");
    EXPECT_EQ(items[3].name, "Item (3)");
    EXPECT_EQ(items[0].sender, "River Club");
    EXPECT_FALSE(items[0].senderPicture) << "a named sender has no picture";
    EXPECT_TRUE(items[0].itemBackground);
    EXPECT_EQ(items[1].sender, "The Harbour Master");
    EXPECT_TRUE(items[1].senderPicture);
    EXPECT_EQ(items[1].message, "A present for your partner.");
    EXPECT_EQ(items[2].sender, "Old Man Reed") << "sender 0 counts as 1";
    EXPECT_EQ(items[2].amount, "x1");
    EXPECT_FALSE(items[3].itemBackground) << "a currency has no item background";
    EXPECT_EQ(items[3].amount, "x500");
    // The capsules expire a minute after the 09:00 login.
    const auto* capsule = Page()->Sheet(0)->rows[0].get();
    // Start-up and opening the page have used up some of the capsules' minute, so the seconds left
    // are checked as a range and not as one number.
    EXPECT_GT(capsule->remainTime, 0);
    EXPECT_LE(capsule->remainTime, 60);
    // The expected text is derived from the same remainTime: exactly 60 reads "1m left", while 42
    // would read "42s left".
    EXPECT_EQ(items[0].expiry, capsule->remainTime == 60 ? "1m left" : std::to_string(capsule->remainTime) + "s left");
    EXPECT_TRUE(items[0].receivable);
    EXPECT_EQ(items[2].expiry, "8d 2h left");
    EXPECT_TRUE(ReceiveAllUsable());

    // Hooks only on the hook sheet.
    EXPECT_EQ(Items(1), (std::vector<std::string>{"5 Hook", "10 Hook"}));
    EXPECT_EQ(Rows(1)[0].expiry, "2d 0h left");
    EXPECT_EQ(Rows(1)[1].expiry, "3h 29m left");

    // The capsules run out while shown: the button is disabled on the step
    // the text says so.
    int steps = 0;
    // 4000 steps of 0.02 s are 80 s, more than the 60 s the capsules can have left. The cap keeps
    // a countdown that stands still from looping forever; the "Expired" check below then fails
    // instead.
    while (capsule->remainTime > 0 && steps < 4000) {
        EXPECT_TRUE(capsule->receiveButton->interactable());
        pump->Frame(0.02);
        ++steps;
    }
    EXPECT_EQ(Rows(0)[0].expiry, "Expired");
    EXPECT_FALSE(Rows(0)[0].receivable);
    // One row running out must not disable its neighbours.
    EXPECT_TRUE(Rows(0)[1].receivable);

    // Back to the lobby: the title is cleared and the lobby's refresh ran.
    FlowNavigationHelper::BackKey();
    Settle();
    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(Skerry::QX_UiManager::Instance()->topInfo->nowTopMenuTitle, "");
    EXPECT_EQ(TopName(), "Lobby_Ui");
}

// The expiry text by the seconds left, through the page's own rebuild.
TEST_F(MailScenarioTest, TheExpiryTextFollowsTheSecondsLeft) {
    Enter();
    OpenMail();
    // Covers both sides of each change of unit. The smaller rest is dropped, not rounded: 3599 s
    // is 59 min 59 s and reads "59m left", 3661 s loses its last second, and 90000 s is one day of
    // 86400 s plus 3600 s, so "1d 1h left". Zero and below read as expired.
    const struct {
        int seconds;
        const char* text;
        bool receivable;
    } cases[] = {{0, "Expired", false},          {59, "59s left", true},       {60, "1m left", true},
                 {3599, "59m left", true},       {3600, "1h 0m left", true},   {3661, "1h 1m left", true},
                 {86399, "23h 59m left", true},  {90000, "1d 1h left", true},  {-5, "Expired", false}};
    auto& list = Skerry::QX_DataManager::Instance().mailData->mailDataInfoList;
    list.clear();
    // No frame is pumped between taking this time and reading the rows, so the virtual clock has
    // no chance to turn 59 s into 58 s.
    const sys::DateTime now = QX_Util::GetNowDateTime(true);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto mail = std::make_shared<MailDataInfo>();
        mail->idx = static_cast<int>(i) + 1;
        mail->gb_type = 1;
        mail->sender_name = "Test";
        // An item and not a hook, so the whole table lands on sheet 0 and sheet 1 is left empty
        // for the checks at the end.
        mail->itemIndex = 1002;
        mail->itemType = 1;
        mail->itemCount = 1;
        mail->sendTime = now.AddSeconds(-static_cast<double>(i)); // newest first keeps the table's order
        mail->expireTime = now.AddSeconds(cases[i].seconds);
        list.push_back(mail);
    }
    Page()->SetData();
    const auto rows = Rows(0);
    ASSERT_EQ(rows.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].seconds);
        EXPECT_EQ(rows[i].expiry, cases[i].text);
        EXPECT_EQ(rows[i].receivable, cases[i].receivable);
    }
    EXPECT_TRUE(Rows(1).empty());
    auto* hooks = Page()->Sheet(1);
    EXPECT_TRUE(hooks->noItemObject->activeSelf()) << "an empty sheet says so";
    EXPECT_FALSE(hooks->noticeImage->activeSelf());
}

// ---- receiving

// One gift: its request, the answer applied in order, the rows rebuilt from
// the answer's gifts, and the toast sliding in and out on the clock.
TEST_F(MailScenarioTest, ReceivingOneGiftAppliesTheAnswerAndSlidesItsToast) {
    Enter();
    OpenMail();
    // The bag must start without capsules, or the 3 counted after the receive would not prove they
    // came from the mail.
    ASSERT_EQ(Rivercast::GameIoc::InventoryViewModel()->GetItemCount(5001, 5), 0);
    ASSERT_TRUE(Tap("btnReceiveItem_0"));
    ASSERT_TRUE(RunUntil([] { return !Toasts<MailReceiveMessageViewController>().empty(); }));
    // The default of 0 makes a body without "gift_idx" fail the comparison with 102 rather than
    // throw.
    EXPECT_EQ(json::parse(LastBody("/gift/recvGift")).value("gift_idx", 0), 102);
    EXPECT_EQ(Items(0), (std::vector<std::string>{"Honey Cake x1", "Reed Rod x1", "500 Coin"})) << "from the answer";
    EXPECT_EQ(Items(1), (std::vector<std::string>{"5 Hook", "10 Hook"}));
    EXPECT_TRUE(Rows(0)[0].receivable) << "a rebuilt row can be received again";
    EXPECT_EQ(Rows(0)[0].name, "Item (0)");
    EXPECT_EQ(Rivercast::GameIoc::InventoryViewModel()->GetItemCount(5001, 5), 3) << "the capsules are in the bag";

    auto toasts = Toasts<MailReceiveMessageViewController>();
    ASSERT_EQ(toasts.size(), 1u);
    engine::GameObject* toast = toasts[0];
    EXPECT_EQ(ToastText(toast), std::string("<color=") + kColor + ">Tension Capsule x3</color>\nReceived!");
    auto* rect = toast->GetComponent<engine::RectTransform>();
    // The slide distances below are measured in the toast's own width, so a width of zero would
    // let the start and end checks pass without any movement.
    const float width = rect->rect().width;
    ASSERT_GT(width, 0.0f);
    // Where it stands on the clock from its start.
    struct At {
        double time;
        float x;
    };
    // The first position is read before another frame runs. The wait above stopped as soon as the
    // toast appeared, and that moment is taken as time 0.
    std::vector<At> seen{{0.0, rect->anchoredPosition.x}};
    double t = 0.0;
    // The ends of the three phases: 0.2 s sliding in, 1.5 s held (0.2 + 1.5 = 1.7) and 0.2 s
    // sliding out (1.7 + 0.2 = 1.9).
    for (double until : {0.2, 1.7, 1.9}) {
        // Sums of 0.02 can end a hair below the target. Without the small allowance an extra frame
        // could run and the position would be read 0.02 s late; with it the phases take 10, 75 and
        // 10 frames.
        while (t < until - 1e-9) {
            pump->Frame(0.02);
            t += 0.02;
        }
        seen.push_back({until, rect->anchoredPosition.x});
    }
    EXPECT_FLOAT_EQ(seen[0].x, -width) << "one width to the left";
    EXPECT_NEAR(seen[1].x, 0.0f, 0.5f) << "in after 0.2 s";
    EXPECT_NEAR(seen[2].x, 0.0f, 0.5f) << "held for 1.5 s";
    EXPECT_NEAR(seen[3].x, width, 0.5f) << "out after 0.2 s more";
    pump->Frames(3);
    EXPECT_TRUE(Toasts<MailReceiveMessageViewController>().empty()) << "back in the pool";
}

// Receive all on the items sheet, then on the hooks sheet: each sends its own
// request, applies the player, the items and the partner items, rebuilds
// the rows and shows the summary.
TEST_F(MailScenarioTest, ReceivingAllOfEachSheetShowsTheSummary) {
    Enter();
    OpenMail();
    ASSERT_EQ(Coin(), 1500);
    // What had been applied when the player's coins changed: the player
    // comes first; the items, the partner items, the list, the rows and the
    // summary after it.
    struct Moment {
        // The -1 values cannot be mistaken for a real count of 0, which is what the test expects
        // to find at that moment.
        int rods = -1, cakes = -1;
        std::size_t mails = 0, rows = 0, summaries = 0;
        bool seen = false;
    };
    Moment atCoins;
    // Adds up the stacks of the cake, index 7101, because the partner bag may hold it in more than
    // one entry. Empty entries are passed over.
    auto cakes = [] {
        int n = 0;
        for (const auto& entry : Rivercast::GameIoc::PartnerViewModel()->Inventory())
            if (entry && entry->Item && entry->Item->item_idx == 7101) n += entry->Item->count;
        return n;
    };
    const int cakesBefore = cakes();
    const auto coins = Rivercast::GameIoc::PlayerViewModel()->GetConsumeItemReactive(Skerry::QX_Enum::eConsumeItem::Coin);
    ASSERT_TRUE(coins.has_value());
    // Takes the snapshot inside the notification of the new coin total, 1500 + 500 = 2000.
    // Whatever still shows its old value at that moment is applied after the player. Other totals
    // are ignored, and so is a second notification of 2000, which would overwrite the snapshot
    // with a later state.
    const engine::Disposable onCoins = coins->Subscribe([&](const int& v) {
        if (v != 2000 || atCoins.seen) return;
        atCoins.seen = true;
        atCoins.rods = Rivercast::GameIoc::InventoryViewModel()->GetItemCount(1002, 1);
        atCoins.cakes = cakes();
        atCoins.mails = Skerry::QX_DataManager::Instance().mailData->mailDataInfoList.size();
        atCoins.rows = Rows(0).size();
        atCoins.summaries = Toasts<MailReceiveAllMessageViewController>().size();
    });
    ASSERT_TRUE(Tap("btnReceiveAll"));
    ASSERT_TRUE(RunUntil([] { return !Toasts<MailReceiveAllMessageViewController>().empty(); }));
    EXPECT_EQ(Count("/gift/recvAllItems"), 1u);
    EXPECT_EQ(Count("/gift/recvAllHooks"), 0u);
    // Receive all names no single gift, so the raw body is searched for the key.
    EXPECT_EQ(LastBody("/gift/recvAllItems").find("gift_idx"), std::string::npos);
    EXPECT_EQ(Coin(), 2000);
    EXPECT_EQ(Rivercast::GameIoc::InventoryViewModel()->GetItemCount(1002, 1), 1);
    EXPECT_EQ(cakes(), cakesBefore + 1) << "the partner item in the partner bag";
    // Ends the notifications here: the callback holds references to this test's locals and has
    // nothing more to record.
    onCoins.Dispose();
    ASSERT_TRUE(atCoins.seen);
    EXPECT_EQ(atCoins.rods, 0) << "the player before the items";
    EXPECT_EQ(atCoins.cakes, cakesBefore) << "the player before the partner items";
    // Six mails are the full list, four items and two hooks, so nothing had been taken off it yet.
    EXPECT_EQ(atCoins.mails, 6u) << "the list is refilled after the models";
    EXPECT_EQ(atCoins.rows, 4u);
    EXPECT_EQ(atCoins.summaries, 0u);
    EXPECT_TRUE(Rows(0).empty());
    EXPECT_TRUE(Page()->Sheet(0)->noItemObject->activeSelf());
    EXPECT_FALSE(ReceiveAllUsable()) << "the items sheet on top is empty";
    EXPECT_EQ(Items(1), (std::vector<std::string>{"5 Hook", "10 Hook"}));
    // The lines are ordered by kind, not by row: the rod, a plain item, comes before the partner's
    // cake although the sheet listed the cake first, and the currency comes last.
    EXPECT_EQ(ToastText(Toasts<MailReceiveAllMessageViewController>()[0]),
              std::string("<color=") + kColor + ">Reed Rod x1\nHoney Cake x1\n500 Coin\n</color>\nReceived!");

    // Nothing of the items' kind is left: receive all sends nothing.
    const std::size_t sent = server.requests().size();
    // Called directly because the button is disabled and a tap could not reach the handler; this
    // way the handler's own check for an empty sheet is what gets tested.
    Page()->Sheet(0)->OnClickReceiveAll();
    // Gives a request time to go out. Comparing the counts at once would pass even if one were on
    // its way.
    Settle();
    EXPECT_EQ(server.requests().size(), sent);

    // The hooks sheet on top: the button follows it.
    ASSERT_TRUE(Tap("tabHook"));
    pump->Frames(10);
    // Tabs decide which sheet counts as being on top, and both the button's state and the sheet
    // that answers it depend on that.
    EXPECT_FALSE(Page()->IsItemsTabOn());
    EXPECT_TRUE(ReceiveAllUsable());
    ASSERT_TRUE(Tap("btnReceiveAll"));
    // Waits for the request and not for a summary toast, because the items sheet's summary may
    // still be on screen and would end the wait too early.
    ASSERT_TRUE(RunUntil([this] { return Count("/gift/recvAllHooks") == 1; }));
    Settle();
    EXPECT_EQ(Count("/gift/recvAllItems"), 1u) << "the items sheet ignores the button while not on top";
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->GetHook(), 33);
    EXPECT_TRUE(Rows(1).empty());
    EXPECT_FALSE(ReceiveAllUsable());
    const auto summaries = Toasts<MailReceiveAllMessageViewController>();
    ASSERT_FALSE(summaries.empty());
    // The newest summary is read, as the earlier one may still be live. The two hook mails, 5 and
    // 10, appear as a single line of 15.
    EXPECT_EQ(ToastText(summaries.back()), std::string("<color=") + kColor + ">15 Hook\n</color>\nReceived!");

    // Back in the lobby; opened again, the page starts on the items sheet
    // with the list the server sends now.
    FlowNavigationHelper::BackKey();
    Settle();
    EXPECT_EQ(TopName(), "Lobby_Ui");
    OpenMail();
    EXPECT_EQ(Count("/gift"), 2u);
    EXPECT_TRUE(Page()->IsItemsTabOn());
    // The scenario's server answers "/gift" with the full list again. Seeing four and two rows
    // shows that the page took its list from the new answer and did not keep the emptied one.
    EXPECT_EQ(Rows(0).size(), 4u);
    EXPECT_EQ(Rows(1).size(), 2u);
    EXPECT_TRUE(ReceiveAllUsable());
}

// Only hook mails: receive all on the items sheet sends nothing.
TEST_F(MailScenarioTest, ReceiveAllItemsWithOnlyHookMailsSendsNothing) {
    json gifts = json::parse(R"([
        {"idx": 1, "gb_type": 0, "sender_idx": 1, "title_code": 2, "item_type": 0, "item_idx": 6001, "item_count": 5,
         "recv_time": "2026-12-28 07:00:00", "exp_time": "2026-12-30 10:00:00"}])");
    // Has to be set before the page opens, because opening it is what asks for "/gift".
    server.Route("POST", "/gift", testing::FakeResponse::Text(200, json{{"code", 1000}, {"gifts", gifts}}.dump()));
    Enter();
    OpenMail();
    EXPECT_TRUE(Rows(0).empty());
    EXPECT_EQ(Items(1), (std::vector<std::string>{"5 Hook"}));
    EXPECT_FALSE(ReceiveAllUsable());
    const std::size_t sent = server.requests().size();
    // The two calls are refused for different reasons: this sheet is on top but has no mail, while
    // the next has a mail but is not on top.
    Page()->Sheet(0)->OnClickReceiveAll();
    Page()->Sheet(1)->OnClickReceiveAll(); // not on top
    Settle();
    EXPECT_EQ(server.requests().size(), sent);
}

// A failed receive keeps the list and the rows; offline nothing is sent.
TEST_F(MailScenarioTest, AFailedOrOfflineReceiveChangesNothing) {
    // The failure is in the game's own code, 2001 where a good answer carries 1000. The HTTP
    // status stays 200, so it is the reading of the answer that has to stop the receive, not the
    // transport.
    server.Route("POST", "/gift/recvGift", testing::FakeResponse::Text(200, R"({"code":2001})"));
    server.Route("POST", "/gift/recvAllItems", testing::FakeResponse::Text(200, R"({"code":2001})"));
    Enter();
    OpenMail();
    // What stays (the expiry texts count down meanwhile).
    auto kept = [] {
        // Leaves out the expiry text, which changes as frames run, and keeps whether the row can
        // be received: a button left disabled after the failure would show as a difference.
        std::vector<std::string> out;
        for (const auto& r : Rows(0)) out.push_back(r.name + "|" + r.sender + "|" + r.item + "|" + (r.receivable ? "1" : "0"));
        return out;
    };
    const auto before = kept();
    ASSERT_EQ(before.size(), 4u);
    ASSERT_TRUE(Tap("btnReceiveItem_1"));
    // The server logs the request before the client has dealt with the answer. Waiting for no
    // request in flight as well keeps the checks from running too early and passing for the wrong
    // reason.
    ASSERT_TRUE(RunUntil([this] { return Count("/gift/recvGift") == 1 && engine::HttpClient::Instance().inFlight() == 0; }));
    Settle();
    // Confirms any popup the failure brought up, so that it does not cover the page in the next
    // steps. Inactive popups are found as well and must not be pressed.
    for (auto* popup : engine::FindObjectsOfType<Skerry::MessagePopupBase>())
        if (popup->gameObject().activeInHierarchy()) popup->BtnOk();
    Settle();
    EXPECT_EQ(kept(), before);
    EXPECT_TRUE(Toasts<MailReceiveMessageViewController>().empty());
    EXPECT_EQ(Skerry::QX_DataManager::Instance().mailData->mailDataInfoList.size(), 6u);

    Page()->Sheet(0)->OnClickReceiveAll();
    ASSERT_TRUE(RunUntil([this] { return Count("/gift/recvAllItems") == 1 && engine::HttpClient::Instance().inFlight() == 0; }));
    Settle();
    for (auto* popup : engine::FindObjectsOfType<Skerry::MessagePopupBase>())
        if (popup->gameObject().activeInHierarchy()) popup->BtnOk();
    Settle();
    EXPECT_EQ(kept(), before);
    EXPECT_EQ(Coin(), 1500);

    // Offline: neither button sends.
    Skerry::QX_App::Instance()->NetworkMode = Skerry::QX_Enum::eNetworkMode::Off_Line;
    // Counted after the two failed receives, so the comparison below covers the offline calls
    // alone.
    const std::size_t sent = server.requests().size();
    // Passes the row and its mail to the handler directly. It is the same row that reached the
    // server while online, so its mail is not what holds the request back.
    Page()->Sheet(0)->OnClickReceive(*Page()->Sheet(0)->rows[1].get(), Page()->Sheet(0)->rows[1]->Mail());
    Page()->Sheet(0)->OnClickReceiveAll();
    Settle();
    EXPECT_EQ(server.requests().size(), sent);
    EXPECT_EQ(kept(), before);
}

// ---- the toasts' texts

// The summary's lines: at most four, "..." when hidden entries were counted;
// stacked items and supply boxes summed per index.
TEST_F(MailScenarioTest, TheSummaryListsAtMostFourLines) {
    Enter();
    OpenMail();
    using Param = Rivercast::Service::Param::Item;
    using Partner = Rivercast::Service::Param::PartnerInven;
    using Box = Rivercast::Service::Param::SupplyBox;
    using Currency = Rivercast::Service::Param::Currency;
    // Builds the list in the order given and keeps repeated indexes as separate entries, which the
    // cases about summing need. The two helpers below do the same for their own types.
    auto items = [](std::initializer_list<std::pair<int, int>> list) {
        std::vector<std::shared_ptr<Param>> out;
        for (auto [index, count] : list) {
            auto item = std::make_shared<Param>();
            item->item_idx = index;
            item->count = count;
            out.push_back(item);
        }
        return out;
    };
    auto partners = [](std::initializer_list<std::pair<int, int>> list) {
        std::vector<std::shared_ptr<Partner>> out;
        for (auto [index, count] : list) {
            auto item = std::make_shared<Partner>();
            item->item_idx = index;
            item->count = count;
            out.push_back(item);
        }
        return out;
    };
    auto boxes = [](std::initializer_list<std::pair<int, int>> list) {
        std::vector<std::shared_ptr<Box>> out;
        for (auto [index, count] : list) {
            auto box = std::make_shared<Box>();
            box->item_idx = index;
            box->count = count;
            out.push_back(box);
        }
        return out;
    };
    // The amounts go in by position as coin, coral, pearl and hook, which is also the order their
    // lines are expected in.
    auto money = [](int coin, int coral, int pearl, int hook) {
        auto c = std::make_shared<Currency>();
        c->coin = coin;
        c->coral = coral;
        c->pearl = pearl;
        c->hook = hook;
        return c;
    };
    struct Case {
        const char* what;
        std::shared_ptr<Currency> currencies;
        std::vector<std::shared_ptr<Param>> items;
        std::vector<std::shared_ptr<Partner>> partnerItems;
        int exp;
        std::vector<std::shared_ptr<Box>> boxes;
        // Just the part between the color tags; the loop below adds the tags and the closing
        // "Received!".
        std::string lines;
    };
    // Shows where the limit of four applies. Four currencies fill it, so the experience of 50
    // turns into "...". A fifth plain item is dropped without being counted and gives no "...",
    // but a partner item after four plain ones does. Stacks of 2 and 3 with the same index become
    // one line of x5, placed after the plain items even when a stack came first.
    const std::vector<Case> cases = {
        {"every currency and experience", money(10, 20, 30, 40), {}, {}, 50, {},
         "10 Coin\n20 Coral\n30 Pearl\n40 Hook\n...\n"},
        {"five plain items: the fifth is neither shown nor counted", nullptr,
         items({{1001, 1}, {1002, 1}, {1003, 1}, {2001, 1}, {2002, 1}}), {}, 0, {},
         "Willow Rod x1\nReed Rod x1\nStorm Rod x1\nPebble Reel x1\n"},
        {"four plain items and a hidden partner item", nullptr, items({{1001, 1}, {1002, 1}, {1003, 1}, {2001, 1}}),
         partners({{7101, 2}}), 0, {}, "Willow Rod x1\nReed Rod x1\nStorm Rod x1\nPebble Reel x1\n...\n"},
        {"stacks summed after the plain items", nullptr, items({{5001, 2}, {1002, 1}, {5001, 3}}), {}, 0, {},
         "Reed Rod x1\nTension Capsule x5\n"},
        {"a box summed with a second of its index", nullptr, {}, {}, 0, boxes({{21001, 1}, {21002, 1}, {21001, 2}}),
         "Wooden Supply Box x3\nSilver Supply Box x1\n"},
        {"everything in its order", money(100, 0, 0, 0), items({{1002, 1}}), partners({{7101, 1}}), 0,
         boxes({{21001, 1}}), "Reed Rod x1\nHoney Cake x1\n100 Coin\nWooden Supply Box x1\n"},
        {"nothing received", nullptr, {}, {}, 0, {}, ""},
        {"zero amounts are left out", money(0, 0, 0, 0), {}, {}, 0, {}, ""},
    };
    auto* system = Page()->messageSystem.get();
    ASSERT_NE(system, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        system->PushAllMessage(c.currencies, &c.items, &c.partnerItems, c.exp, &c.boxes);
        // No frame runs between the cases, so the earlier summaries are still live and the one
        // just pushed is the last in the list.
        const auto toasts = Toasts<MailReceiveAllMessageViewController>();
        ASSERT_FALSE(toasts.empty());
        EXPECT_EQ(ToastText(toasts.back()), std::string("<color=") + kColor + ">" + c.lines + "</color>\nReceived!");
    }
    // Absent lists read as empty.
    system->PushAllMessage(nullptr, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(ToastText(Toasts<MailReceiveAllMessageViewController>().back()),
              std::string("<color=") + kColor + "></color>\nReceived!");
    // Pushing a summary must not wait for, or take the place of, one that is still showing.
    EXPECT_GE(Toasts<MailReceiveAllMessageViewController>().size(), 2u) << "toasts started together overlap";
}

// The single toast names its gift by the mail's kind; an index no table
// row names shows an empty name (logged), never a stop.
TEST_F(MailScenarioTest, TheSingleToastNamesTheGiftByItsKind) {
    Enter();
    OpenMail();
    std::vector<std::string> warnings;
    // Keeps the text of warnings alone, so the two unknown indexes can be looked up by number
    // after the loop.
    engine::Log::SetSink([&warnings](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    // The type decides which table is asked: 0 is a currency told apart by its index, 1 and 5 are
    // items, and 38 is a partner item. The last two rows ask for an index that is in neither the
    // item nor the partner table.
    const struct {
        int type, index, count;
        std::string name;
    } cases[] = {{0, 6101, 500, "Coin"},   {0, 6001, 5, "Hook"},      {1, 1002, 1, "Reed Rod"},
                 {5, 5001, 3, "Tension Capsule"}, {38, 7101, 2, "Honey Cake"}, {1, 99999, 1, ""}, {38, 99998, 1, ""}};
    auto* system = Page()->messageSystem.get();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        MailDataInfo mail;
        mail.itemType = c.type;
        mail.itemIndex = c.index;
        mail.itemCount = c.count;
        system->PushMessage(mail);
        const auto toasts = Toasts<MailReceiveMessageViewController>();
        ASSERT_FALSE(toasts.empty());
        // The toast puts the amount after the name for currencies too, so 500 coins read "Coin
        // x500" here but "500 Coin" in a row. An unknown index leaves the name blank and the text
        // becomes " x1".
        EXPECT_EQ(ToastText(toasts.back()), std::string("<color=") + kColor + ">" + c.name + " x" +
                                                std::to_string(c.count) + "</color>\nReceived!");
    }
    // Exactly one warning for each unknown index: the lookup is neither silent nor logged twice
    // for a single toast.
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& w) { return w.find("99999") != std::string::npos; }),
              1);
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& w) { return w.find("99998") != std::string::npos; }),
              1);
}

// A row from the pool shows only what its new mail sets: no sender picture
// of a named sender, no item background of a currency, no icon, background
// or name of an item without a table row.
TEST_F(MailScenarioTest, AReusedRowShowsNothingOfTheMailBefore) {
    Enter();
    OpenMail();
    auto& list = Skerry::QX_DataManager::Instance().mailData->mailDataInfoList;
    const sys::DateTime now = QX_Util::GetNowDateTime(true);
    // Both kinds of mail get a sender name and a sender index, so gb alone decides whether the row
    // shows a picture: 0 shows it, 1 does not.
    auto mail = [&](int gb, int type, int index) {
        auto m = std::make_shared<MailDataInfo>();
        m->gb_type = gb;
        m->sender_idx = 2;
        m->sender_name = "River Club";
        m->itemType = type;
        m->itemIndex = index;
        m->itemCount = 1;
        m->sendTime = now;
        m->expireTime = now.AddSeconds(3600);
        return m;
    };
    // The list is a reference to the shared mail data. Assigning replaces its content, but the
    // rows change only with the SetData call that follows.
    list = {mail(0, 1, 1002)};
    Page()->SetData();
    auto* sheet = Page()->Sheet(0);
    ASSERT_EQ(sheet->rows.size(), 1u);
    auto* row = sheet->rows[0].get();
    // All three must be on at first; otherwise finding them off later would not show that the row
    // had been cleared.
    EXPECT_TRUE(row->senderPicture->gameObject().activeSelf());
    EXPECT_TRUE(row->itemBackground->gameObject().activeSelf());
    EXPECT_TRUE(row->itemIcon->gameObject().activeSelf());

    list = {mail(1, 0, 6101)};
    Page()->SetData();
    ASSERT_EQ(sheet->rows.size(), 1u);
    // Without this the checks below could pass on a freshly made row, which has nothing left over
    // to hide.
    EXPECT_EQ(sheet->rows[0].get(), row) << "the same row from the pool";
    EXPECT_EQ(Rows(0)[0].sender, "River Club");
    EXPECT_FALSE(Rows(0)[0].senderPicture);
    EXPECT_FALSE(Rows(0)[0].itemBackground);
    EXPECT_EQ(Rows(0)[0].item, "1 Coin");

    list = {mail(1, 1, 99999)};
    Page()->SetData();
    EXPECT_EQ(Rows(0)[0].item, "");
    EXPECT_FALSE(Rows(0)[0].itemBackground);
    // The icon is checked on its own because Row does not record it. The kept pointer still
    // serves, as the pool has been shown to hand back the same row.
    EXPECT_FALSE(row->itemIcon->gameObject().activeSelf());
    // A missing table row costs the mail its name and pictures, but the player can still receive
    // it.
    EXPECT_TRUE(Rows(0)[0].receivable);
}

// The title comes back when the page is on top again: a page pushed over
// it names itself on the top bar and clears it when it goes.
TEST_F(MailScenarioTest, TheTitleComesBackWithThePage) {
    Enter();
    OpenMail();
    FlowNavigationHelper::PushPage(ePageUi::MasterCup_Ui);
    Settle();
    // A tutorial popup may cover the page on its first visit, so it is tapped through until it is
    // gone. The limit of 20 keeps a popup that never closes from hanging the test; the name check
    // after the loop then reports it.
    for (int taps = 0; TopName() == "Popup_ContentsTutorial" && taps < 20; ++taps) {
        Tap("btnNext");
        Settle();
    }
    ASSERT_EQ(TopName(), "MasterCup_Ui");
    // The title has to have changed in between, or finding "Mail" at the end would not show that
    // it was set again.
    ASSERT_EQ(Skerry::QX_UiManager::Instance()->topInfo->nowTopMenuTitle, "Master Cup");
    FlowNavigationHelper::BackKey();
    Settle();
    ASSERT_EQ(TopName(), "Mail_Ui");
    EXPECT_EQ(Skerry::QX_UiManager::Instance()->topInfo->nowTopMenuTitle, "Mail");
}

// The opener's "did_ok" runs once, when the page goes.
TEST_F(MailScenarioTest, TheOpenersCallbackRunsWhenThePageGoes) {
    Enter();
    int ran = 0;
    auto bag = FlowNavigationHelper::SpawnParam();
    // Wrapped in std::function<void()> by hand, so that the bag is given that type and not the
    // lambda's own. The counter is captured by reference and stays valid because the page is
    // closed before the test returns.
    bag->Set("did_ok", std::function<void()>([&ran] { ++ran; }));
    // The page is pushed directly, since OpenMail goes through the lobby's button and has no way
    // to pass a bag.
    FlowNavigationHelper::PushPage(ePageUi::Mail_Ui, bag);
    ASSERT_TRUE(RunUntil([] { return Page() != nullptr; }));
    Settle();
    EXPECT_EQ(ran, 0);
    FlowNavigationHelper::BackKey();
    Settle();
    EXPECT_EQ(Page(), nullptr);
    // A count rather than a flag, so a callback that runs twice while the page closes fails as
    // well.
    EXPECT_EQ(ran, 1);
}

} // namespace
