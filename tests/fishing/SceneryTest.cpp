// The fishing scene's dressing as the player sees it: the sky over the sea
// (which of the four skies shows, how far a cross-fade has gone, the stage
// map's light beam), the caustics light pattern kept up to date once a
// frame, and the water splashed on the camera.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/Camera.h"
#include "engine/motion/Light.h"
#include "engine/motion/MeshRenderer.h"
#include "engine/motion/RenderTexture.h"
#include "engine/ui/ViewNode.h"
#include "fishing/InGameFishCalls.h"
#include "fishing/RC_InGame_Ui.h"
#include "fishing/scenery/Caustics_Generator.h"
#include "fishing/scenery/Caustics_Renderer.h"
#include "fishing/scenery/SkyManager.h"
#include "engine/Layers.h"
#include "fishing/scenery/WaterSplashOnCamera.h"
#include "framework/screens/FlowNavigationHelper.h"
#include "framework/screens/QX_UiManager.h"
#include "tests/fishing/FishingFixture.h"

namespace fishing_test {
namespace {

using Rivercast::RC_InGame_Ui;

// Gtest cases enter the fishing scene through the fixture, step a frame pump in known amounts and
// then read state straight from the live objects. The sky tests compare slot 0 of the sky manager,
// the current sky, with slot 1, the next one. The caustics tests compare render counts with the
// list of registered textures. The splash tests follow the main camera's target texture and a
// panel found by name. The sky manager and the texture registrations outlive a scene, so their
// tests measure from a value read first or go through the lobby and back.
constexpr double kStep = 0.25; // exact in binary: the counters add up without rounding

class SceneryTest : public FishingTest {
protected:
    // The base set-up runs first, then the map template is registered, so it is in place before a
    // test enters the scene.
    void SetUp() override {
        FishingTest::SetUp();
        // The first stage's map with its light beam, off as the content keeps it.
        engine::Resources::RegisterTemplate("Blueprints/0_Pool/Map/World_101", [](engine::GameObject& root) {
            // The beam starts inactive, so a test that finds it shining knows that running code
            // switched it on.
            engine::ViewNode("World_101").Children({engine::ViewNode("LongBeam").Inactive()}).BuildRoot(root);
        });
    }

    // Enters the scene and runs two more frames before handing over the page. Returns null when
    // entering failed, which is why the tests assert on the result before touching the scene.
    RC_InGame_Ui* Enter() {
        RC_InGame_Ui* page = EnterFishing();
        if (page) pump->Frames(2);
        return page;
    }

    // Looks the beam up afresh under the map's parent at each call; null when there is no map.
    static engine::GameObject* Beam() {
        engine::GameObject* map = engine::GameObject::Find("MapParent");
        return map ? engine::FindChild(*map, "LongBeam") : nullptr;
    }
    // The sky shown at a slot of the manager: its template's number 0..3 (-1 for none).
    static int SkyShown(int slot) {
        // The slot is not range checked; the tests pass only 0 and 1.
        const auto& sky = SkyManager::Instance()->m_pSky[static_cast<std::size_t>(slot)];
        if (!sky) return -1;
        const std::string& name = sky->gameObject().name();
        // The number comes from the last character of the object's name: a name ending in 1 gives
        // 0, one ending in 4 gives 3.
        return name.empty() ? -1 : name.back() - '1';
    }
    // Opacity of the sky in a slot, read from the material of the renderer found below it. A
    // missing sky, renderer or material gives -1, which cannot be mistaken for a fully transparent
    // 0.
    static float Alpha(int slot) {
        auto* sky = SkyManager::Instance()->m_pSky[static_cast<std::size_t>(slot)].get();
        auto* renderer = sky ? sky->gameObject().GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
        return renderer && renderer->material() ? renderer->material()->color.a : -1.0f;
    }
    // Frames of kStep until the manager starts a cross-fade; the play time it took.
    double UntilTheFadeStarts() {
        // Grows by one step for each check that finds no fade running, so 1920 such checks make
        // 480 s. The limit of 5000 leaves ample room beyond one full period.
        double played = 0.0;
        pump->Until(
            [&] {
                if (SkyManager::Instance()->m_flagSkyChange) return true;
                played += kStep;
                return false;
            },
            5000, kStep);
        return played;
    }
};

TEST_F(SceneryTest, TheSkyRunsItsCycleWithA10SecondFadeAfterEach480SecondsOfPlay) {
    ASSERT_NE(Enter(), nullptr);
    SkyManager* sky = SkyManager::Instance();
    ASSERT_TRUE(sky->isFlowTime) << "the fishing scene's sky changes over time";
    ASSERT_NE(Beam(), nullptr);
    bool wrapped = false;
    // Four changes in a row take the current sky through the whole cycle wherever it starts, so
    // exactly one round begins at number 3 and sets the wrap flag.
    for (int change = 0; change < 4; ++change) {
        const int current = SkyShown(0);
        const int next = SkyShown(1);
        ASSERT_GE(current, 0);
        EXPECT_EQ(next, SkyManager::NextSkyNum(current));
        EXPECT_EQ(Alpha(0), 1.0f);
        EXPECT_EQ(Alpha(1), 0.0f);
        // Skies are numbered from 0, so the third and fourth are 2 and 3.
        EXPECT_EQ(Beam()->activeSelf(), current >= 2) << "the beam shines with the third and fourth skies, sky " << current;
        // Time already on the counter when the round begins, from entering the scene or from
        // earlier play. It must be added to the time played here to reach 480; the tolerance of
        // 0.3 admits one step of 0.25.
        const float counted = sky->m_fSkyTime;
        const double played = UntilTheFadeStarts();
        EXPECT_NEAR(played + counted, 480.0, 0.3) << "change " << change;
        // 20 frames of 0.25 s are half of the 10 s fade, so the old sky has dropped from 1 to 0.5
        // and the new one has risen from 0 to 0.5.
        pump->Frames(20, kStep); // 5 s into the fade
        EXPECT_NEAR(Alpha(0), 0.5f, 1e-4f);
        EXPECT_NEAR(Alpha(1), 0.5f, 1e-4f);
        EXPECT_EQ(SkyShown(0), current) << "half-way the old sky is still the current one";
        pump->Frames(20, kStep); // the fade's end
        EXPECT_FALSE(sky->m_flagSkyChange);
        // At the end of the fade the next sky moves into slot 0, and slot 1 is filled with the one
        // that follows it, transparent again.
        EXPECT_EQ(SkyShown(0), next);
        EXPECT_EQ(SkyShown(1), SkyManager::NextSkyNum(next));
        EXPECT_EQ(Alpha(0), 1.0f);
        EXPECT_EQ(Alpha(1), 0.0f);
        EXPECT_EQ(Beam()->activeSelf(), next >= 2) << "sky " << next;
        if (current == 3) {
            EXPECT_EQ(next, 0) << "after the fourth sky comes the first";
            wrapped = true;
        }
    }
    EXPECT_TRUE(wrapped) << "four changes pass the fourth sky";
}

TEST_F(SceneryTest, PlayTimeStandsStillWhileTheGameIsPausedByATimeScaleOfZero) {
    ASSERT_NE(Enter(), nullptr);
    SkyManager* sky = SkyManager::Instance();
    const float counted = sky->m_fSkyTime;
    const int shown = SkyShown(0);
    engine::Time::SetTimeScale(0.0f);
    // 500 s is longer than the 480 s period, so a counter fed with unscaled time would have
    // started a fade by now.
    pump->Frames(2000, kStep); // 500 s of real time
    EXPECT_EQ(sky->m_fSkyTime, counted);
    EXPECT_FALSE(sky->m_flagSkyChange);
    EXPECT_EQ(SkyShown(0), shown);
    // The scale is set through a static call and not on an object of this test, so it is put back
    // to 1 at the end.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(SceneryTest, TheCounterAndARunningFadeCarryAcrossScenesAndTheFadeEndsInTheLobby) {
    ASSERT_NE(Enter(), nullptr);
    SkyManager* sky = SkyManager::Instance();
    // Stops well short of 480 s, so the scene is left with the counter part-way and no fade
    // running.
    pump->Seconds(300.0, kStep);
    const float counted = sky->m_fSkyTime;
    EXPECT_GT(counted, 299.0f);
    // Back to the lobby and into the fishing scene again: the count goes on.
    Rivercast::FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby);
    UntilTheBlindLifts();
    ASSERT_NE(EnterFishing(), nullptr);
    EXPECT_EQ(SkyManager::Instance(), sky) << "one manager, kept across scenes";
    // Entering the scene may itself add play time, hence at least and not equal. A counter
    // restarted on entry would fall far below the 300 s reached before.
    EXPECT_GE(sky->m_fSkyTime, counted);
    UntilTheFadeStarts();
    // Read after the fade began; slot 0 still holds the old sky until the fade is over.
    const int current = SkyShown(0);
    pump->Frames(8, kStep); // 2 s into the fade
    Rivercast::FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby);
    UntilTheBlindLifts();
    EXPECT_TRUE(sky->m_flagSkyChange) << "still fading after the change of scene";
    // 2 s of the fade ran in the fishing scene, so at most 8 s are left and 10 s in the lobby are
    // enough to finish it.
    pump->Seconds(10.0, kStep);
    EXPECT_FALSE(sky->m_flagSkyChange);
    EXPECT_EQ(SkyShown(0), SkyManager::NextSkyNum(current)) << "the fade ended in the lobby";
}

TEST_F(SceneryTest, TheSkyHolderTurnsHalfARoundIn100SecondsAndStartsAgain) {
    ASSERT_NE(Enter(), nullptr);
    engine::Transform& holder = SkyManager::Instance()->skyRotObj->transform();
    // The scene has already run some frames, so turns are measured from this rotation and not from
    // zero. Half a round in 100 s is 1.8 degrees a second: 45 after 25 s, 90 after 50 s.
    const engine::Quaternion start = holder.rotation();
    pump->Seconds(25.0, kStep);
    EXPECT_NEAR(engine::Quaternion::Angle(start, holder.rotation()), 45.0f, 1.0f) << "linear: a quarter of the way";
    pump->Seconds(25.0, kStep);
    EXPECT_NEAR(engine::Quaternion::Angle(start, holder.rotation()), 90.0f, 1.0f);
    // 99 s in all, 99 x 1.8 = 178.2 degrees, just before the turn ends.
    pump->Seconds(49.0, kStep);
    EXPECT_NEAR(engine::Quaternion::Angle(start, holder.rotation()), 178.2f, 1.0f) << "never beyond the half turn";
    // 101 s in all: the holder has jumped back and gone about 1.8 degrees again. Had it turned on,
    // the angle would still be near 180.
    pump->Seconds(2.0, kStep);
    EXPECT_LT(engine::Quaternion::Angle(start, holder.rotation()), 5.0f) << "each turn starts again from the start";
}

TEST_F(SceneryTest, ThePartnerRoomHidesTheSkyAndTheWaterAndTheirReturnShowsThem) {
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->waterRenderer);
    page->GoPartner(false);
    EXPECT_FALSE(SkyManager::Instance()->gameObject().activeSelf());
    EXPECT_FALSE(page->waterRenderer->activeSelf());
    // The return is made by calling the page's handler with the name of the screen that closed. No
    // frame runs in between, so both hiding and showing must take effect within the call itself.
    page->OnForeground("Partner_Ui");
    EXPECT_TRUE(SkyManager::Instance()->gameObject().activeSelf());
    EXPECT_TRUE(page->waterRenderer->activeSelf());
}

// ---------------------------------------------------------------- caustics

struct CausticsLight {
    // Plain pointers to two components of the same game object; the struct owns neither.
    engine::Light* light;
    Caustics_Generator* generator;
};

// Builds a light with a generator beside it. The textures and material are set after the component
// is added, so a frame must run before the results are read. The target may be null, which gives a
// generator with nothing to render into.
CausticsLight MakeCausticsLight(std::shared_ptr<engine::RenderTexture> target, std::shared_ptr<const engine::Texture2D> source) {
    engine::GameObject* go = engine::GameObject::Create("CausticsLight");
    auto* light = go->AddComponent<engine::Light>();
    auto* generator = go->AddComponent<Caustics_Generator>();
    generator->causticTexture = std::move(source);
    generator->renderTexture = std::move(target);
    generator->causticsMaterial = std::make_shared<engine::Material>();
    return {light, generator};
}

TEST_F(SceneryTest, TwoCausticsGeneratorsSharingATextureRenderItOnceAFrame) {
    ASSERT_NE(Enter(), nullptr);
    // Counted beforehand so that the later check sees just what this test adds: four generators,
    // but two distinct textures.
    const std::size_t registered = Caustics_Renderer::renderTextures.size(); // the scene's own light
    auto shared = std::make_shared<engine::RenderTexture>(256, 256, 0);
    auto own = std::make_shared<engine::RenderTexture>(128, 128, 0);
    auto source = std::make_shared<engine::Texture2D>();
    const CausticsLight a = MakeCausticsLight(shared, source);
    const CausticsLight b = MakeCausticsLight(shared, source);
    const CausticsLight c = MakeCausticsLight(own, source);
    const CausticsLight bare = MakeCausticsLight(nullptr, source);
    // Lets the new generators start; the render counts taken next are the baseline, so renders
    // made while starting do not matter.
    pump->Frame();
    const auto sharedAfterStart = shared->renderCount;
    const auto ownAfterStart = own->renderCount;
    pump->Frames(10);
    // Rendering once per generator would give 20 here.
    EXPECT_EQ(shared->renderCount - sharedAfterStart, 10u) << "one render a frame for the two generators";
    EXPECT_EQ(own->renderCount - ownAfterStart, 10u);
    EXPECT_EQ(Caustics_Renderer::renderTextures.size(), registered + 2) << "a texture registers once; no texture, no registration";
    EXPECT_EQ(a.light->cookie, shared) << "the light projects the pattern";
    EXPECT_EQ(b.light->cookie, shared);
    EXPECT_EQ(c.light->cookie, own);
    EXPECT_EQ(bare.light->cookie, nullptr);
}

TEST_F(SceneryTest, TheFishingScenesCausticsLightProjectsItsPatternRenderedOnceAFrameOverVisits) {
    ASSERT_NE(Enter(), nullptr);
    engine::GameObject* go = engine::GameObject::Find("CausticsLight");
    ASSERT_NE(go, nullptr);
    auto* generator = go->GetComponent<Caustics_Generator>();
    ASSERT_TRUE(generator && generator->renderTexture);
    EXPECT_EQ(go->GetComponent<engine::Light>()->cookie, generator->renderTexture);
    auto before = generator->renderTexture->renderCount;
    pump->Frames(5);
    EXPECT_EQ(generator->renderTexture->renderCount - before, 5u);
    // Back in the fishing scene: the new light shares the registration.
    Rivercast::FlowNavigationHelper::ChangeScene(Rivercast::eScene::Lobby);
    UntilTheBlindLifts();
    ASSERT_NE(EnterFishing(), nullptr);
    pump->Frames(2);
    // Fetched again because the earlier pointer belongs to the light of the first visit.
    generator = engine::GameObject::Find("CausticsLight")->GetComponent<Caustics_Generator>();
    // One entry after two visits. A second registration would show here as 2, and could show below
    // as 10 renders in 5 frames.
    EXPECT_EQ(Caustics_Renderer::renderTextures.size(), 1u);
    before = generator->renderTexture->renderCount;
    pump->Frames(5);
    EXPECT_EQ(generator->renderTexture->renderCount - before, 5u);
}

// ---------------------------------------------------------------- the splash

class SplashTest : public SceneryTest {
protected:
    // The splash component on the object the page refers to, or null when the page has no such
    // object.
    static WaterSplashOnCamera* Splash(RC_InGame_Ui& page) {
        return page.waterSplashOnCamera ? page.waterSplashOnCamera->GetComponent<WaterSplashOnCamera>() : nullptr;
    }
    // Null while no panel exists, so tests check the result before using it. The panel is there
    // only while a splash runs.
    static engine::Material* PanelMaterial() {
        engine::GameObject* panel = engine::GameObject::Find("WaterSplashPanel");
        auto* renderer = panel ? panel->GetComponent<engine::MeshRenderer>() : nullptr;
        return renderer ? renderer->material() : nullptr;
    }
};

TEST_F(SplashTest, ACatchSplashesTheCameraForFiveSecondsAndASecondRequestChangesNothing) {
    // 1080:2400 is 0.45, below 720:1280 at 0.5625, so the fixed size applies. The screen is set
    // before the scene is entered.
    engine::Device::SetScreen(1080, 2400, 420.0f);
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    WaterSplashOnCamera* splash = Splash(*page);
    ASSERT_NE(splash, nullptr);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Here the splash comes from the page's change of status; the other splash tests request it
    // directly.
    page->SetStatus(Rivercast::eInGameStatus::Fish_catch);
    ASSERT_TRUE(splash->isActive);
    ASSERT_TRUE(camera->targetTexture) << "the camera draws into the splash's texture";
    EXPECT_EQ(camera->targetTexture->width, 720) << "a screen narrower than 720:1280 splashes at 720 x 1280";
    EXPECT_EQ(camera->targetTexture->height, 1280);
    EXPECT_EQ(camera->targetTexture->depth, 24);
    EXPECT_EQ(camera->fieldOfView, 60.0f);
    engine::Material* material = PanelMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shader, "Custom/waterscreen1");
    EXPECT_EQ(material->GetTexture("_MainTex"), camera->targetTexture);
    EXPECT_NE(material->GetTexture("_Water"), nullptr);
    engine::GameObject* panel = engine::GameObject::Find("WaterSplashPanel");
    // The panel is scaled to the texture's width and height, one unit to a pixel.
    EXPECT_EQ(panel->transform().localScale(), engine::Vector3(720.0f, 1280.0f, 1.0f));

    pump->Seconds(3.0, kStep);
    // Kept for comparison: a restarted splash would bring another texture or panel.
    const auto texture = camera->targetTexture;
    ActiveWaterSplashOnCamera(*page); // within the five seconds
    EXPECT_EQ(camera->targetTexture, texture) << "the running splash is kept";
    EXPECT_EQ(engine::GameObject::Find("WaterSplashPanel"), panel);
    // 3 s and 2 s make the five. Had the second request restarted the time, the splash would run
    // until 8 s.
    pump->Seconds(2.0, kStep);
    EXPECT_FALSE(splash->isActive) << "the second request did not make it last longer";
    EXPECT_EQ(camera->targetTexture, nullptr) << "the camera draws to the screen again";
    EXPECT_EQ(engine::GameObject::Find("WaterSplashPanel"), nullptr);
}

TEST_F(SplashTest, AWideScreenSplashesAtTheSizeOfTheScreenWidgetsRoot) {
    engine::Device::SetScreen(1536, 2048, 320.0f); // 3:4, wider than 720:1280
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    const engine::Vector2 root = Skerry::QX_UiManager::Instance()->GetScreenFullSize();
    // Confirms the premise first, so that a wrong texture size below points to the splash and not
    // to the root.
    ASSERT_EQ(root, engine::Vector2(1536.0f, 2048.0f)) << "the root follows the screen";
    ActiveWaterSplashOnCamera(*page);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(camera && camera->targetTexture);
    EXPECT_EQ(camera->targetTexture->width, 1536);
    EXPECT_EQ(camera->targetTexture->height, 2048);
    engine::GameObject* panel = engine::GameObject::Find("WaterSplashPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform().localScale(), engine::Vector3(1536.0f, 2048.0f, 1.0f));
}

// Each splash waits 0.7 s before its timer runs, the first of the visit and
// every later one: the wait starts again with each splash.
TEST_F(SplashTest, EverySplashWaitsBeforeItsTimerRuns) {
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    WaterSplashOnCamera* splash = Splash(*page);
    ASSERT_NE(splash, nullptr);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ActiveWaterSplashOnCamera(*page);
        pump->Frames(2, kStep); // 0.5 s: still waiting
        ASSERT_NE(PanelMaterial(), nullptr);
        // The material has no timer value at all during the wait. In the second round this also
        // shows that nothing is left over from the first splash.
        EXPECT_FALSE(PanelMaterial()->HasFloat("_Timer"));
        pump->Frames(2, kStep); // 1 s: the timer runs at 0.1 a second
        // Two frames of 0.25 s past the wait: a splash that skipped it would read 0.1.
        EXPECT_FLOAT_EQ(PanelMaterial()->GetFloat("_Timer"), 0.05f);
        // Runs past the end of this splash, since a request made while one is active is ignored
        // and the next round would then test nothing new.
        pump->Seconds(5.0, kStep);
        ASSERT_FALSE(splash->isActive);
    }
}

// The panel is drawn on its own layer, "WaterSplash", which the game names.
TEST_F(SplashTest, ThePanelIsOnTheWaterSplashLayer) {
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    ActiveWaterSplashOnCamera(*page);
    engine::GameObject* panel = engine::GameObject::Find("WaterSplashPanel");
    ASSERT_NE(panel, nullptr);
    const int layer = engine::LayerMask::NameToLayer("WaterSplash");
    // Must come before the comparison: if the name were unknown and the panel sat on the default
    // layer, two equal numbers could hide it.
    ASSERT_GT(layer, 0) << "a layer of its own";
    EXPECT_EQ(panel->layer(), layer);
    EXPECT_EQ(engine::LayerMask::LayerToName(panel->layer()), "WaterSplash");
}

} // namespace
} // namespace fishing_test
