// The sky over the lobby, through the real start-up: one of the four skies
// shows and stays, however long the lobby is open; the partner room hides it
// and its return shows it again.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/motion/MeshRenderer.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/scenery/SkyManager.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "lobby/LobbyViewController.h"
#include "tests/app/ScenarioClient.h"

namespace {

// Runs the real client up to a visible lobby, then steps virtual time in quarter-second frames and
// reads the sky manager's slots, timer and flags directly. Both tests expect slot 0 to hold the
// opaque sky and slot 1 a transparent one whenever no fade is running. The first stays in the
// lobby; the second goes to the fishing scene and back while a fade is under way.
class LobbySkyTest : public app_test::ScenarioClientTest {
protected:
    LobbySkyTest()
        : ScenarioClientTest(app_test::SourceRoot() / "testing" / "scenarios" / "returning-player.json", "rc-lobbysky") {}

    static LobbyViewController* Lobby() {
        return Rivercast::FlowNavigationHelper::GetPageViewController<LobbyViewController>(Rivercast::ePageUi::Lobby_Ui);
    }
    // Gives -1 when the slot, its renderer or its material is missing, so an expected 0 means a
    // sky that is there but transparent, not an empty slot.
    static float Alpha(int slot) {
        auto* sky = SkyManager::Instance()->m_pSky[static_cast<std::size_t>(slot)].get();
        auto* renderer = sky ? sky->gameObject().GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
        return renderer && renderer->material() ? renderer->material()->color.a : -1.0f;
    }
    std::shared_ptr<engine::HeadlessGameSignIn> signIn = std::make_shared<engine::HeadlessGameSignIn>();
};

TEST_F(LobbySkyTest, TheLobbysSkyIsChosenOnceAndNeverChanges) {
    StartClient(signIn, app_test::kEntryStandInPopups);
    ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr && Lobby()->IsVisible; }));
    Settle();
    SkyManager* sky = SkyManager::Instance();
    EXPECT_FALSE(sky->isFlowTime);
    ASSERT_TRUE(sky->m_pSky[0]) << "a sky shows over the lobby";
    EXPECT_EQ(sky->m_pSky[0]->parent(), &sky->skyRotObj->transform()) << "on the turning holder";
    EXPECT_EQ(Alpha(0), 1.0f);
    EXPECT_EQ(Alpha(1), 0.0f);
    // The object and its number are both kept: a sky replaced by another of the same number would
    // still fail the pointer check.
    engine::Transform* shown = sky->m_pSky[0].get();
    const int number = sky->m_nSkyNum;
    pump->Seconds(1000.0, 0.25); // more than two changes' worth of play
    EXPECT_FALSE(sky->m_flagSkyChange);
    // Stronger than the flag above: the timer has not even begun to count towards a change.
    EXPECT_EQ(sky->m_fSkyTime, 0.0f);
    EXPECT_EQ(sky->m_pSky[0].get(), shown);
    EXPECT_EQ(sky->m_nSkyNum, number);
    EXPECT_EQ(Alpha(0), 1.0f);

    Lobby()->SetActiveForOptimize(false); // what the partner room's opening does
    EXPECT_FALSE(sky->gameObject().activeSelf());
    Lobby()->OnForeground("Partner_Ui");
    EXPECT_TRUE(sky->gameObject().activeSelf());
}

TEST_F(LobbySkyTest, AFadeBegunInTheFishingSceneEndsInTheLobbyAndTheLobbyStartsNoOther) {
    StartClient(signIn, app_test::kEntryStandInPopups);
    ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr && Lobby()->IsVisible; }));
    Settle();
    Rivercast::FlowNavigationHelper::ChangeScene(Rivercast::eScene::InGame);
    ASSERT_TRUE(RunUntil([] {
        auto* page = Rivercast::FlowNavigationHelper::GetPageViewController<Rivercast::RC_InGame_Ui>(Rivercast::ePageUi::InGame_Ui);
        return page && page->IsVisible;
    }));
    SkyManager* sky = SkyManager::Instance();
    EXPECT_TRUE(sky->isFlowTime);
    // The limit is 3000 steps of 0.25 s, or 750 s, which leaves room beyond the 480 s a change
    // needs.
    ASSERT_TRUE(pump->Until([&] { return sky->m_flagSkyChange; }, 3000, 0.25)) << "480 s of play start a fade";
    pump->Frames(12, 0.25); // 3 s into it
    Rivercast::FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby);
    ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr && Lobby()->IsVisible; }));
    // The manager must outlive the scene change, since the pointer taken in the fishing scene is
    // read from here on.
    EXPECT_EQ(SkyManager::Instance(), sky);
    EXPECT_FALSE(sky->isFlowTime);
    EXPECT_TRUE(sky->m_flagSkyChange) << "the fade goes on over the lobby's new skies";
    pump->Seconds(10.0, 0.25);
    EXPECT_FALSE(sky->m_flagSkyChange) << "and ends there";
    EXPECT_EQ(Alpha(0), 1.0f);
    EXPECT_EQ(Alpha(1), 0.0f);
    const int number = sky->m_nSkyNum;
    // 600 s is longer than the 480 s after which the fishing scene would start another fade.
    pump->Seconds(600.0, 0.25);
    EXPECT_FALSE(sky->m_flagSkyChange);
    EXPECT_EQ(sky->m_nSkyNum, number);
}

} // namespace
