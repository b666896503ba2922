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

#include "engine/GameObject.h"
#include "engine/HttpClient.h"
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
#include "tests/app/ScenarioClient.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Rivercast::FlowNavigationHelper;
using Rivercast::ePageUi;

fs::path ReturningPlayer() { return app_test::SourceRoot() / "testing" / "scenarios" / "returning-player.json"; }

constexpr const char* kColor = "#FFD833";

class MailScenarioTest : public app_test::ScenarioClientTest {
protected:
    MailScenarioTest() : ScenarioClientTest(ReturningPlayer(), "rc-mail") {}

    void Enter() {
        StartClient(std::make_shared<engine::HeadlessGameSignIn>(), app_test::kEntryStandInPopups);
        ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr && Lobby()->IsVisible; }));
        Settle();
        CloseChain();
    }
    static LobbyViewController* Lobby() {
        return FlowNavigationHelper::GetPageViewController<LobbyViewController>(ePageUi::Lobby_Ui);
    }
    static MailViewController* Page() {
        auto* page = FlowNavigationHelper::GetPageViewController<MailViewController>(ePageUi::Mail_Ui);
        return page && page->IsVisible ? page : nullptr;
    }
    static std::string TopName() {
        const auto screens = engine::ScreenStack::OpenScreens();
        return screens.empty() ? std::string() : screens.back().name;
    }
    static engine::GameObject* TopRoot() {
        const auto screens = engine::ScreenStack::OpenScreens();
        return screens.empty() ? nullptr : screens.back().root.get();
    }
    // A tap on the top screen by name through the raycast, as a finger would.
    bool Tap(const std::string& name) {
        engine::GameObject* root = TopRoot();
        engine::GameObject* go = root ? engine::FindChild(*root, name) : nullptr;
        if (!go) {
            ADD_FAILURE() << name << " is not on the top screen (" << TopName() << ")";
            return false;
        }
        const bool tapped = RunUntil([go] { return static_cast<bool>(engine::EventSystem::TryTap(*go)); }, 5);
        EXPECT_TRUE(tapped) << name;
        return tapped;
    }
    void Settle() { ScenarioClientTest::Settle(1.0, 3); }
    void CloseChain() {
        for (bool closed = true; closed;) {
            closed = false;
            for (const auto& entry : engine::ScreenStack::OpenScreens())
                if (entry.name == "Popup_Shop_Special" || entry.name == "Popup_Shop_AD" || entry.name == "Popup_Attendance")
                    if (auto* view = entry.root ? entry.root->GetComponent<Skerry::ViewController>() : nullptr) {
                        FlowNavigationHelper::Pop(view);
                        Settle();
                        closed = true;
                        break;
                    }
        }
    }
    void OpenMail() {
        ASSERT_EQ(TopName(), "Lobby_Ui");
        Tap("_mailButton");
        ASSERT_TRUE(RunUntil([] { return Page() != nullptr; })) << TopName();
        pump->Frames(10); // the sheets' fades
        ASSERT_EQ(TopName(), "Mail_Ui");
    }

    std::size_t Count(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.path == path;
        return n;
    }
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
    static std::vector<Row> Rows(int sheetIndex) {
        std::vector<Row> rows;
        auto* sheet = Page() ? Page()->Sheet(sheetIndex) : nullptr;
        if (!sheet) return rows;
        for (int i = 0; i < sheet->listContent->childCount(); ++i) {
            engine::GameObject& go = sheet->listContent->GetChild(i).gameObject();
            auto* row = go.GetComponent<MailItemScrollItemViewController>();
            if (!row || !go.activeSelf()) continue;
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
    static bool ReceiveAllUsable() { return Page() && Page()->receiveAllButton->interactable(); }
    static int Coin() { return Rivercast::GameIoc::PlayerViewModel()->GetCoin(); }
};

// ---- the sheets as the returning player opens them

TEST_F(MailScenarioTest, TheLobbyButtonOpensBothSheetsNewestFirst) {
    Enter();
    OpenMail();
    EXPECT_EQ(Count("/gift"), 1u);
    EXPECT_EQ(Skerry::QX_UiManager::Instance()->topInfo->nowTopMenuTitle, "Mail");
    EXPECT_EQ(TextOf(Page()->guideText), "Mail is kept for 30 days.");
    EXPECT_TRUE(Page()->_tabViews[0]->tab->isOn());

    // Items: the capsules and the cake arrived at the same time and keep the
    // server's order; hooks are not listed here.
    const auto items = Rows(0);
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
    EXPECT_GT(capsule->remainTime, 0);
    EXPECT_LE(capsule->remainTime, 60);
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
    while (capsule->remainTime > 0 && steps < 4000) {
        EXPECT_TRUE(capsule->receiveButton->interactable());
        pump->Frame(0.02);
        ++steps;
    }
    EXPECT_EQ(Rows(0)[0].expiry, "Expired");
    EXPECT_FALSE(Rows(0)[0].receivable);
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
    const struct {
        int seconds;
        const char* text;
        bool receivable;
    } cases[] = {{0, "Expired", false},          {59, "59s left", true},       {60, "1m left", true},
                 {3599, "59m left", true},       {3600, "1h 0m left", true},   {3661, "1h 1m left", true},
                 {86399, "23h 59m left", true},  {90000, "1d 1h left", true},  {-5, "Expired", false}};
    auto& list = Skerry::QX_DataManager::Instance().mailData->mailDataInfoList;
    list.clear();
    const sys::DateTime now = QX_Util::GetNowDateTime(true);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto mail = std::make_shared<MailDataInfo>();
        mail->idx = static_cast<int>(i) + 1;
        mail->gb_type = 1;
        mail->sender_name = "Test";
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

} // namespace
