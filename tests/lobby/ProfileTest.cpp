// The profile: grade points and titles over the grade tables (also with bad
// content), the rename cost, the back key of the two nickname openings, and
// renaming against the loopback game server (success and a refused name).

#include "data/tables/tb_CharacterInfo.h"
#include "data/tables/tb_Definedvalue.h"
#include "data/tables/tb_Pool.h"
#include "data/tables/tb_UserGradeLevel.h"
#include "data/tables/tb_UserGradeModelMatch.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/QX_PlayerPrefs.h"
#include "framework/screens/BasePopup.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_Localization.h"
#include "framework/screens/QX_PoolManager.h"
#include "framework/screens/ScreenTemplates.h"
#include "items/ItemData.h"
#include "lobby/MyProfileStatusViewController.h"
#include "lobby/MyProfileUserGradeViewController.h"
#include "lobby/MyProfileViewController.h"
#include "player/PlayerData.h"
#include "common/Popup_InputNickName.h"
#include "protocol/NetworkService.h"
#include "testing/FakeHttpServer.h"
#include "tests/lobby/LobbyFixture.h"

namespace {

using Rivercast::ePopupUi;
using Rivercast::FlowNavigationHelper;
using Rivercast::Popup_InputNickName;
using Skerry::QX_Enum;

class ProfileTest : public lobby_test::LobbyTest {
protected:
    // Templates are registered and the tables filled before a popup can be pushed. The table
    // managers are static and shared between tests, so they are emptied first; otherwise rows from
    // an earlier test could stand beside these.
    ProfileTest() {
        Skerry::ScreenTemplates::RegisterFrameworkScreens();
        Popup_InputNickName::RegisterTemplate();
        MyProfileViewController::RegisterTemplate();
        ClearTables();
        AddPopupRows({"Popup", "Popup_2did", "Popup_Lobby", "Popup_MyProfile", "Popup_InputNickName"});
        StartApp();
        player = std::make_shared<PlayerData>();
        // The fixture and the data manager share this one record, so a test can change the player
        // through its own pointer and read back what the screens did to it.
        player->nickName = "Angler";
        Skerry::QX_DataManager::Instance().playerData = player;
        // Level 3 begins at 200 total points and spans 120. Levels such as 7 have no row on
        // purpose, which the bad-content cases depend on.
        Grade(1, 0, 100);
        Grade(3, 200, 120);
        // Each pair is a title and the grade it needs: title 1 from grade 0, title 2 from 5, title
        // 3 from 10.
        for (const auto& [title, level] : std::vector<std::pair<int, int>>{{1, 0}, {2, 5}, {3, 10}}) {
            auto row = std::make_shared<tb_UserGradeModelMatch>();
            row->Index = title;
            row->UsergradeLv = level;
            tb_UserGradeModelMatch::Manager.TryAdd(row);
        }
        // Row 16 holds the price of a rename: the first field names the currency, the second the
        // amount, here 100 pearls.
        auto cost = std::make_shared<tb_Definedvalue>();
        cost->Index = 16;
        cost->Field1 = static_cast<int>(QX_Enum::eConsumeItem::Pearl);
        cost->Field2 = 100;
        tb_Definedvalue::Manager.TryAdd(cost);
    }
    ~ProfileTest() override {
        // Requests are stopped in the destructor body, which runs before the members are
        // destroyed, so the server and the player record still exist while they are aborted.
        engine::HttpClient::Instance().AbortAll();
        ClearTables();
    }
    static void ClearTables() {
        tb_Pool::Manager.Clear();
        tb_UserGradeLevel::Manager.Clear();
        tb_UserGradeModelMatch::Manager.Clear();
        tb_Definedvalue::Manager.Clear();
    }
    // The total is the sum of points at which the level begins, and exp is how many points the
    // level itself takes. The level serves as the row key too.
    static void Grade(int level, int total, int exp) {
        auto row = std::make_shared<tb_UserGradeLevel>();
        row->Index = level;
        row->UsergradeLevel = level;
        row->Exp = exp;
        row->TotalExp = total;
        tb_UserGradeLevel::Manager.TryAdd(row);
    }
    std::shared_ptr<MyProfileViewModel> Model() {
        return Rivercast::GameIoc::ViewModel().GetInstance<MyProfileViewModel>();
    }
    // The frames give the pushed popup time to come up before it is looked up. The result can be
    // null, so callers assert on it first.
    MyProfileViewController* OpenProfile() {
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_MyProfile);
        pump.Frames(2);
        return FlowNavigationHelper::GetPopupViewController<MyProfileViewController>(ePopupUi::Popup_MyProfile);
    }
    static Popup_InputNickName* Input() {
        return FlowNavigationHelper::GetPopupViewController<Popup_InputNickName>(ePopupUi::Popup_InputNickName);
    }
    // Finds an active message popup whose text contains the part, looking in both the normal and
    // the centred field. Inactive popups are skipped, so a message that has been put away cannot
    // satisfy a wait. Returns null when nothing matches, which lets it serve as a polling
    // condition.
    static Skerry::MessagePopupBase* Message(const std::string& part) {
        for (auto* popup : engine::FindObjectsOfType<Skerry::MessagePopupBase>()) {
            if (!popup->gameObject().activeInHierarchy()) continue;
            for (const auto& text : {popup->textInfo, popup->textInfoCenter})
                if (text && text->text.find(part) != std::string::npos) return popup;
        }
        return nullptr;
    }
    // The game server on the loopback; the pipeline's own screens.
    void Online() {
        // Call this before opening the screen under test. The address and the CA file both come
        // from the fixture's own fake server.
        Skerry::QX_AppSettings settings;
        settings.serverKind = 0;
        settings.serverUrls = {server.url(), "", ""};
        settings.networkMode = QX_Enum::eNetworkMode::All_Connect;
        settings.caFile = server.caFile().string();
        settings.keepEngineLog = true;
        Skerry::QX_App::Instance()->ApplySettings(settings);
        // No loading sequence runs in this fixture, so the flag that loading would leave set is
        // set by hand.
        Skerry::QX_PoolManager::Instance()->bLoaded = true;
    }
    // Frames with real time passing, for the loopback server to answer.
    bool Until(const std::function<bool()>& done) { return pump.UntilAnswered(done, 400, 10); }

    std::shared_ptr<PlayerData> player;
    testing::FakeHttpServer server;
};

TEST_F(ProfileTest, GradePointsWithinTheLevelAndBadContent) {
    struct Case {
        int level, total;
        int now, target;
        float bar;
    } cases[] = {
        {3, 250, 50, 120, 50.0f / 120.0f},
        {1, 30, 30, 100, 0.3f},
        {7, 900, 0, 0, 0.0f}, // no row for the level
    };
    // At level 3 a total of 250 gives 250 - 200 = 50 of 120. At level 1, 30 - 0 = 30 of 100, a bar
    // of 0.3. A level without a row yields 0/0 as text and a bar of 0, not a division by zero.
    for (const auto& c : cases) {
        // Level and total arrive through separate setters, so the derived values are read after
        // both have been called.
        Model()->SetGradeLevel(c.level);
        Model()->SetGradeTotalExp(c.total);
        EXPECT_EQ(Model()->nowExp, c.now) << c.level;
        EXPECT_EQ(Model()->targetExp, c.target) << c.level;
        EXPECT_EQ(Model()->GetUserGradeExp(), std::to_string(c.now) + "/" + std::to_string(c.target));
        EXPECT_FLOAT_EQ(Model()->GetUserGradeExpPercent(), c.bar) << c.level;
    }
    // By subtraction 400 would be 80 points into this level, but a span of 0 gives no valid
    // fraction. Both the points and the bar are expected to be 0.
    Grade(4, 320, 0); // a level that needs no points
    Model()->SetGradeLevel(4);
    Model()->SetGradeTotalExp(400);
    EXPECT_EQ(Model()->nowExp, 0);
    EXPECT_FLOAT_EQ(Model()->GetUserGradeExpPercent(), 0.0f);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "user grade level 7"));
}

TEST_F(ProfileTest, TitlesFollowTheGradeAndTheChoiceIsStored) {
    // Grade 7 passes the thresholds 0 and 5 but not 10, so the highest title reached is 2.
    Model()->SetGradeLevel(7);
    EXPECT_EQ(Model()->GetUserGradeTitleIndex(), 2) << "the last title the grade reaches";
    // Title 3 needs grade 10, so the stored choice is out of reach at grade 7. It is stored before
    // the popup opens, because the marks are checked as they stand right after opening.
    QX_PlayerPrefs::SetInt(Skerry::QX_Define::KEY_PLAYER_SELECT_WATCH_INDEX, 3);
    MyProfileViewController* view = OpenProfile();
    ASSERT_NE(view, nullptr);
    auto* grade = view->gradeViewController.get();
    ASSERT_NE(grade, nullptr);
    ASSERT_EQ(grade->items.size(), 3u);
    // The fallback is title 1, in position 0, and not title 2, although grade 7 would reach that
    // one. The stored 3 is left untouched, so the choice is still there for a later grade.
    EXPECT_TRUE(grade->items[0]->selectMark->activeSelf()) << "a title above the grade falls back to the default";
    EXPECT_EQ(QX_PlayerPrefs::GetInt(Skerry::QX_Define::KEY_PLAYER_SELECT_WATCH_INDEX, 0), 3) << "not rewritten";
    EXPECT_TRUE(grade->items[2]->lockObject->activeSelf());
    EXPECT_FALSE(grade->items[2]->button->interactable());
    EXPECT_FALSE(grade->items[1]->lockObject->activeSelf());

    // Positions count from 0 and titles from 1, so pressing item 1 stores title 2. The press has
    // to update the preference, the player's view model and both selection marks.
    grade->items[1]->button->Press();
    EXPECT_EQ(QX_PlayerPrefs::GetInt(Skerry::QX_Define::KEY_PLAYER_SELECT_WATCH_INDEX, 0), 2);
    EXPECT_EQ(Rivercast::GameIoc::PlayerViewModel()->WatchIndex.Value(), 2) << "worn at once";
    EXPECT_TRUE(grade->items[1]->selectMark->activeSelf());
    EXPECT_FALSE(grade->items[0]->selectMark->activeSelf());

    // Closing takes some frames, and the popup is opened again after they have passed. A list that
    // was appended to would then hold 6 items instead of 3.
    view->Close();
    pump.Frames(20);
    view = OpenProfile();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gradeViewController->items.size(), 3u) << "the list is rebuilt, not added to";
    EXPECT_EQ(view->viewState, MyProfileViewController::eView::Grade);
}

TEST_F(ProfileTest, RenameCostAndTheTwoOpenings) {
    auto pearls = [](int n) { Rivercast::GameIoc::PlayerViewModel()->SetConsumeItem(QX_Enum::eConsumeItem::Pearl, n); };
    struct Case {
        bool renamedBefore;
        int held;
        const char* cost;
        bool enabled, red;
    } cases[] = {
        {false, 0, "0", true, false},
        {true, 99, "100", false, true},
        {true, 100, "100", true, false},
    };
    // The first rename is free, so 0 pearls is enough and the cost reads 0. After that it costs
    // 100: holding 99 disables the button and turns the cost red, while exactly 100 is sufficient.
    for (const auto& c : cases) {
        player->SetPlayerNameCheck(c.renamedBefore);
        pearls(c.held);
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_InputNickName);
        pump.Frames(2);
        auto* input = Input();
        ASSERT_NE(input, nullptr);
        // True selects the renaming opening and false, used further down, the first-name opening.
        // The two differ in the starting text and in whether the player may back out.
        input->Open(true, nullptr);
        EXPECT_EQ(input->_costText->text, c.cost) << c.held;
        EXPECT_EQ(input->_changeButton->interactable(), c.enabled) << c.held;
        // A green channel of 0 is taken as the sign of red text, so the comparison yields a bool
        // to match against the case.
        EXPECT_EQ(input->_costText->color.g == 0.0f, c.red) << c.held;
        EXPECT_EQ(input->_costIcon->sprite, "Item_" + std::to_string(static_cast<int>(QX_Enum::eConsumeItem::Pearl)));
        EXPECT_EQ(input->_inputField->text(), "Angler") << "renaming starts with the current name";
        // The key is queued, not handled on the spot, so frames must pass before the result is
        // checked. The popup also has to be gone before the next case pushes it again.
        engine::Input::QueueBackKey();
        pump.Frames(20);
        EXPECT_FALSE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_InputNickName)) << "renaming: the back key closes";
    }

    FlowNavigationHelper::PushPopup(ePopupUi::Popup_InputNickName);
    pump.Frames(2);
    ASSERT_NE(Input(), nullptr);
    // The record still holds "Angler", yet the field must start empty here. Both ways out, the
    // close button and the back key, are blocked.
    Input()->Open(false, nullptr);
    EXPECT_EQ(Input()->_inputField->text(), "");
    EXPECT_FALSE(Input()->_backCloseButton->interactable());
    engine::Input::QueueBackKey();
    pump.Frames(20);
    EXPECT_TRUE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_InputNickName)) << "a first name cannot be skipped";
}

TEST_F(ProfileTest, RenamingOnTheServerSucceedsOrReopensTheInput) {
    Online();
    // The answers are handed out in order: the first attempt gets 1131 and is refused, the second
    // gets 1000 and succeeds. The record in the second carries a different nickname, so the test
    // can tell which name the client keeps.
    server.RouteSequence(
        "POST", "/user/nick/chng",
        {testing::FakeResponse::Text(200, R"({"code":1131})"),
         testing::FakeResponse::Text(200, R"({"code":1000,"player":{"nickname":"ignored","name_check":true,"pearl":40}})")});
    MyProfileViewController* view = OpenProfile();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->nickNameText->text, "Angler");

    view->nickNameButton->Press();
    pump.Frames(2);
    ASSERT_NE(Input(), nullptr);
    Input()->_inputField->SetText("Taken");
    Input()->_changeButton->Press();
    // The expected text is looked up by the result code, so the test holds in whichever language
    // is loaded.
    const std::string refused = Skerry::QX_Localization::Instance().GetText("ProtocolResult_1131", "ProtocolResult");
    ASSERT_TRUE(Until([&] { return Message(refused) != nullptr; }));
    EXPECT_EQ(player->nickName, "Angler") << "the old nickname stays";
    // Exactly one request may have gone out, carrying the typed name. The local nickname must not
    // change until the server accepts it.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_NE(server.requests()[0].body.find("\"nickname\":\"Taken\""), std::string::npos) << server.requests()[0].body;
    // Pressing OK on the refusal leads back to the input, and the second attempt below goes
    // through that reopened popup rather than a freshly pushed one.
    Message(refused)->BtnOk();
    pump.Frames(2);
    ASSERT_NE(Input(), nullptr) << "OK reopens the input";
    ASSERT_TRUE(Input()->IsVisible);

    Input()->_inputField->SetText("River Fox 7");
    Input()->_changeButton->Press();
    const std::string done = Skerry::QX_Localization::Instance().GetText("Popup_ChangeNickName_Complete", "Popup");
    const bool completed = Until([&] { return Message(done) != nullptr; });
    ASSERT_TRUE(completed);
    // The answer's nickname "ignored" must not win over the typed one, while its name_check is
    // taken over. That flag makes the next rename cost pearls.
    EXPECT_EQ(player->nickName, "River Fox 7") << "the name sent, not the record's";
    EXPECT_EQ(view->nickNameText->text, "River Fox 7");
    EXPECT_TRUE(player->GetPlayerNameCheck()) << "the answer's player record is applied";
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(ProfileTest, TheStatusListsTheAbilitiesAboveZero) {
    auto level = std::make_shared<tb_CharacterInfoEx>();
    // Ability keys count from 1. A value above zero is listed whether it is a whole amount like 12
    // or a fraction like 0.25.
    level->Ability[1] = 12;    // Atk
    level->Ability[4] = 0.25f; // a rate
    player->tbCharacterInfo = level;
    MyProfileViewController* view = OpenProfile();
    ASSERT_NE(view, nullptr);
    view->abilityButton->Press();
    EXPECT_EQ(view->viewState, MyProfileViewController::eView::Status);
    auto* status = view->statusViewController.get();
    ASSERT_NE(status, nullptr);
    // There is a row for each ability type, and those without a value are hidden instead of left
    // out. Visibility is therefore what the test reads, not the number of rows.
    ASSERT_EQ(status->rows.size(), 32u);
    // The view is captured by reference because it is assigned again after the second opening; the
    // rows are then read from the current popup. A row at position i stands for type i + 1, so row
    // 3 reports type 4.
    auto shown = [&view] {
        std::vector<int> types;
        const auto& rows = view->statusViewController->rows;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->gameObject().activeSelf()) types.push_back(static_cast<int>(i) + 1);
        return types;
    };
    EXPECT_EQ(shown(), (std::vector<int>{1, 4}));
    EXPECT_EQ(status->rows[0]->valueText->text, ItemData::GetDisplayAbility(1, 12.0f));

    view->Close();
    pump.Frames(20);
    // The player holds this same object, so editing it changes the player's abilities directly.
    // With type 4 at 0 and type 2 at 3, the next opening must show 1 and 2.
    level->Ability[4] = 0; // the equipment changed between two openings
    level->Ability[2] = 3;
    view = OpenProfile();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->viewState, MyProfileViewController::eView::Grade) << "every show starts on the grade";
    view->abilityButton->Press();
    // The rows are reused across openings: still 32, not 64, with their visibility worked out
    // afresh.
    EXPECT_EQ(view->statusViewController->rows.size(), 32u) << "rows made once per popup";
    EXPECT_EQ(shown(), (std::vector<int>{1, 2}));
}

TEST_F(ProfileTest, OfflineTheNameIsTakenAtOnce) {
    MyProfileViewController* view = OpenProfile();
    ASSERT_NE(view, nullptr);
    // Online was not called, so the name is accepted within this call, with no frames pumped and
    // no request reaching the server.
    view->CheckNickName("Lake Lord");
    EXPECT_EQ(player->nickName, "Lake Lord");
    EXPECT_EQ(view->nickNameText->text, "Lake Lord");
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
