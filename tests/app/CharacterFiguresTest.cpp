// The character figures in the whole client, in-process on the virtual
// clock, against the loopback game server answering from the bundled new
// player's scenario: the item screen's rod model spawned in the lobby, shown,
// hidden back into its pool and shown again; the lobby's partner figures
// (placed, dressed, touched through their body's collider, the double-tap
// filter, the reactions by animation state, the one-frame animation value,
// the idle timer; a third partner in the scene's place with the unit touch
// box) and the lobby hand (hand only, wine glass, the watch
// choice and its one subscription).
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Pool.h"
#include "engine/PoolTemplate.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AudioManager.h"
#include "engine/motion/Camera.h"
#include "engine/motion/MeshRenderer.h"
#include "engine/motion/TouchGesture.h"
#include "engine/Device.h"
#include "engine/ui/ConsoleFront.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenStack.h"
#include "fishing/scenery/CharacterManager.h"
#include "framework/QX_App.h"
#include "framework/QX_Define.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/ViewController.h"
#include "lobby/LobbySceneController.h"
#include "lobby/RC_NPCLobby.h"
#include "lobby/RC_RodLobby.h"
#include "missions/tutorial/TutorialManager.h"
#include "player/PlayerViewModel.h"
#include "engine/Transform.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "engine/ui/ViewNode.h"
#include "fishing/RC_ReelDistanceInfo.h"
#include "fishing/scenery/PlayerCharacterSystem.h"
#include "fishing/scenery/RC_RodContainer.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_PoolManager.h"
#include "lobby/LobbyViewController.h"
#include "lobby/Lobby_PartnerMenu.h"
#include "testing/GameScenario.h"
#include "tests/app/PartnerRoomFixture.h"
#include "tests/app/ScenarioClient.h"

namespace {

using Category = Skerry::QX_PoolManager::ePoolMgrCategory;
using Rivercast::RC_RodContainer;

class CharacterFiguresTest : public app_test::ScenarioClientTest {
protected:
    CharacterFiguresTest()
        : ScenarioClientTest(testing::BundledNewPlayerScenario(app_test::SourceRoot()), "rc-character-figures") {}

    static LobbyViewController* Lobby() {
        return Rivercast::FlowNavigationHelper::GetPageViewController<LobbyViewController>(Rivercast::ePageUi::Lobby_Ui);
    }
    void EnterLobby() {
        StartClient(std::make_shared<engine::HeadlessGameSignIn>(), app_test::kEntryStandInPopups);
        ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr && Lobby()->IsVisible; }));
        Settle();
    }
    // Up to the lobby page with the entry's popups closed, so that nothing
    // lies over the figures.
    void EnterLobbyClear() {
        EnterLobby();
        for (bool closed = true; closed;) {
            closed = false;
            for (const auto& entry : engine::ScreenStack::OpenScreens())
                if (entry.name != "Lobby_Ui" && entry.root)
                    if (auto* view = entry.root->GetComponent<Skerry::ViewController>()) {
                        Rivercast::FlowNavigationHelper::Pop(view);
                        Settle();
                        closed = true;
                        break;
                    }
        }
    }
    static Rivercast::LobbySceneController* Scene() { return engine::FindObjectOfType<Rivercast::LobbySceneController>(); }
    static Rivercast::RC_NPCLobby* Figure(int partner) {
        for (auto& figure : Scene()->npc)
            if (figure && figure->PartnerIndex() == partner) return figure.get();
        return nullptr;
    }
    // A finger's tap (down and up within a frame of 0.01 s) where the
    // figure's body shows.
    void TapBody(Rivercast::RC_NPCLobby& figure) {
        ASSERT_TRUE(figure.npcTouch);
        const auto point = figure.npcTouch->ScreenPoint();
        ASSERT_TRUE(point);
        engine::Input::QueueTouchDown(*point);
        engine::Input::QueueTouchUp();
        pump->Frame(kTapFrame);
    }
    // Time from one tap to the next: `seconds` in all.
    void Between(double seconds) { pump->Seconds(seconds - kTapFrame, kTapFrame); }
    static constexpr double kTapFrame = 0.01;
    static bool MenuShown() { return Lobby()->partnerMenu && Lobby()->partnerMenu->activeInHierarchy(); }
    static std::size_t VoicesOf(const std::string& group) {
        std::size_t n = 0;
        if (auto* audio = engine::AudioManager::Instance())
            for (const auto& call : audio->calls())
                if (call.target == group) ++n;
        return n;
    }
    static std::string State(Rivercast::RC_NPCLobby& figure) {
        return figure._partnerAnimator->GetCurrentAnimatorStateInfo(0).name;
    }
    // Frames until the figure's animator is in that state.
    void UntilState(Rivercast::RC_NPCLobby& figure, const std::string& state) {
        ASSERT_TRUE(RunUntil([&] { return State(figure) == state; })) << "waiting for " << state << ", in " << State(figure);
    }

    static bool Spawned(const RC_RodContainer& container) {
        return Skerry::QX_PoolManager::Instance()->GetOrCreatePool(Category::Object).IsSpawned(&container.gameObject());
    }
};

// The container loads its figure once per pooled instance: shown, hidden
// back into the pool and spawned again, it is the same figure, dressed again
// (the new player's reel has no distance readout, so it stays hidden).
TEST_F(CharacterFiguresTest, TheItemScreenRodModelLoadsOnceAndGoesBackToItsPool) {
    EnterLobby();
    engine::GameObject* holder = engine::GameObject::Create("InventoryRodHolder");
    RC_RodContainer* container = RC_RodContainer::Spawn(&holder->transform());
    ASSERT_NE(container, nullptr);
    ASSERT_TRUE(container->rodParent);
    EXPECT_FALSE(container->playerObj) << "nothing is loaded before it is shown";

    container->SetActive(true);
    pump->Frame();
    ASSERT_TRUE(container->playerObj);
    EXPECT_TRUE(container->gameObject().activeInHierarchy());
    EXPECT_EQ(container->playerObj->transform().parent(), container->rodParent.get());
    EXPECT_EQ(container->rod.get(), container->playerObj.get());
    EXPECT_EQ(container->transform().parent(), &holder->transform());
    ASSERT_TRUE(container->reelDistanceInfo) << "the readout on the figure's Canvas";
    auto* readout = dynamic_cast<Rivercast::RC_ReelDistanceInfo*>(container->reelDistanceInfo.get());
    ASSERT_NE(readout, nullptr);
    EXPECT_FALSE(readout->isActive);
    engine::GameObject* readoutObject = engine::FindChild(*container->playerObj, "distanceInfoObj");
    ASSERT_NE(readoutObject, nullptr);
    EXPECT_FALSE(readoutObject->activeInHierarchy()) << "a reel without the readout never shows it";
    auto* system = container->_characterSystem.get();
    ASSERT_NE(system, nullptr);
    using Slot = Skerry::QX_Enum::ePartsType;
    ASSERT_NE(system->_partsSystem.Find(Slot::Reel), nullptr) << "dressed with the equipped reel";
    EXPECT_EQ(system->_partsSystem.Find(Slot::Reel)->Record->Index, 11023) << "reel 2001: mesh 102, parts 3";
    ASSERT_NE(system->_partsSystem.Find(Slot::Rod), nullptr);
    EXPECT_EQ(system->_partsSystem.Find(Slot::Rod)->Record->Index, 11012) << "rod 1001: mesh 101, parts 2";
    EXPECT_EQ(system->_partsSystem.Find(Slot::Hand), nullptr) << "the item screen shows no hand";
    // The line's third colour on the reel's "Lines" material.
    const auto reelMaterials = system->GetReelPartsMeterial();
    ASSERT_EQ(reelMaterials.size(), 2u);
    EXPECT_NEAR(reelMaterials[1]->color.r, 0xE8 / 255.0f, 1e-3f);
    EXPECT_NEAR(reelMaterials[1]->color.b, 0xCC / 255.0f, 1e-3f);

    const engine::Ref<engine::GameObject> figure = container->playerObj;
    container->SetActive(false);
    pump->Frame();
    EXPECT_FALSE(Spawned(*container));
    EXPECT_FALSE(container->gameObject().activeSelf());

    RC_RodContainer* again = RC_RodContainer::Spawn(&holder->transform());
    ASSERT_EQ(again, container) << "the pool gives the same container back";
    again->SetActive(true);
    pump->Frame();
    EXPECT_TRUE(Spawned(*again));
    EXPECT_EQ(again->playerObj.get(), figure.get()) << "no second figure";
    EXPECT_EQ(again->rodParent->gameObject().GetComponentsInChildren<Rivercast::PlayerCharacterSystem>(true).size(), 1u);
}

// The new player's two partners stand in the lobby: the selected 70001 and
// 70002, each in its clothes, with its touch box on its body.
TEST_F(CharacterFiguresTest, ThePartnersStandInTheLobbyDressedWithTheirTouchBoxes) {
    EnterLobbyClear();
    auto* scene = Scene();
    ASSERT_NE(scene, nullptr);
    auto* first = Figure(70001);
    auto* second = Figure(70002);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->arrIndex, 0);
    EXPECT_EQ(second->arrIndex, 1);
    EXPECT_EQ(second->transform().localPosition(), engine::Vector3(0.07f, -0.54f, 0.31f));
    EXPECT_EQ(first->transform().localPosition(), engine::Vector3(0.1f, -0.5f, 0.5f));
    ASSERT_TRUE(second->_characterSystem);
    EXPECT_EQ(second->_characterSystem->transform().parent(), &second->transform());
    engine::GameObject* body = second->_characterSystem->BodyObject();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->name(), "Body_7011");
    ASSERT_TRUE(second->npcCollider);
    EXPECT_EQ(&second->npcCollider->gameObject(), body);
    EXPECT_EQ(second->npcCollider->center, engine::Vector3(-0.83f, 2.8f, 1.0f));
    EXPECT_EQ(second->npcCollider->size, engine::Vector3(0.84f, 0.1f, 2.35f));
    EXPECT_EQ(first->npcCollider->center, engine::Vector3(0.77f, 2.0f, 1.0f));
    EXPECT_EQ(first->npcCollider->size, engine::Vector3(1.0f, 0.1f, 1.5f));
    ASSERT_TRUE(second->npcHeadDummy);
    EXPECT_EQ(second->npcHeadDummy->gameObject().name(), "DM_Head_Top");
    EXPECT_GE(second->aniIdleTime, 20.0f);
    EXPECT_LE(second->aniIdleTime, 27.0f);
    // The first partner wears its hair on its hair root.
    EXPECT_NE(engine::FindChild(first->_characterSystem->gameObject(), "DM_Hair_Root")->transform().childCount(), 0);
    UntilState(*second, "lobby_basic_loop");

    // Hiding the page gives the models back and removes the touch boxes.
    const engine::Ref<Rivercast::CharacterSystem> model = second->_characterSystem;
    Lobby()->Hide();
    EXPECT_FALSE(second->_characterSystem);
    EXPECT_FALSE(second->npcCollider);
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->gameObject().activeSelf());
    EXPECT_EQ(body->GetComponent<engine::BoxCollider>(), nullptr);
}

// A partner other than the first two (70003, in her dress) stands where the
// lobby's scene puts her third place and gets the unit touch box, through
// which a finger's tap opens the partner menu over her.
TEST_F(CharacterFiguresTest, AnyOtherPartnerKeepsTheScenesPlaceAndAUnitTouchBox) {
    nlohmann::json login = app_test::NewPlayerAnswer("/partner/partnerinfoAll");
    login["partner_status"].push_back({{"idx", 3}, {"partner_idx", 70003}, {"name", ""}, {"name_check", false},
                                       {"level", 1}, {"exp", 0}, {"selected", false}});
    login["user_costume"].push_back({{"index", 4}, {"user_idx", 0}, {"partner_idx", 70003}, {"item_idx", 7021},
                                     {"item_count", 1}, {"item_type", 31}, {"equip", true}});
    server.Route("POST", "/partner/partnerinfoAll", testing::FakeResponse::Text(200, login.dump()));
    EnterLobbyClear();
    auto* third = Figure(70003);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->arrIndex, 2);
    EXPECT_EQ(third->transform().localPosition(), engine::Vector3(2.4f, 0.0f, 0.0f)) << "the deck's third place";
    ASSERT_TRUE(third->_characterSystem);
    engine::GameObject* body = third->_characterSystem->BodyObject();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->name(), "Body_7021");
    ASSERT_TRUE(third->npcCollider);
    EXPECT_EQ(&third->npcCollider->gameObject(), body);
    EXPECT_EQ(third->npcCollider->size, engine::Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(third->npcCollider->center, engine::Vector3(0.0f, 0.0f, 0.0f));

    UntilState(*third, "lobby_basic_loop");
    TapBody(*third);
    Between(0.25);
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(Lobby()->touchedPartnerArrIndex, 2);
    EXPECT_TRUE(Lobby()->partnerMenu->GetComponent<Rivercast::Lobby_PartnerMenu>()->_changeButton->interactable());
}

// A tap on 70002's body, as a finger's: after 0.2 s the partner menu opens
// over it with its voice; a second single tap closes it. Two taps 0.15 s
// apart do nothing; 0.25 s apart they are two taps.
TEST_F(CharacterFiguresTest, TapsOnAFigureFilterDoubleTapsAndToggleThePartnerMenu) {
    EnterLobbyClear();
    auto* second = Figure(70002);
    ASSERT_NE(second, nullptr);
    UntilState(*second, "lobby_basic_loop");
    ASSERT_FALSE(MenuShown());

    TapBody(*second);
    EXPECT_FALSE(MenuShown()) << "a single tap waits for a second";
    Between(0.25);
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(Lobby()->touchedPartnerArrIndex, 1);
    EXPECT_EQ(VoicesOf("VC_Touch_70002"), 1u);
    EXPECT_TRUE(engine::FindChild(*Lobby()->partnerMenu, "_talkButton")->activeInHierarchy());
    EXPECT_TRUE(engine::FindChild(*Lobby()->partnerMenu, "_changeButton")->activeInHierarchy());
    UntilState(*second, "lobby_look_loop");

    // Two taps 0.15 s apart: a double tap, nothing at all.
    TapBody(*second);
    Between(0.15);
    TapBody(*second);
    pump->Seconds(0.5);
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(State(*second), "lobby_look_loop");
    EXPECT_EQ(VoicesOf("VC_Touch_70002"), 1u);

    // Two taps 0.25 s apart: two reactions. The first, in the look loop,
    // closes the menu without a voice and sends the figure back to its
    // idle loop; the second, from there, opens it again with the voice.
    TapBody(*second);
    Between(0.25);
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(VoicesOf("VC_Touch_70002"), 1u) << "no voice from the look loop";
    TapBody(*second);
    Between(0.25);
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(VoicesOf("VC_Touch_70002"), 2u);

    // The selected partner opens no menu.
    auto* first = Figure(70001);
    UntilState(*first, "lobby_basic_loop");
    TapBody(*first);
    Between(0.25);
    EXPECT_EQ(Lobby()->touchedPartnerArrIndex, 0);
    EXPECT_FALSE(MenuShown());
}

// Where a widget over a head shows: the point of it that is put there (its
// pivot), and its centre, on the screen.
engine::Vector2 PivotOf(const engine::GameObject& widget) {
    const auto* rect = widget.GetComponent<engine::RectTransform>();
    const engine::Rect shown = rect->ScreenRect();
    return {shown.x + shown.width * rect->pivot.x, shown.y + shown.height * rect->pivot.y};
}
engine::Vector2 CentreOf(const engine::GameObject& widget) {
    return widget.GetComponent<engine::RectTransform>()->ScreenRect().center();
}

// Where the player sees a figure's head top, and the point 0.2 of the canvas
// camera's units above it (its units are the screen's height over twice its
// size, whatever the depth of the head).
engine::Vector2 OverTheHead(const Rivercast::RC_NPCLobby& figure) {
    const engine::Vector3 head = engine::Camera::main()->WorldToScreenPoint(figure.npcHeadDummy->position());
    const float unit = static_cast<float>(engine::Device::screenHeight()) /
                       (2.0f * Rivercast::LobbySceneController::kCanvasCameraSize);
    return {head.x, head.y + LobbyViewController::kOverHeadRaise * unit};
}

void ExpectAt(engine::Vector2 shown, engine::Vector2 expected) {
    EXPECT_NEAR(shown.x, expected.x, 0.5f);
    EXPECT_NEAR(shown.y, expected.y, 0.5f);
}

// The selected marker stays over the selected partner's (70001's) head as
// the figure and the camera move; a touch on 70002 opens the partner menu
// standing over 70002's head, where a finger then lands on its buttons.
TEST_F(CharacterFiguresTest, TheSelectedMarkFollowsTheSelectedHeadAndTheMenuOpensOverTheTouchedOne) {
    EnterLobbyClear();
    auto* first = Figure(70001);
    auto* second = Figure(70002);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(first->npcHeadDummy);
    ASSERT_TRUE(second->npcHeadDummy);
    ASSERT_EQ(Lobby()->selectedPartnerArrIndex, 0);
    engine::GameObject& mark = *Lobby()->partnerSelectedMark;
    std::ostringstream out;
    engine::ConsoleFront front(out);
    EXPECT_NE(front.Render().find("selected_mark"), std::string::npos) << front.Render();
    ExpectAt(CentreOf(mark), OverTheHead(*first));

    const engine::Vector2 before = CentreOf(mark);
    first->transform().Translate({0.3f, 0.2f, 0.0f});
    pump->Frame(kTapFrame);
    ExpectAt(CentreOf(mark), OverTheHead(*first));
    EXPECT_GT(CentreOf(mark).x, before.x + 10.0f) << "the figure moved right";

    engine::Camera::main()->transform().Translate({-0.4f, -0.3f, 0.5f});
    pump->Frame(kTapFrame);
    ExpectAt(CentreOf(mark), OverTheHead(*first));

    UntilState(*second, "lobby_basic_loop");
    TapBody(*second);
    Between(0.25);
    ASSERT_TRUE(MenuShown());
    engine::GameObject& menu = *Lobby()->partnerMenu;
    ExpectAt(PivotOf(menu), OverTheHead(*second));
    EXPECT_GT(CentreOf(menu).y, OverTheHead(*second).y) << "the menu stands above the head";
    ExpectAt(CentreOf(mark), OverTheHead(*first));
    const std::string screen = front.Render();
    EXPECT_NE(screen.find("Talk"), std::string::npos) << screen;
    EXPECT_NE(screen.find("selected_mark"), std::string::npos) << screen;
    for (const char* name : {"_talkButton", "_changeButton"}) {
        engine::GameObject* button = engine::FindChild(menu, name);
        ASSERT_NE(button, nullptr);
        engine::GameObject* touched = engine::EventSystem::Raycast(CentreOf(*button));
        ASSERT_NE(touched, nullptr) << name;
        EXPECT_TRUE(touched->transform().IsChildOf(button->transform())) << name << ": a finger lands on " << touched->name();
    }
}

// The reactions by the sampled state, and the value on "NPC_Action" for
// exactly one frame.
TEST_F(CharacterFiguresTest, AFigureReactsByItsStateAndSendsAValueForOneFrame) {
    EnterLobbyClear();
    auto* second = Figure(70002);
    ASSERT_NE(second, nullptr);
    UntilState(*second, "lobby_basic_loop");
    engine::Animator& animator = *second->_partnerAnimator;
    const std::string action = Skerry::QX_Define::NPC_ACTION;

    second->OnTouchNpc(1);
    EXPECT_EQ(second->npcAniValue, 202);
    pump->Frame();
    EXPECT_EQ(animator.GetInteger(action), 202) << "sent this frame";
    pump->Frame();
    EXPECT_EQ(animator.GetInteger(action), -1) << "and -1 on the next";

    // In lobby_look_end nothing happens.
    animator.Play("lobby_look_end");
    const bool menu = MenuShown();
    second->OnTouchNpc(1);
    EXPECT_EQ(second->npcAniValue, -1);
    EXPECT_EQ(MenuShown(), menu);

    // From the idle the voice plays; the idle expiry in the look loop asks
    // for no idle, only the timer restarts.
    animator.Play("lobby_basic_idle");
    const std::size_t voices = VoicesOf("VC_Touch_70002");
    second->OnTouchNpc(1);
    EXPECT_EQ(VoicesOf("VC_Touch_70002"), voices + 1);
    pump->Frame();
    animator.Play("lobby_look_loop");
    second->lobbyFlowTime = second->aniIdleTime;
    pump->Frame();
    EXPECT_LT(second->lobbyFlowTime, 0.5f) << "the timer restarted";
    EXPECT_EQ(animator.GetInteger(action), -1) << "no idle asked for";
    animator.Play("lobby_basic_loop");
    second->lobbyFlowTime = second->aniIdleTime;
    pump->Frame();
    EXPECT_EQ(animator.GetInteger(action), 201) << "the idle, from the basic loop";

    // During the tutorial the figure looks at the player.
    TutorialManager::Instance()->isTutorial = true;
    second->InitNpcAniPlay();
    EXPECT_EQ(second->npcAniValue, 202);
    TutorialManager::Instance()->isTutorial = false;
    second->InitNpcAniPlay();
    EXPECT_EQ(second->npcAniValue, 200);
}

// The lobby hand: the figure with the hand and no rod or reel, the wine
// glass in the left hand, the watch the player chose, replaced at once on a
// change; two displays of the lobby leave one subscription to the choice.
TEST_F(CharacterFiguresTest, TheLobbyHandWearsTheChosenWatchThroughOneSubscription) {
    EnterLobbyClear();
    auto* hand = Scene()->rod.get();
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(hand->playerObj);
    auto* system = hand->_playerCharacterSystem.get();
    ASSERT_NE(system, nullptr);
    using Slot = Skerry::QX_Enum::ePartsType;
    ASSERT_NE(system->_partsSystem.Find(Slot::Hand), nullptr);
    EXPECT_EQ(system->_partsSystem.Find(Slot::Hand)->Record->Index, 11011);
    EXPECT_EQ(system->_partsSystem.Find(Slot::Rod), nullptr);
    EXPECT_EQ(system->_partsSystem.Find(Slot::Reel), nullptr);
    ASSERT_TRUE(hand->wineGlass);
    EXPECT_EQ(hand->wineGlass->parent()->gameObject().name(), "L_Hand_Dummy");
    EXPECT_NEAR(hand->wineGlass->localEulerAngles().z, 90.0f, 1e-3f);
    ASSERT_TRUE(hand->watch);
    auto player = Rivercast::GameIoc::PlayerViewModel();
    ASSERT_TRUE(player);
    EXPECT_EQ(hand->watch->gameObject().name().rfind("watch_" + std::to_string(player->WatchIndex.Value()), 0), 0u);
    EXPECT_EQ(hand->watch->parent()->gameObject().name(), "Watch_Root");

    // A second display of the page: Init again. The choice replaces the
    // watch at once.
    hand->Init(*Lobby());
    const engine::Ref<engine::Transform> old = hand->watch;
    player->SetWatchIndex(3);
    ASSERT_TRUE(hand->watch);
    EXPECT_EQ(hand->watch->gameObject().name().rfind("watch_3", 0), 0u);
    EXPECT_NE(hand->watch.get(), old.get());
    EXPECT_FALSE(old && old->gameObject().activeInHierarchy()) << "the old watch went back to its pool";

    // Disabled, the hand no longer follows the choice, and nothing listens
    // to it any more: the first display's subscription ended with the second.
    const engine::Ref<engine::Transform> third = hand->watch;
    hand->gameObject().SetActive(false);
    EXPECT_FALSE(player->WatchIndex.HasObservers());
    player->SetWatchIndex(2);
    EXPECT_EQ(hand->watch.get(), third.get());
}

} // namespace

// The partner models of a login belong to its account: the next login (a
// restart, an account link) drops them, and the lobby dresses new ones.
TEST_F(CharacterFiguresTest, ALoginDropsTheModelsOfTheEarlierOne) {
    EnterLobby();
    const engine::Ref<Rivercast::CharacterSystem> before(Rivercast::CharacterManager::Instance().GetCharaterAncherTrans(70001));
    ASSERT_TRUE(before) << "the lobby made the selected partner's model";

    Rivercast::FlowNavigationHelper::ChangeScene(Rivercast::eScene::Title);
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Title"; }));
    ASSERT_TRUE(RunUntil([] {
        return engine::SceneManager::GetActiveScene().name() == "Lobby" && Lobby() != nullptr && Lobby()->IsVisible;
    }));
    Settle();
    EXPECT_FALSE(before) << "the earlier login's model is gone";
    auto* now = Rivercast::CharacterManager::Instance().GetCharaterAncherTrans(70001);
    ASSERT_NE(now, nullptr) << "the lobby made it again";
    Rivercast::RC_NPCLobby* figure = Figure(70001);
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(figure->gameObject().activeInHierarchy());
}

namespace {

// Objects of that name under the root, the root included, active or not.
int CountNamed(const engine::Transform& root, const std::string& name) {
    int n = root.gameObject().name() == name ? 1 : 0;
    for (const engine::Transform* child : root.children()) n += CountNamed(*child, name);
    return n;
}

} // namespace

// A restart in the same process (the account link's, the background's)
// dresses the new login's model once: one body and one hair under the
// partner's model in the lobby, and the first login's hair is back in its
// pool, which holds as many worn copies as before.
TEST_F(CharacterFiguresTest, ASecondLoginDressesEachModelOnce) {
    EnterLobbyClear();
    const auto hairs = []() -> const engine::PoolTemplate& {
        auto* t = Skerry::QX_PoolManager::Instance()->GetOrCreatePool(Category::PartnerAccessories).FindTemplate("NPC_Item_7002");
        EXPECT_NE(t, nullptr);
        return *t;
    };
    auto* first = Rivercast::CharacterManager::Instance().GetCharaterAncherTrans(70001);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CountNamed(first->transform(), "Body_7001"), 1);
    EXPECT_EQ(CountNamed(first->transform(), "NPC_Item_7002"), 1);
    const std::size_t worn = hairs().spawnedCount();
    const std::size_t total = hairs().totalCount();

    for (int login = 2; login <= 3; ++login) {
        SCOPED_TRACE(login);
        Skerry::QX_App::Instance()->RestartApp();
        ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Title"; }));
        ASSERT_TRUE(RunUntil([] {
            return engine::SceneManager::GetActiveScene().name() == "Lobby" && Lobby() != nullptr && Lobby()->IsVisible;
        }));
        Settle();
        Rivercast::RC_NPCLobby* figure = Figure(70001);
        ASSERT_NE(figure, nullptr);
        ASSERT_TRUE(figure->_characterSystem);
        const engine::Transform& model = figure->_characterSystem->transform();
        EXPECT_EQ(model.gameObject().name(), "Character_70001");
        EXPECT_EQ(CountNamed(model, "Body_7001"), 1) << "one body";
        EXPECT_EQ(CountNamed(model, "NPC_Item_7002"), 1) << "one hair";
        EXPECT_EQ(figure->_characterSystem->BodyObject(), engine::FindChild(model.gameObject(), "Body_7001"));
        EXPECT_EQ(hairs().spawnedCount(), worn) << "the first login's hair went back to its pool";
        EXPECT_EQ(hairs().totalCount(), total) << "and is worn again, no new copy made";
    }
}
