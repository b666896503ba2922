// The partner room in the whole client, in-process on the virtual clock,
// against the loopback game server answering from the new player's
// scenario: the room opened from the lobby with its content tutorial, the
// six visibility switches as the figure and the popups publish them, the
// figure's animation requests frame by frame, the back key's order, the
// partner change from the room and from the lobby's figure menu, the rename
// below and at the partner level of the nickname row, the names the name
// popup refuses, the reward popup's one reward, the bowl gauge, the change
// popup's profile lines, automatic skill and buttons by the login's
// partners, and failed answers that change no screen.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/AtlasImage.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AudioManager.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScreenStack.h"
#include "engine/ui/Text.h"
#include "engine/motion/TouchGesture.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/RC_NPC.h"
#include "fishing/scenery/CharacterManager.h"
#include "framework/QX_Enum.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/QX_Sound.h"
#include "framework/screens/QX_UiManager.h"
#include "framework/screens/RC_TopInfo.h"
#include "lobby/LobbySceneController.h"
#include "lobby/LobbyViewController.h"
#include "lobby/Lobby_PartnerMenu.h"
#include "lobby/RC_NPCLobby.h"
#include "partners/PartnerMessages.h"
#include "partners/PartnerViewModel.h"
#include "fishtank/scene/SchoolController.h"
#include "partners/room/PartnerRewardViewContoller.h"
#include "partners/room/Partner_PopupFishBowl.h"
#include "partners/room/PartnerViewController.h"
#include "partners/room/Partner_PopupChange.h"
#include "partners/room/Partner_PopupStatus.h"
#include "partners/room/Popup_InputPartnerName.h"
#include "partners/screens/Partner3DObjectViewController.h"
#include "partners/skills/PartnerSkillCells.h"
#include "protocol/records/Currency.h"
#include "protocol/records/Gift.h"
#include "protocol/records/Item.h"
#include "protocol/records/PartnerInven.h"
#include "tests/app/ScenarioClient.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Rivercast::ActivePartnerMainInteraction;
using Rivercast::FlowNavigationHelper;
using Rivercast::Partner3DObjectViewController;
using Rivercast::PartnerViewController;
using Rivercast::ePageUi;
using Rivercast::ePopupUi;
using Ani = Skerry::QX_Enum::eNpcAniValue;

// The login's partners with the given selected partner, levels and naming.
std::string PartnersAnswer(int selected, int level70001, int level70002, bool named = false) {
    json partner1 = {{"idx", 1}, {"partner_idx", 70001}, {"name", named ? "Marina" : ""}, {"name_check", named},
                     {"level", level70001}, {"exp", 0}, {"selected", selected == 70001}};
    json partner2 = {{"idx", 2}, {"partner_idx", 70002}, {"name", ""}, {"name_check", false},
                     {"level", level70002}, {"exp", 0}, {"selected", selected == 70002}};
    return json{{"code", 1000}, {"partner_status", {partner1, partner2}}, {"partenr_bag_filled", 0},
                {"partner_inven", json::array()}, {"user_cheer", json::array()}, {"user_skill", json::array()},
                {"user_costume", json::array()}}
        .dump();
}

class PartnerRoomTest : public app_test::ScenarioClientTest {
protected:
    PartnerRoomTest() : ScenarioClientTest(app_test::NewPlayerScenario(), "rc-partner-room") {}

    static LobbyViewController* Lobby() {
        return FlowNavigationHelper::GetPageViewController<LobbyViewController>(ePageUi::Lobby_Ui);
    }
    static PartnerViewController* Room() {
        auto* room = FlowNavigationHelper::GetPageViewController<PartnerViewController>(ePageUi::Partner_Ui);
        return room && room->IsVisible ? room : nullptr;
    }
    static Partner3DObjectViewController* Figure() { return Room() ? Room()->_partner3dObjVc.get() : nullptr; }
    static engine::GameObject* RoomObject(const std::string& name) {
        return Room() ? engine::FindChild(Room()->gameObject(), name) : nullptr;
    }
    static bool Shown(const std::string& name) {
        engine::GameObject* go = RoomObject(name);
        return go && go->activeInHierarchy();
    }
    static std::string TextOf(engine::GameObject* root, const std::string& name) {
        auto* text = root ? engine::FindWidget<engine::Text>(*root, name) : nullptr;
        return text ? text->text : std::string("(none)");
    }
    // What the room shows, in the message's order: tap area, options, bowl,
    // main menu (with its hint), info, full-view button.
    static std::vector<bool> RoomParts() {
        return {Shown("_partnerClickBtn"), Shown("_partnerOptionObj"), Shown("_partnerBowlObj"),
                Shown("PartnerMainmenu") && Shown("_subTip"), Shown("PartnerInfo"), Shown("_partnerFullViewBtn")};
    }
    static std::vector<bool> Parts(const ActivePartnerMainInteraction& m) {
        return {m.isPartnerClick, m.isPartnerOtion, m.isPartnerbowl, m.isMainmenu, m.isInfo, m.isPullView};
    }
    static int AnimatorValue() {
        auto* figure = Figure();
        auto* animator = figure ? figure->_partnerAnimator.get() : nullptr;
        return animator ? animator->GetInteger("NPC_Action") : -99;
    }
    static bool MusicIs(Skerry::QX_Enum::eSound sound) { return Skerry::QX_Sound::Instance().nowBgm == sound; }
    std::size_t Requests(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& request : server.requests())
            if (request.path == path) ++n;
        return n;
    }
    // A finger's tap on the top screen's widget, then quiet.
    bool Tap(const std::string& name) { return TapOnTop(name, 1.0); }

    void Enter() {
        EnterLobby();
        broker_ = engine::MessageBroker::Default().Receive<ActivePartnerMainInteraction>().Subscribe(
            [this](const ActivePartnerMainInteraction& m) { published.push_back(m); });
    }
    // The lobby's partner button, the room's content tutorial closed.
    void OpenRoom() {
        ASSERT_EQ(TopName(), "Lobby_Ui");
        ASSERT_TRUE(Tap("_partnerButton"));
        ASSERT_TRUE(Room());
        EXPECT_EQ(TopName(), "Popup_ContentsTutorial") << "the room's content tutorial comes first";
        ClosePopups({"Popup_ContentsTutorial"});
        ASSERT_EQ(TopName(), "Partner_Ui");
        published.clear();
    }

    std::vector<ActivePartnerMainInteraction> published;
    engine::Disposable broker_;
    ~PartnerRoomTest() override { broker_.Dispose(); }
};

const std::vector<bool> kRoomDefault{true, false, true, true, true, true};
const std::vector<bool> kOptionMenu{false, true, false, false, false, false};

TEST_F(PartnerRoomTest, OpensFromTheLobbyAndTheFigureOpensItsOptionsAndClosesThem) {
    Enter();
    OpenRoom();
    EXPECT_EQ(RoomParts(), kRoomDefault);
    EXPECT_EQ(TextOf(RoomObject("PartnerInfo"), "_partnerNameText"), "Quenna") << "no nickname: the default name";
    EXPECT_EQ(TextOf(RoomObject("PartnerInfo"), "_partnerLevelText"), "Lv 1");
    EXPECT_EQ(TextOf(RoomObject("PartnerInfo"), "_partnerExpText"), "0.0%");
    EXPECT_TRUE(MusicIs(Skerry::QX_Enum::eSound::BGM_Theme_70001));
    auto* top = Skerry::QX_UiManager::Instance()->topInfo.get();
    ASSERT_TRUE(top);
    ASSERT_TRUE(top->_titleLabel);
    EXPECT_EQ(top->_titleLabel->text, "Partner");
    // The selected partner's model stands under the figure's anchor.
    ASSERT_TRUE(Figure() && Figure()->_characterSystem);
    EXPECT_EQ(Figure()->_characterSystem->partnerIndex, 70001);
    EXPECT_EQ(AnimatorValue(), -1) << "no request: the parameter rests at -1";

    // The figure's tap area: the option pattern, and look_start for one frame.
    engine::GameObject* tapArea = OnTop("_partnerClickBtn");
    ASSERT_TRUE(tapArea);
    ASSERT_EQ(engine::EventSystem::TryTap(*tapArea).kind, engine::EventSystem::TapResult::Kind::Tapped);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(Parts(published[0]), kOptionMenu);
    EXPECT_EQ(RoomParts(), kOptionMenu);
    pump->Frame();
    EXPECT_EQ(AnimatorValue(), static_cast<int>(Ani::look_start));
    pump->Frame();
    EXPECT_EQ(AnimatorValue(), -1) << "a request reaches the animator for one frame";
    // Two requests in one frame: the later wins.
    engine::MessageBroker::Default().Publish(Partner3DObjectViewController::ChangeAnimationMessage{Ani::look_loop});
    engine::MessageBroker::Default().Publish(Partner3DObjectViewController::ChangeAnimationMessage{Ani::style_loop});
    pump->Frame();
    EXPECT_EQ(AnimatorValue(), static_cast<int>(Ani::style_loop));
    pump->Frame();
    EXPECT_EQ(AnimatorValue(), -1);

    pump->Seconds(0.5); // the option buttons grow in
    published.clear();
    ASSERT_TRUE(Tap("_optionCloseBtn"));
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(Parts(published[0]), kRoomDefault);
    EXPECT_EQ(RoomParts(), kRoomDefault);
}

TEST_F(PartnerRoomTest, TheBackKeyLeavesTheFullViewThenTheOptionsThenTheRoom) {
    Enter();
    OpenRoom();
    auto* top = Skerry::QX_UiManager::Instance()->topInfo.get();
    ASSERT_TRUE(Tap("_partnerFullViewBtn"));
    EXPECT_TRUE(Shown("_partnerFullViewOnImg"));
    EXPECT_TRUE(Shown("_partnerShareBtn"));
    EXPECT_TRUE(Shown("_partnerFreeViewObj"));
    EXPECT_FALSE(Shown("PartnerInfo"));
    EXPECT_FALSE(Shown("PartnerMainmenu"));
    EXPECT_FALSE(Shown("_partnerBowlObj"));
    EXPECT_FALSE(top->gameObject().activeSelf()) << "the top bar goes in the full view";

    FlowNavigationHelper::BackKey();
    Settle(1.0, 3);
    ASSERT_TRUE(Room()) << "the first back only leaves the full view";
    EXPECT_EQ(RoomParts(), kRoomDefault) << "exactly the room default's panels come back";
    EXPECT_FALSE(Shown("_partnerShareBtn"));
    EXPECT_FALSE(Shown("_partnerFreeViewObj"));
    EXPECT_TRUE(top->gameObject().activeSelf());

    ASSERT_TRUE(Tap("_partnerClickBtn"));
    EXPECT_EQ(RoomParts(), kOptionMenu);
    published.clear();
    FlowNavigationHelper::BackKey();
    pump->Frame();
    ASSERT_TRUE(Room()) << "the second back only closes the options";
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(Parts(published.back()), kRoomDefault);
    EXPECT_EQ(RoomParts(), kRoomDefault);
    EXPECT_EQ(AnimatorValue(), static_cast<int>(Ani::stand_basic_loop));

    FlowNavigationHelper::BackKey();
    Settle(1.0, 3);
    EXPECT_FALSE(Room()) << "the third back closes the room";
    EXPECT_EQ(TopName(), "Lobby_Ui");
}

TEST_F(PartnerRoomTest, AChangeFromTheRoomSwitchesTheFigureTheNameAndTheMusic) {
    Enter();
    OpenRoom();
    ASSERT_TRUE(Tap("_changePartnerBtn"));
    ASSERT_EQ(TopName(), "Popup_PartnerChange");
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(Parts(published.back()), std::vector<bool>(6, false)) << "the change popup covers the room";
    engine::GameObject* popup = TopRoot();
    EXPECT_EQ(TextOf(popup, "_infoNameText"), "Quenna");
    auto* change = popup->GetComponent<Rivercast::Partner_PopupChange>();
    ASSERT_TRUE(change);
    // Her active skill, never raised, is named by its own id.
    EXPECT_EQ(change->_activeName->text, "Reed Lance");
    EXPECT_EQ(change->_activeImg->sprite, "Partner_Active_501");
    EXPECT_FALSE(change->_selectBtn->interactable()) << "the selected partner cannot be chosen again";
    EXPECT_FALSE(change->_previousBtn->interactable());
    ASSERT_TRUE(Tap("_nextBtn"));
    EXPECT_EQ(TextOf(popup, "_infoNameText"), "Lirabel");
    EXPECT_FALSE(change->_nextBtn->interactable()) << "the last profile";
    EXPECT_FALSE(engine::FindChild(*popup, "_newMark")->activeSelf());
    // Lirabel's nickname row opens at level 5: hidden, locked, at level 1.
    EXPECT_EQ(TextOf(popup, "_infoNickNameText"), "");
    EXPECT_TRUE(engine::FindChild(*popup, "_unLockNickObj")->activeSelf());
    ASSERT_TRUE(Tap("_selectBtn"));
    ASSERT_TRUE(RunUntil([this] { return Requests("/partner/partnerChange") == 1; }));
    Settle(1.0, 3);
    EXPECT_EQ(TextOf(popup, "_infoNameText"), "Lirabel") << "back to the first profile, now Lirabel";
    EXPECT_FALSE(change->_selectBtn->interactable());
    EXPECT_TRUE(MusicIs(Skerry::QX_Enum::eSound::BGM_Theme_70002));
    ASSERT_TRUE(Figure() && Figure()->_characterSystem);
    EXPECT_EQ(Figure()->_characterSystem->partnerIndex, 70002);
    EXPECT_EQ(TextOf(RoomObject("PartnerInfo"), "_partnerNameText"), "Lirabel");

    published.clear();
    ASSERT_TRUE(Tap("_closeBtn"));
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(Parts(published.front()), kRoomDefault);
    EXPECT_EQ(RoomParts(), kRoomDefault);
}

TEST_F(PartnerRoomTest, TheLobbyFigureMenuChangesToThatPartner) {
    Enter();
    auto* scene = engine::FindObjectOfType<Rivercast::LobbySceneController>();
    ASSERT_TRUE(scene);
    Rivercast::RC_NPCLobby* lirabel = nullptr;
    for (auto& figure : scene->npc)
        if (figure && figure->PartnerIndex() == 70002) lirabel = figure.get();
    ASSERT_TRUE(lirabel && lirabel->npcTouch);
    const auto point = lirabel->npcTouch->ScreenPoint();
    ASSERT_TRUE(point);
    engine::Input::QueueTouchDown(*point);
    engine::Input::QueueTouchUp();
    pump->Frame(0.01);
    pump->Seconds(0.3);
    engine::GameObject* menu = Lobby()->partnerMenu.get();
    ASSERT_TRUE(menu && menu->activeInHierarchy());
    auto* partnerMenu = menu->GetComponent<Rivercast::Lobby_PartnerMenu>();
    ASSERT_TRUE(partnerMenu);
    EXPECT_TRUE(partnerMenu->_changeButton->interactable());
    ASSERT_EQ(engine::EventSystem::TryTap(*engine::FindChild(*menu, "_changeButton")).kind,
              engine::EventSystem::TapResult::Kind::Tapped);
    ASSERT_TRUE(RunUntil([this] { return Requests("/partner/partnerChange") == 1; }));
    Settle(1.0, 3);
    EXPECT_FALSE(menu->activeInHierarchy()) << "the touched partner is the selected one now";
    EXPECT_TRUE(MusicIs(Skerry::QX_Enum::eSound::BGM_Theme_70002));
    EXPECT_EQ(Rivercast::GameIoc::PartnerViewModel()->GetSelectedPartner()->PartnerIndex, 70002);
    EXPECT_EQ(TextOf(&Lobby()->gameObject(), "textPartnerLevel"), "1");
}

// The nickname row's level: 70002's opens at 5. Below it the message names
// the level and no popup opens; at it the name popup opens.
TEST_F(PartnerRoomTest, TheRenameOpensFromTheNicknameRowsLevel) {
    struct Case {
        int level;
        bool opens;
    };
    for (const Case c : {Case{4, false}, Case{5, true}}) {
        SCOPED_TRACE(c.level);
        server.Route("POST", "/partner/partnerinfoAll", testing::FakeResponse::Text(200, PartnersAnswer(70002, 1, c.level)));
        Enter();
        OpenRoom();
        ASSERT_TRUE(Tap("_partnerRenameBtn"));
        if (c.opens) {
            EXPECT_EQ(TopName(), "Popup_InputPartnerName");
        } else {
            EXPECT_EQ(TopName(), "Popup");
            EXPECT_NE(TextOf(TopRoot(), "textInfo").find('5'), std::string::npos) << TextOf(TopRoot(), "textInfo");
            EXPECT_FALSE(FlowNavigationHelper::HasPopup(ePopupUi::Popup_InputPartnerName));
        }
        engine::PlayerPrefs::Close();
        engine::Statics::ResetAll();
        broker_.Dispose();
        published.clear();
    }
}

// A first naming is free (no coral needed, cost "0"); a rename costs the
// Definedvalue price and OK is shut while the player has less (12 coral of
// 50); a refused name keeps the popup open with its message.
TEST_F(PartnerRoomTest, TheNamePopupRefusesBadNamesAndChargesOnlyARename) {
    struct Case {
        bool named;
        bool payable;
        const char* cost;
    };
    for (const Case c : {Case{false, true, "0"}, Case{true, false, "50"}}) {
        SCOPED_TRACE(c.named);
        server.Route("POST", "/partner/partnerinfoAll", testing::FakeResponse::Text(200, PartnersAnswer(70001, 1, 1, c.named)));
        Enter();
        OpenRoom();
        ASSERT_TRUE(Tap("_partnerRenameBtn"));
        ASSERT_EQ(TopName(), "Popup_InputPartnerName");
        auto* popup = TopRoot()->GetComponent<Rivercast::Popup_InputPartnerName>();
        EXPECT_EQ(popup->textCost->text, c.cost);
        EXPECT_EQ(popup->BtnOk->interactable(), c.payable);
        engine::PlayerPrefs::Close();
        engine::Statics::ResetAll();
        broker_.Dispose();
        published.clear();
    }
}

TEST_F(PartnerRoomTest, ANameIsSentOnlyOnceItPassesAndTheAnswerRenamesThePanel) {
    Enter();
    OpenRoom();
    ASSERT_TRUE(Tap("_partnerRenameBtn"));
    auto* popup = TopRoot()->GetComponent<Rivercast::Popup_InputPartnerName>();
    ASSERT_TRUE(popup);
    for (const char* refused : {"M", "ABCDEFGHIJKLM", "ㄱㄴ", "Ma#ri"}) {
        SCOPED_TRACE(refused);
        popup->input->SetText(refused);
        ASSERT_TRUE(Tap("BtnOk"));
        EXPECT_EQ(TopName(), "Popup_Lobby") << "the refusal's message";
        ClosePopups({"Popup_Lobby"});
        EXPECT_EQ(TopName(), "Popup_InputPartnerName") << "the popup stays open";
    }
    EXPECT_EQ(Requests("/partner/nameChange"), 0u);
    popup->input->SetText("Marina");
    ASSERT_TRUE(Tap("BtnOk"));
    ASSERT_TRUE(RunUntil([this] { return Requests("/partner/nameChange") == 1; }));
    Settle(1.0, 3);
    const auto requests = server.requests();
    for (const auto& r : requests)
        if (r.path == "/partner/nameChange") {
            const auto body = json::parse(r.body);
            EXPECT_EQ(body.value("change_name", ""), "Marina");
            EXPECT_EQ(body.value("partner_idx", 0), 70001);
        }
    EXPECT_EQ(TopName(), "Partner_Ui");
    EXPECT_EQ(TextOf(RoomObject("PartnerInfo"), "_partnerNameText"), "Marina");
}

// The bounds themselves pass: names of exactly 2 and exactly 12 characters
// are sent as typed.
TEST_F(PartnerRoomTest, NamesOfExactlyTheShortestAndLongestLengthAreSent) {
    // The answer leaves the partner's record as it was, so the second rename
    // costs what the first did.
    server.Route("POST", "/partner/nameChange", testing::FakeResponse::Text(200, R"({"code":1000})"));
    Enter();
    OpenRoom();
    std::size_t sent = 0;
    for (const std::string name : {"Ma", "ABCDEFGHIJKL"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Tap("_partnerRenameBtn"));
        ASSERT_EQ(TopName(), "Popup_InputPartnerName");
        TopRoot()->GetComponent<Rivercast::Popup_InputPartnerName>()->input->SetText(name);
        ASSERT_TRUE(Tap("BtnOk"));
        ++sent;
        ASSERT_TRUE(RunUntil([&] { return Requests("/partner/nameChange") == sent; }));
        Settle(1.0, 3);
        std::string last;
        for (const auto& r : server.requests())
            if (r.path == "/partner/nameChange") last = json::parse(r.body).value("change_name", "");
        EXPECT_EQ(last, name);
        EXPECT_EQ(TopName(), "Partner_Ui");
    }
}

TEST_F(PartnerRoomTest, AFailedRenameOrChangeLeavesEveryScreenAsItWas) {
    server.Route("POST", "/partner/nameChange", testing::FakeResponse::Text(200, R"({"code":1102})"));
    server.Route("POST", "/partner/partnerChange", testing::FakeResponse::Text(200, R"({"code":1102})"));
    Enter();
    OpenRoom();
    ASSERT_TRUE(Tap("_partnerRenameBtn"));
    TopRoot()->GetComponent<Rivercast::Popup_InputPartnerName>()->input->SetText("Marina");
    ASSERT_TRUE(Tap("BtnOk"));
    ASSERT_TRUE(RunUntil([this] { return Requests("/partner/nameChange") == 1; }));
    Settle(1.0, 3);
    EXPECT_EQ(TextOf(RoomObject("PartnerInfo"), "_partnerNameText"), "Quenna");
    EXPECT_EQ(TopName(), "Popup") << "the pipeline's error popup";
    ClosePopups({"Popup"});

    ASSERT_TRUE(Tap("_changePartnerBtn"));
    ASSERT_TRUE(Tap("_nextBtn"));
    ASSERT_TRUE(Tap("_selectBtn"));
    ASSERT_TRUE(RunUntil([this] { return Requests("/partner/partnerChange") == 1; }));
    Settle(1.0, 3);
    ClosePopups({"Popup"});
    ASSERT_EQ(TopName(), "Popup_PartnerChange");
    auto* change = TopRoot()->GetComponent<Rivercast::Partner_PopupChange>();
    EXPECT_EQ(TextOf(TopRoot(), "_infoNameText"), "Lirabel") << "still on the profile chosen";
    EXPECT_TRUE(change->_selectBtn->interactable());
    EXPECT_TRUE(MusicIs(Skerry::QX_Enum::eSound::BGM_Theme_70001));
    EXPECT_EQ(Figure()->_characterSystem->partnerIndex, 70001);
}

// Fills of the selected bowl: the part above the last whole bowl on the
// gauge, the bright gift icon while a full bowl waits.
TEST_F(PartnerRoomTest, TheBowlGaugeShowsTheFillAboveTheFullBowls) {
    Enter();
    OpenRoom();
    struct Case {
        float value;
        float fill;
        const char* text;
        bool bright;
    };
    const Case cases[] = {{0.0f, 0.0f, "0.0%", false},  {0.33f, 0.33f, "33.0%", false}, {0.5f, 0.5f, "50.0%", false},
                          {0.9f, 0.9f, "90.0%", false}, {1.0f, 1.0f, "100.0%", false},  {1.25f, 0.25f, "25.0%", true},
                          {2.5f, 0.5f, "50.0%", true},  {3.0f, 1.0f, "100.0%", true},
                          {17000000.0f, 1.0f, "100.0%", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Figure()->SetBowlGauge(c.value);
        EXPECT_NEAR(Figure()->_bowlGauge->fillAmount(), c.fill, 1e-4);
        EXPECT_EQ(Figure()->_bowlPercentText->text, c.text);
        EXPECT_NEAR(Figure()->_bowlGiftIcon->color.a, c.bright ? 1.0f : 100.0f / 255.0f, 1e-4);
    }
}

// The first visit to the room after the login, before any tank or fishing
// scene: Quenna's full bowl swims with the four fish its fill asks for.
TEST_F(PartnerRoomTest, TheBowlHoldsItsFishOnTheFirstVisit) {
    Enter();
    OpenRoom();
    ASSERT_TRUE(Figure() && Figure()->_fishBowlInst);
    auto* bowl = Figure()->_fishBowlInst->gameObject().GetComponent<Rivercast::Partner_FishBowl>();
    ASSERT_NE(bowl, nullptr);
    ASSERT_EQ(bowl->FishList.size(), 4u);
    ASSERT_TRUE(bowl->schoolController);
    EXPECT_EQ(bowl->schoolController->_childAmount, 4);
    EXPECT_EQ(bowl->schoolController->_roamers.size(), 4u);
}

// A bowl the server says holds 1,700,000,000 points (17,000,000 bowls of
// 100): the room opens at once, with a full gauge and the bright gift icon.
TEST_F(PartnerRoomTest, ABowlOfAHugeFillOpensTheRoomFull) {
    std::ifstream in(app_test::NewPlayerScenario());
    auto partners = json::parse(in)["routes"]["/partner/partnerinfoAll"]["answer"];
    ASSERT_EQ(partners["user_fishbowl"][0]["fish_bowl_id"], 1);
    partners["user_fishbowl"][0]["cur_point"] = 1700000000;
    server.Route("POST", "/partner/partnerinfoAll", testing::FakeResponse::Text(200, partners.dump()));
    Enter();
    OpenRoom();
    ASSERT_TRUE(Figure());
    EXPECT_FLOAT_EQ(Figure()->_bowlGauge->fillAmount(), 1.0f);
    EXPECT_EQ(Figure()->_bowlPercentText->text, "100.0%");
    EXPECT_FLOAT_EQ(Figure()->_bowlGiftIcon->color.a, 1.0f);
}

// The reward popup shows the first reward that applies, whatever follows.
TEST_F(PartnerRoomTest, TheRewardPopupShowsTheFirstRewardOfItsBag) {
    Enter();
    namespace P = Rivercast::Service::Param;
    auto partnerItem = std::make_shared<P::PartnerInven>();
    partnerItem->item_idx = 7101;
    partnerItem->item_type = 38;
    partnerItem->count = 3;
    auto item = std::make_shared<P::Item>();
    item->item_idx = 9001;
    item->item_type = 9;
    item->count = 2;
    auto coins = std::make_shared<P::Currency>();
    coins->coin = 0;
    coins->pearl = 5;
    coins->coral = 7;
    struct Case {
        std::vector<std::shared_ptr<P::PartnerInven>> partnerItems;
        std::vector<std::shared_ptr<P::Item>> items;
        std::shared_ptr<P::Currency> currencies;
        const char* count;
        const char* sprite;
    };
    const Case cases[] = {
        {{partnerItem}, {item}, coins, "x3", "Partner_Item_7101"},
        {{}, {item}, coins, "x2", "Item_9001"},
        {{}, {}, coins, "x5", "Item_6301"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        auto bag = FlowNavigationHelper::SpawnParam();
        bag->Set("PartnerItems", c.partnerItems);
        bag->Set("Items", c.items);
        bag->Set("Gifts", std::vector<std::shared_ptr<P::Gift>>{});
        bag->Set("Currencies", c.currencies);
        FlowNavigationHelper::PushPopup(ePopupUi::Popup_PartnerlReward, bag);
        Settle(1.0, 3);
        ASSERT_EQ(TopName(), "Popup_PartnerlReward");
        auto* popup = TopRoot()->GetComponent<Rivercast::PartnerRewardViewContoller>();
        EXPECT_EQ(popup->textRewradInfo->text, c.count);
        EXPECT_EQ(popup->iconItem->spriteName(), c.sprite);
        ASSERT_TRUE(Tap("btnOk"));
        EXPECT_NE(TopName(), "Popup_PartnerlReward");
    }
}

// A costume message dresses the model; an index of 0 or a kind that is no
// costume part changes nothing.
TEST_F(PartnerRoomTest, ACostumeMessageChangesOnlyACostumePart) {
    Enter();
    OpenRoom();
    Rivercast::CharacterSystem* model = Figure()->_characterSystem.get();
    ASSERT_TRUE(model && model->BodyObject());
    const std::string body = model->BodyObject()->name();
    using Message = Partner3DObjectViewController::ChangeCostumeMessage;
    auto& broker = engine::MessageBroker::Default();
    broker.Publish(Message{PartnerItemType::Clothes, 0});
    broker.Publish(Message{PartnerItemType::Gift, 7011});
    broker.Publish(Message{PartnerItemType::PartnerUnlock, 7011});
    pump->Frame();
    EXPECT_EQ(model->BodyObject()->name(), body);
    broker.Publish(Message{PartnerItemType::Clothes, 7011});
    pump->Frame();
    EXPECT_EQ(model->BodyObject()->name(), "Body_7011") << "the clothes of the message";
}

// The status popup: the filter starts at the selected partner at every
// opening, the all-abilities choice is kept; its close restores the room.
TEST_F(PartnerRoomTest, TheStatusPopupKeepsTheAllAbilitiesChoiceAndRestoresTheRoom) {
    Enter();
    OpenRoom();
    ASSERT_TRUE(Tap("_statusBtn"));
    ASSERT_EQ(TopName(), "Popup_PartnerStatus");
    EXPECT_EQ(Parts(published.back()), std::vector<bool>(6, false));
    auto* status = TopRoot()->GetComponent<Rivercast::Partner_PopupStatus>();
    ASSERT_TRUE(status);
    const auto rows = [&] { return status->_scrollContent->childCount(); };
    const int main = rows();
    EXPECT_GT(main, 0);
    EXPECT_FALSE(status->_currenPartnerBtn->interactable());
    ASSERT_TRUE(Tap("_allStatusViewBtn"));
    const int all = rows();
    EXPECT_GT(all, main) << "all abilities list more than the main ones";
    ASSERT_TRUE(Tap("_allPartnerBtn"));
    EXPECT_FALSE(status->_allPartnerBtn->interactable());
    EXPECT_EQ(TextOf(TopRoot(), "_titleStatusText"), "All partners' abilities");
    published.clear();
    FlowNavigationHelper::BackKey();
    Settle(1.0, 3);
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(Parts(published.front()), kRoomDefault);
    EXPECT_EQ(RoomParts(), kRoomDefault);
    ASSERT_TRUE(Tap("_statusBtn"));
    EXPECT_TRUE(status->_allPartnerBtn->interactable()) << "the selected partner's filter again";
    EXPECT_EQ(rows(), all) << "and still all abilities";
}

// From the fishing scene's menu the room opens over the fishing page; its
// close gives the model back to the fishing figure, standing, the room's
// music stopped.
TEST_F(PartnerRoomTest, TheFishingMenuOpensTheRoomAndItsCloseGivesTheFigureBack) {
    Enter();
    ASSERT_TRUE(Tap("_fishingButton"));
    ASSERT_TRUE(RunUntil([] { return FlowNavigationHelper::HasPage(ePageUi::SelectMap_Ui); }));
    Settle(1.0, 3);
    ASSERT_TRUE(Tap("slotMap_1"));
    ASSERT_TRUE(Tap("btnStartGame"));
    Rivercast::RC_InGame_Ui* page = nullptr;
    ASSERT_TRUE(RunUntil([&page] {
        page = FlowNavigationHelper::GetPageViewController<Rivercast::RC_InGame_Ui>(ePageUi::InGame_Ui);
        return page && page->IsVisible;
    }));
    Settle(2.0, 10);
    ASSERT_TRUE(page->npc && page->npc->characterSystem);
    page->GoPartner(true);
    Settle(1.0, 3);
    ClosePopups({"Popup_ContentsTutorial"});
    ASSERT_TRUE(Room());
    EXPECT_EQ(Figure()->_characterSystem.get(), page->npc->characterSystem.get()) << "the room took the model";
    EXPECT_TRUE(MusicIs(Skerry::QX_Enum::eSound::BGM_Theme_70001));
    FlowNavigationHelper::BackKey();
    Settle(1.0, 3);
    EXPECT_FALSE(Room());
    ASSERT_TRUE(page->npc->characterSystem);
    EXPECT_EQ(page->npc->characterSystem->transform().parent(), &page->npc->transform()) << "back on the fishing figure";
    EXPECT_TRUE(MusicIs(Skerry::QX_Enum::eSound::None));
    ASSERT_TRUE(page->npc->partnerAnimator);
    EXPECT_EQ(page->npc->partnerAnimator->GetCurrentAnimatorStateInfo(0).name, "stand_basic_loop");
}

// A partner the content has no theme or voices for (70003): the room
// opens, plays no music and logs what it lacks.
TEST_F(PartnerRoomTest, APartnerBeyondTheContentsSoundsAndRowsOpensTheRoomQuietly) {
    json answer = json::parse(PartnersAnswer(70001, 1, 1));
    answer["partner_status"][0]["selected"] = false;
    answer["partner_status"].push_back({{"idx", 3}, {"partner_idx", 70003}, {"name", ""}, {"name_check", false},
                                        {"level", 9}, {"exp", 0}, {"selected", true}});
    server.Route("POST", "/partner/partnerinfoAll", testing::FakeResponse::Text(200, answer.dump()));
    Enter();
    Skerry::QX_Sound::Instance().JustStopNowBgm();
    OpenRoom();
    EXPECT_TRUE(MusicIs(Skerry::QX_Enum::eSound::None));
    EXPECT_EQ(TextOf(RoomObject("PartnerInfo"), "_partnerNameText"), "Maren");
    ASSERT_TRUE(Tap("_partnerClickBtn"));
    EXPECT_EQ(RoomParts(), kOptionMenu) << "no voice to play, the options open all the same";
}

// The lobby's rewarded ad: the answer's currencies land in the reward
// popup, the first one above 0 (coral here).
TEST_F(PartnerRoomTest, TheLobbysAdRewardShowsItsCurrencyInTheRewardPopup) {
    server.Route("POST", "/user/advetise/reward",
                 testing::FakeResponse::Text(
                     200, R"({"code":1000,"drop_currencies":{"coin":0,"coral":30,"pearl":0,"hook":5}})"));
    Enter();
    Lobby()->ShowAd();
    ASSERT_TRUE(RunUntil([] { return TopName() == "Popup_PartnerlReward"; }, 15));
    Settle(1.0, 3);
    auto* popup = TopRoot()->GetComponent<Rivercast::PartnerRewardViewContoller>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->textRewradInfo->text, "x30");
    EXPECT_EQ(popup->iconItem->spriteName(), "Item_6201");
    EXPECT_EQ(popup->textName->text, "Coral");
    ASSERT_TRUE(Tap("btnOk"));
    EXPECT_EQ(TopName(), "Lobby_Ui");
}

// The skill cells of the change popup are read-only: their buttons take no
// tap; a locked buff names the skill level that unlocks it.
TEST_F(PartnerRoomTest, TheChangePopupShowsTheSkillCellsReadOnly) {
    Enter();
    OpenRoom();
    ASSERT_TRUE(Tap("_changePartnerBtn"));
    engine::GameObject* popup = TopRoot();
    auto* change = popup->GetComponent<Rivercast::Partner_PopupChange>();
    ASSERT_TRUE(change && change->_activeScrollContent);
    ASSERT_GT(change->_activeScrollContent->childCount(), 0);
    engine::GameObject& cell = change->_activeScrollContent->GetChild(0).gameObject();
    auto* buff = cell.GetComponent<Rivercast::PartnerSkillItemViewController>();
    ASSERT_TRUE(buff);
    EXPECT_EQ(buff->_levelText->text, "S. Lv 2");
    EXPECT_TRUE(buff->_lockObj->activeSelf());
    EXPECT_NE(engine::EventSystem::TryTap(buff->_infoBtn->gameObject()).kind, engine::EventSystem::TapResult::Kind::Tapped);
    pump->Frames(3);
    EXPECT_EQ(TopName(), "Popup_PartnerChange") << "no detail opens from a read-only cell";
}

// An option's button hides the room and pushes its popup; when the popup
// does not open, the options come back rather than leaving a room with every
// part hidden.
TEST_F(PartnerRoomTest, AnOptionWhosePopupDoesNotOpenGivesTheOptionsBack) {
    Enter();
    OpenRoom();
    // A cheer page whose layout carries no view cannot be made.
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + "Popup_PartnerCheer",
                                        [](engine::GameObject& root) {
                                            engine::ViewNode("Popup_PartnerCheer").Stretch().BuildRoot(root);
                                        });
    for (const char* option : {"_cheerBtn"}) {
        SCOPED_TRACE(option);
        ASSERT_TRUE(Tap("_partnerClickBtn"));
        pump->Seconds(0.5); // the option buttons grow in
        published.clear();
        ASSERT_TRUE(Tap(option));
        ASSERT_EQ(published.size(), 2u);
        EXPECT_EQ(Parts(published[0]), std::vector<bool>(6, false));
        EXPECT_EQ(Parts(published[1]), kOptionMenu);
        EXPECT_EQ(TopName(), "Partner_Ui");
        EXPECT_EQ(RoomParts(), kOptionMenu);
        FlowNavigationHelper::BackKey();
        pump->Frame();
        EXPECT_EQ(RoomParts(), kRoomDefault) << "the back key closes the options, the room stays";
        ASSERT_TRUE(Room());
    }
}

// A drag across the room turns the partner about her vertical axis (the
// pixels dragged times 0.017453292 times the area's factor, in degrees);
// disabling the area gives her the unturned pose back.
TEST_F(PartnerRoomTest, ADragAcrossTheRoomTurnsThePartnerAndDisablingTheAreaUnturnsHer) {
    Enter();
    OpenRoom();
    auto* rotate = engine::FindWidget<Rivercast::Partner_TouchRotate>(Room()->gameObject(), "roomBackground");
    ASSERT_TRUE(rotate);
    engine::Transform& model = Figure()->_characterSystem->transform();
    rotate->_dragValue = 10.0f;
    rotate->DragStart(500.0f);
    rotate->DragOn(400.0f);
    rotate->DragOn(300.0f);
    EXPECT_NEAR(engine::Quaternion::Angle(model.localRotation(), engine::Quaternion::identity()),
                200.0f * 0.017453292f * 10.0f, 0.05f);
    rotate->DragEnd();
    rotate->DragOn(0.0f);
    EXPECT_NEAR(engine::Quaternion::Angle(model.localRotation(), engine::Quaternion::identity()),
                200.0f * 0.017453292f * 10.0f, 0.05f) << "no turn after the drag ended";
    rotate->SetEnabled(false);
    EXPECT_NEAR(engine::Quaternion::Angle(model.localRotation(), engine::Quaternion::identity()), 0.0f, 1e-3);
}

// Opening the room while its partner's theme plays does not start it again.
TEST_F(PartnerRoomTest, TheThemeIsNotRestartedWhileItPlays) {
    Enter();
    const auto plays = [] {
        std::size_t n = 0;
        if (auto* audio = engine::AudioManager::Instance())
            for (const auto& call : audio->calls())
                if (call.target == "BGM_Theme_70001" && call.operation.find("Play") != std::string::npos) ++n;
        return n;
    };
    OpenRoom();
    const std::size_t first = plays();
    EXPECT_GE(first, 1u);
    FlowNavigationHelper::BackKey();
    Settle(1.0, 3);
    ASSERT_FALSE(Room());
    ASSERT_TRUE(MusicIs(Skerry::QX_Enum::eSound::BGM_Theme_70001)) << "the theme plays on over the lobby";
    ASSERT_TRUE(Tap("_partnerButton"));
    ASSERT_TRUE(Room());
    EXPECT_EQ(plays(), first);
}

// The change popup as the login's partners make it, opened from the room's
// change button: each profile line shows from exactly its row's level on
// (below it, empty with its lock), the age, job and size lines read their
// texts, the nickname line the nickname under the default name, an
// automatic skill of level 0 the partner level that opens it with its lock,
// and with a single partner no button pages or selects.
TEST_F(PartnerRoomTest, TheChangePopupShowsTheProfileAndTheAutomaticSkillByTheLogin) {
    const auto login = [](int selected, int level70001, int level70002, bool named, bool single, int autoLevel) {
        json answer = json::parse(PartnersAnswer(selected, level70001, level70002, named));
        if (single) answer["partner_status"].erase(1);
        // The server holds a skill record for every owned partner: her
        // active skill's.
        for (const auto& partner : answer["partner_status"]) {
            const int index = partner["partner_idx"];
            answer["user_skill"].push_back({{"index", index}, {"partner_idx", index}, {"skill_type", 1},
                                            {"skill_id", index == 70001 ? 501 : 502}, {"skill_reinforce_lv", 1}});
        }
        if (autoLevel > 0)
            answer["user_skill"].push_back({{"index", 1}, {"partner_idx", selected}, {"skill_type", 2},
                                            {"skill_id", selected == 70001 ? 601 : 602},
                                            {"skill_reinforce_lv", autoLevel}});
        return answer.dump();
    };
    const std::string kLocked = "(locked)";
    struct Case {
        const char* what;
        std::string login;
        std::string name, level, nick, age, job, size;
        std::string autoLevel, autoCondition;
        bool autoLock, next, previous, select;
    };
    const std::string age1 = "She can tell a carp from a dace by its ripple alone.";
    const std::string job1 = "Her favourite treat is honey cake, still warm.";
    const std::string size1 = "She keeps a diary of every fish she has seen.";
    const std::string age2 = "She knows every current between the mill and the gorge.";
    const std::string job2 = "She sings to the fish, and swears it helps.";
    const Case cases[] = {
        {"a single partner, one level below her job line", login(70001, 2, 1, false, true, 0), "Quenna", "Lv 2", "",
         age1, kLocked, kLocked, "-", "Lv 3", true, false, false, false},
        {"at her job line's level, named", login(70001, 3, 1, true, false, 0), "Quenna", "Lv 3", "Marina", age1, job1,
         kLocked, "-", "Lv 3", true, true, false, false},
        {"one level below her size line, her automatic skill raised", login(70001, 7, 1, false, false, 1), "Quenna",
         "Lv 7", "", age1, job1, kLocked, "Lv 1", "-", false, true, false, false},
        {"at her size line's level", login(70001, 8, 1, false, false, 0), "Quenna", "Lv 8", "", age1, job1, size1, "-",
         "Lv 3", true, true, false, false},
        {"Lirabel one level below her nickname line", login(70002, 1, 4, false, false, 0), "Lirabel", "Lv 4", kLocked,
         age2, job2, kLocked, "-", "Lv 3", true, true, false, false},
        {"Lirabel at her nickname line's level", login(70002, 1, 5, false, false, 0), "Lirabel", "Lv 5", "", age2,
         job2, kLocked, "-", "Lv 3", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.Route("POST", "/partner/partnerinfoAll", testing::FakeResponse::Text(200, c.login));
        Enter();
        OpenRoom();
        ASSERT_TRUE(Tap("_changePartnerBtn"));
        ASSERT_EQ(TopName(), "Popup_PartnerChange");
        engine::GameObject* popup = TopRoot();
        auto shown = [popup](const std::string& name) {
            engine::GameObject* go = engine::FindChild(*popup, name);
            return go && go->activeSelf();
        };
        // A line's text, or "(locked)" while its lock shows (and its text is empty).
        auto line = [&](const std::string& text, const std::string& lock) {
            const std::string t = TextOf(popup, text);
            return shown(lock) ? kLocked + t : t;
        };
        EXPECT_EQ(TextOf(popup, "_infoNameText"), c.name);
        EXPECT_EQ(TextOf(popup, "_infoLevelText"), c.level);
        EXPECT_EQ(line("_infoNickNameText", "_unLockNickObj"), c.nick);
        EXPECT_EQ(line("_infoAgeText", "_unLockAgeObj"), c.age);
        EXPECT_EQ(line("_infoJopText", "_unLockJopObj"), c.job);
        EXPECT_EQ(line("_infoSizeText", "_unLockSizeObj"), c.size);
        EXPECT_EQ(shown("_autoLvObj") ? TextOf(popup, "_autoLvText") : "-", c.autoLevel);
        EXPECT_EQ(shown("_autoCondLvObj") ? TextOf(popup, "_autoCondLvText") : "-", c.autoCondition);
        EXPECT_EQ(shown("_autoLockObj"), c.autoLock);
        auto* change = popup->GetComponent<Rivercast::Partner_PopupChange>();
        ASSERT_TRUE(change);
        EXPECT_EQ(change->_nextBtn->interactable(), c.next);
        EXPECT_EQ(change->_previousBtn->interactable(), c.previous);
        EXPECT_EQ(change->_selectBtn->interactable(), c.select);
        if (!c.next) {
            EXPECT_FALSE(shown("_newMark"));
            EXPECT_NE(engine::EventSystem::TryTap(change->_nextBtn->gameObject()).kind,
                      engine::EventSystem::TapResult::Kind::Tapped);
            EXPECT_NE(engine::EventSystem::TryTap(change->_selectBtn->gameObject()).kind,
                      engine::EventSystem::TapResult::Kind::Tapped);
            Settle(1.0, 3);
            EXPECT_EQ(TextOf(popup, "_infoNameText"), c.name);
            EXPECT_EQ(Requests("/partner/partnerChange"), 0u);
        }
        engine::PlayerPrefs::Close();
        engine::Statics::ResetAll();
        broker_.Dispose();
        published.clear();
    }
}

} // namespace
