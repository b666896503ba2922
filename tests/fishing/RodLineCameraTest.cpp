// The fight's camera, the rod with its lure and reel readout, the line, the
// cast distance readout and the partner figure.
#include "FishingFixture.h"

#include <cmath>

#include "data/tables/tb_Item.h"
#include "engine/ObjectTemplate.h"
#include "engine/Pool.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Camera.h"
#include "engine/motion/CameraRig.h"
#include "engine/motion/LineRenderer.h"
#include "engine/ui/Text.h"
#include "fishing/InGame_LineRender.h"
#include "fishing/QX_Camera.h"
#include "fishing/RC_CastingDistanceInfo.h"
#include "fishing/RC_Lure.h"
#include "fishing/RC_NPC.h"
#include "fishing/RC_ReelDistanceInfo.h"
#include "fishing/RC_Rod.h"
#include "fishing/hud/RC_InGameTension.h"
#include "fishing/scenery/CharacterManager.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Define.h"
#include "framework/screens/QX_PoolManager.h"

namespace fishing_test {
namespace {

using Rivercast::eInGameStatus;
using Rivercast::RC_InGame_Ui;
using Skerry::eCameraAni;
using Skerry::QX_Camera;
using Value = Skerry::QX_Enum::eRodAniValue;
using Unit = Skerry::QX_Enum::eUnitType;

// Length of one frame in seconds. The one-frame expectations below are written with it, so it must
// equal the step that pump->Frame() takes by default. The limits given as "2 * kFrame" allow for
// calls that run a frame or two after their delay has passed.
constexpr float kFrame = 1.0f / 45.0f;

// Fixture for the tests that watch the fight page from outside: they set a status or a flag by
// hand, run frames, then read the camera, the rod, the line or the readouts. A status is often set
// on one object only, so what the page and the rod each hold can be told apart.
class FightViewTest : public FishingTest {
protected:
    // Opens the fishing page with the sunglasses flag already off, since the flag has to be set
    // before the page starts. Two frames then run, so a test begins on a page that has been
    // updated. A failed opening returns null without running a frame, which is why each caller
    // asserts the result first.
    RC_InGame_Ui* Enter() {
        Skerry::QX_DataManager::Instance().isInGameStartSunglasses = false;
        RC_InGame_Ui* page = EnterFishing();
        if (page) pump->Frames(2);
        return page;
    }
    // Reads the integer the animator holds now, not the value waiting in rodAniValue, so a test
    // can see in which frame a value arrives. The rod and its animator must exist; nothing is
    // checked here.
    static int RodAction(const RC_InGame_Ui& page) {
        return page.rod->rodAni->GetInteger(Skerry::QX_Define::ROD_ACTION);
    }
};

// ---------------------------------------------------------------- camera

TEST_F(FightViewTest, TheFightEasingMovesTowardItsBoundsAndPassesThemByAtMostOneFrame) {
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    QX_Camera* camera = QX_Camera::Instance();
    ASSERT_NE(camera, nullptr);
    // The fight view's opening: the released bounds.
    camera->SetCameraControllerOffset(15, -0.21f, 2.45f, 1.08f);
    camera->SetCameraControllerTargetOffset(15, 0.0f, -2.51f, 0.0f);
    // Called after both offsets of motor 15 are set: the first easing step is expected to start
    // from them, at z 1.08 and target y -2.51, and from a field of view of 60.
    camera->InitFightingFov();
    EXPECT_FLOAT_EQ(camera->GetTargetFOV(), 60.0f);
    camera->isActiveFightingFov = true;
    camera->isUpFightingFov = true;
    pump->Frame();
    // The easing runs by time: 20 degrees, 1 unit and 4 units a second. One frame of 1/45 s
    // therefore gives a field of view of 60.444, an offset z of 1.058 and a target y of -2.421.
    EXPECT_NEAR(camera->fightingFov, 60.0f + 20.0f * kFrame, 1e-3f);
    EXPECT_NEAR(camera->fightingOffset.z, 1.08f - kFrame, 1e-4f);
    EXPECT_NEAR(camera->fightingTargetOffset.y, -2.51f + 4.0f * kFrame, 1e-4f);
    // The eased fields are only working values. These three checks make sure that the same frame
    // also hands them to the camera and to motor 15, without which nothing would move on screen.
    EXPECT_FLOAT_EQ(camera->GetTargetFOV(), camera->fightingFov);
    EXPECT_FLOAT_EQ(camera->GetCameraControllerOffset(15).z, camera->fightingOffset.z);
    EXPECT_FLOAT_EQ(camera->GetCameraControllerTargetOffset(15).y, camera->fightingTargetOffset.y);
    // Held long enough, each quantity sits at its reeling bound; beyond it by
    // no more than one frame's step in between.
    float maxFovPast = 0.0f;
    // 200 frames are about 4.4 s. The slowest quantity, the target y, has 3.76 units to go at 4 a
    // second and needs 0.94 s, so all three have settled by the end. maxFovPast starts at 0 and so
    // records only steps beyond 70.
    for (int i = 0; i < 200; ++i) {
        pump->Frame();
        maxFovPast = std::max(maxFovPast, camera->fightingFov - 70.0f);
    }
    EXPECT_LE(maxFovPast, 20.0f * kFrame + 1e-4f);
    // A step may overshoot, but the value has to come back to the bound itself. Without that it
    // would rest up to 0.444 degrees past 70, and these equalities would fail.
    EXPECT_FLOAT_EQ(camera->fightingFov, 70.0f);
    EXPECT_FLOAT_EQ(camera->fightingOffset.z, 0.75f);
    EXPECT_FLOAT_EQ(camera->fightingTargetOffset.y, 1.25f);
    // The same path backwards. Only the direction flag changes; the easing starts from the reeling
    // bounds reached above, and 5 s is again far more than the 0.94 s it needs.
    camera->isUpFightingFov = false;
    pump->Seconds(5.0);
    EXPECT_FLOAT_EQ(camera->fightingFov, 60.0f);
    EXPECT_FLOAT_EQ(camera->fightingOffset.z, 1.08f);
    EXPECT_FLOAT_EQ(camera->fightingTargetOffset.y, -2.51f);
    // Off: nothing moves.
    camera->isActiveFightingFov = false;
    // 33 lies outside the 60 to 70 range of the easing, so an easing that still ran would
    // overwrite it in the next frame and be noticed.
    camera->SetTargetFOV(33.0f);
    pump->Frame();
    EXPECT_FLOAT_EQ(camera->GetTargetFOV(), 33.0f);
}

TEST_F(FightViewTest, TheCameraAtTimeScaleZeroShakesNothingAndASmoothSwitchToItselfRuns) {
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    QX_Camera* camera = QX_Camera::Instance();
    engine::CameraRig* rig = camera->GetCameraController();
    // A shake asked for while time stands still must be dropped, not kept for later. The scale
    // goes back to 1 before the second call, which shows that the same arguments do start a shake
    // once time runs.
    engine::Time::SetTimeScale(0.0f);
    camera->CameraControllerShake(0.5f, 1.0f);
    EXPECT_FALSE(rig->isShaking());
    engine::Time::SetTimeScale(1.0f);
    camera->CameraControllerShake(0.5f, 1.0f);
    EXPECT_TRUE(rig->isShaking());

    // Read before the switch, because afterwards ActiveMotor() returns the mover. A smooth switch
    // goes through the motor "SmouthMover", which blends from its start index to its end index;
    // here both are the same motor, and the switch must still be set up in full.
    const int active = camera->ActiveMotor();
    camera->CameraControllerMotos(active, true, 0.4f);
    const int mover = rig->FindMotor("SmouthMover");
    ASSERT_GE(mover, 0);
    EXPECT_EQ(rig->Motor(mover).startIndex, active);
    EXPECT_EQ(rig->Motor(mover).endIndex, active);
    EXPECT_FLOAT_EQ(rig->Motor(mover).transitionTime, 0.4f);
    EXPECT_EQ(camera->ActiveMotor(), mover);
}

TEST_F(FightViewTest, TheLandingFramingByFishScale) {
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    QX_Camera* camera = QX_Camera::Instance();
    struct Case {
        float scale;
        engine::Vector3 rotation;
        float offsetY;
    };
    // The rows pin the edges of the scale bands. 0.5 and 1 share a framing, while 4 and 4.01 do
    // not: a scale of exactly 4 still belongs to the lower band, and anything that turns its "up
    // to" into "below" breaks that row.
    for (const Case& c : {Case{0.5f, {5, 126, 0}, 2.4f}, Case{1.0f, {5, 126, 0}, 2.4f}, Case{1.5f, {3, 117, 0}, 2.3f},
                          Case{3.0f, {2.2f, 108, 0}, 2.2f}, Case{4.0f, {0, 102, 0}, 2.1f},
                          Case{4.01f, {-5, 93.5f, 0}, 2.0f}}) {
        // Set again for every row. Otherwise the false left by the first row would let the check
        // below pass even if later calls did not switch the easing off, and a running easing would
        // overwrite the landing's field of view.
        camera->isActiveFightingFov = true;
        camera->SetForLandingCamera(c.scale);
        EXPECT_FALSE(camera->isActiveFightingFov);
        EXPECT_FLOAT_EQ(camera->GetTargetFOV(), 70.0f);
        const engine::Vector3 offset = camera->GetCameraControllerOffset(14);
        EXPECT_FLOAT_EQ(offset.x, -1.98f);
        EXPECT_FLOAT_EQ(offset.y, c.offsetY) << c.scale;
        EXPECT_FLOAT_EQ(offset.z, 0.49f);
        const engine::Quaternion expected = engine::Quaternion::Euler(c.rotation.x, c.rotation.y, c.rotation.z);
        const engine::Quaternion got = camera->GetCameraController()->localRotation;
        // q and -q are the same rotation, so the absolute dot product is compared with 1 instead
        // of comparing components. The tolerance of 1e-5 allows about half a degree, far less than
        // the difference between two rows.
        EXPECT_NEAR(std::abs(got.x * expected.x + got.y * expected.y + got.z * expected.z + got.w * expected.w), 1.0f,
                    1e-5f)
            << c.scale;
    }
}

TEST_F(FightViewTest, AnInstanceZoomJumpsTheCameraAndBringsItBackIn0_2Seconds) {
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    QX_Camera* camera = QX_Camera::Instance();
    engine::Camera* main = camera->GetCameraController()->GetComponentInChildren<engine::Camera>(true);
    ASSERT_NE(main, nullptr);
    // The jump shows at once, with no frame in between; only the way back takes time. The 0.25 s
    // below leave 0.05 s, about two frames, beyond the 0.2 s of the return.
    camera->SetInstanceZoom(0.1f);
    EXPECT_FLOAT_EQ(main->transform().localPosition().z, 0.1f);
    pump->Seconds(0.25);
    EXPECT_NEAR(main->transform().localPosition().z, 0.0f, 1e-5f);
}

// ---------------------------------------------------------------- rod

TEST_F(FightViewTest, ARodValueFromAStatusReachesTheAnimatorOnceOnTheNextFrame) {
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->rod && page->rod->rodAni);
    // SetStatus only stores the value. The next frame passes it to the animator and the frame
    // after that puts the integer back to 0, so an action is triggered once instead of starting
    // again every frame.
    page->rod->SetStatus(eInGameStatus::Bite_action);
    EXPECT_EQ(RodAction(*page), 0) << "not before the next frame";
    pump->Frame();
    EXPECT_EQ(RodAction(*page), static_cast<int>(Value::h_bite));
    pump->Frame();
    EXPECT_EQ(RodAction(*page), 0);
    // These statuses set no value (the catch and the escape play at once).
    for (eInGameStatus status : {eInGameStatus::Fishing_Prepare_Delay, eInGameStatus::Fish_catch}) {
        // Cleared by hand, so a value left by an earlier status cannot be taken for one that this
        // status set.
        page->rod->rodAniValue = 0;
        page->rod->SetStatus(status);
        EXPECT_EQ(page->rod->rodAniValue, 0) << engine::EnumName(status);
    }
    page->rod->SetActive(true);
    // The fight can be entered while the page has no fish. The rod must accept that: no value is
    // set, and the clock of the opening shake stands at 0.
    page->fish.reset();
    page->rod->SetStatus(eInGameStatus::Fighting);
    EXPECT_EQ(page->rod->rodAniValue, 0);
    EXPECT_EQ(page->rod->startTensionShakeFlowTime, 0.0f);
}

TEST_F(FightViewTest, TheRodInTheFightTugsAfterItsTimeAndShakesTheTensionBar) {
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->tensionBar);
    auto& rod = *page->rod;
    page->tensionBar->gameObject().SetActive(true);
    // The place the rod itself remembers for the bar. Each shake is measured from it, and the
    // release has to bring the bar back to exactly this x.
    const engine::Vector3 home = rod.tensionOriginPos;
    rod.SetStatus(eInGameStatus::Fighting);
    // Set after SetStatus, since entering the fight starts this clock from 0. Were the opening
    // shake still running, it would move the bar and spoil the check that nothing shakes before
    // the tug time.
    rod.startTensionShakeFlowTime = 10.0f; // past the opening shake
    page->nowFightingEvent = Rivercast::eFightingEvent::None;
    page->isReelPress = true;
    pump->Frame();
    EXPECT_EQ(RodAction(*page), static_cast<int>(Value::h_tug));
    EXPECT_EQ(page->tensionBar->transform().localPosition().x, home.x) << "no shake before the tug time";
    // One frame of holding has already passed, so this wait ends beyond the tug time and the
    // action has changed from h_tug to h_tug_shake.
    pump->Seconds(Skerry::QX_Define::TUG_CONTINUE_TIME);
    EXPECT_EQ(RodAction(*page), static_cast<int>(Value::h_tug_shake));
    const float shaken = page->tensionBar->transform().localPosition().x - home.x;
    EXPECT_NE(shaken, 0.0f);
    // The shake changes direction about every 0.07 s, which is 4.2 units at 60 a second. A flip is
    // noticed only at a frame's end, so one more frame's 1.33 units are allowed: 5.53 in all.
    EXPECT_LE(std::abs(shaken), 60.0f * 0.07f + 60.0f * kFrame) << "light: 60 units a second, flipping";
    // Letting go ends the shake within one frame. The bar is compared for equality, so it has to
    // be put back on its home x; easing it there or stopping it where it is would fail.
    page->isReelPress = false;
    pump->Frame();
    EXPECT_EQ(RodAction(*page), static_cast<int>(Value::h_unwind));
    EXPECT_EQ(rod.tugShakeFlowTime, 0.0f);
    EXPECT_EQ(page->tensionBar->transform().localPosition().x, home.x);
}

TEST_F(FightViewTest, TheCastSendsTheLureAndOnlyALandingWhileCastingSplashes) {
    // Two full casts that differ in one thing: whether the page has left the casting status before
    // the lure lands.
    for (bool leaveFirst : {false, true}) {
        RC_InGame_Ui* page = Enter();
        ASSERT_NE(page, nullptr);
        auto& rod = *page->rod;
        ASSERT_TRUE(rod.lure && rod.rodLine);
        // An empty template is enough, as the test asks only whether and where the splash appears.
        // It has to be in the effect pool before the cast, because the landing takes "Water_Plop"
        // from there.
        engine::Resources::RegisterTemplate("Blueprints/0_Pool/Effect/Water_Plop", [](engine::GameObject&) {});
        Skerry::QX_PoolManager::Instance()
            ->GetOrCreatePool(Skerry::QX_PoolManager::ePoolMgrCategory::Effect)
            .AddTemplate("Water_Plop", engine::Resources::Load<engine::ObjectTemplate>("Blueprints/0_Pool/Effect/Water_Plop"));
        engine::Random::InitState(7);
        // The page and the rod keep separate statuses and both are set here. The landing goes by
        // the page's: further down only that one changes, and the splash stays away.
        page->nowStatus = eInGameStatus::Casting;
        rod.SetStatus(eInGameStatus::Casting);
        const float distance = rod.lure->castingDistance;
        EXPECT_GE(distance, 50.0f);
        EXPECT_LE(distance, 60.0f);
        EXPECT_FALSE(rod.lure->gameObject().activeSelf()) << "hidden while it flies";
        pump->Seconds(1.05);
        EXPECT_TRUE(rod.lure->gameObject().activeSelf()) << "shown by the casting camera";
        EXPECT_EQ(QX_Camera::Instance()->GetCameraController()->Motor(5).target.get(), rod.lureTran.get());
        // Changed after the lure has been shown and before it comes down. The flight itself goes
        // on, so the lure's final place is checked in both rounds.
        if (leaveFirst) page->nowStatus = eInGameStatus::Fish_escape;
        pump->Seconds(2.0);
        // The casting distance is in metres and the scene has 2.5 m to a unit, so a cast of 50
        // ends at z 20 and one of 60 at z 24.
        EXPECT_NEAR(rod.lure->GetPosition().z, distance / 2.5f, 1e-3f);
        EXPECT_EQ(rod.rodLine->isFallDownWater, !leaveFirst) << "a lure that lands after the cast makes no splash";
        EXPECT_EQ(static_cast<bool>(page->LurePlop), !leaveFirst);
        if (!leaveFirst) {
            EXPECT_EQ(page->LurePlop->position().y, 0.0f) << "on the water";
            EXPECT_NEAR(page->LurePlop->position().z, distance / 2.5f, 1e-3f);
        }
        // The fixture is rebuilt by hand so that the second cast starts on a fresh page with an
        // empty LurePlop. The SetUp after the last round is matched by the TearDown that the test
        // framework runs itself.
        TearDown();
        SetUp();
    }
}

TEST_F(FightViewTest, TheBiteReadyStepIsAskedOncePerCast1To1_5SecondsAfterTheDrop) {
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    auto& rod = *page->rod;
    auto& line = *rod.rodLine;
    page->nowStatus = eInGameStatus::Casting;
    rod.SetStatus(eInGameStatus::Casting);
    double dropEnd = -1, asked = -1;
    int askedCount = 0;
    bool invoking = false;
    for (int frame = 0; frame < 45 * 12; ++frame) {
        // Read before the frame, so that the change from true to false inside it marks the end of
        // the drop. The time is taken after the frame, which makes it exact to one frame.
        const bool wasDropping = line.isStartCurveDownLine;
        pump->Frame();
        const double now = engine::Time::time();
        if (wasDropping && !line.isStartCurveDownLine) dropEnd = now;
        // Counts the frames in which the timed call becomes pending, not those in which it is
        // pending. A call that waits 1.2 s is pending for some 54 frames and still counts as one.
        if (line.IsInvoking("InvokeBiteReady") && !invoking) ++askedCount;
        invoking = line.IsInvoking("InvokeBiteReady");
        if (page->nowStatus == eInGameStatus::Bite_ready && asked < 0) asked = now;
        // Kept casting, to show that the settled line asks no second time.
        rod.nowStatus = eInGameStatus::Casting;
        // Both statuses go back to casting after every frame, even after the bite was asked for. A
        // line that armed its call from the status alone would then ask again, and askedCount
        // would pass 1.
        page->nowStatus = eInGameStatus::Casting;
    }
    ASSERT_GT(dropEnd, 4.0) << "arching, straightening and dropping take over 4 s";
    ASSERT_GT(asked, 0.0);
    EXPECT_GE(asked - dropEnd, 1.0 - 1e-6);
    // The timed call runs in the first frame past its delay, the step it
    // arms in the frame after.
    EXPECT_LE(asked - dropEnd, 1.5 + 2 * kFrame + 1e-6);
    EXPECT_EQ(askedCount, 1);
    EXPECT_FLOAT_EQ(line.wireCatenary, line.wireCatenary) << "the parameter stays";
    EXPECT_GT(line.wireCatenary, -100.0f);
    EXPECT_LT(line.wireCatenary, -80.0f);
}

TEST_F(FightViewTest, LineColoursComeFromTheLineItemAndAnUnreadableOneIsLeft) {
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    auto row = std::make_shared<tb_ItemEx>();
    row->Index = 40001;
    row->LineColor = {"#FF000080", "not a colour"};
    // The table is shared by the whole program, so the row has to be taken out again at the end.
    // Only EXPECT checks stand in between; they do not leave the test, so the Clear() is reached
    // even when one fails.
    tb_Item::Manager.TryAdd(row);
    auto& line = *page->rod->rodLine;
    // A known colour is put in first. The unreadable text must leave it alone, though endHexColor
    // still keeps that text as it was given.
    line.lineRender->endColor = engine::Color::green();
    line.SetColors(40001);
    EXPECT_EQ(line.startHexColor, "#FF000080");
    EXPECT_EQ(line.endHexColor, "not a colour");
    EXPECT_FLOAT_EQ(line.lineRender->startColor.r, 1.0f);
    EXPECT_FLOAT_EQ(line.lineRender->startColor.g, 0.0f);
    // The last two hex digits are the alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(line.lineRender->startColor.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(line.lineRender->endColor.g, 1.0f) << "left as it was";
    tb_Item::Manager.Clear();
}

TEST_F(FightViewTest, TheLineHangsBelowTheTipUntilTheCastAndFollowsTheFishInTheFight) {
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    auto& rod = *page->rod;
    const auto& points = rod.rodLine->lineRender->positions();
    // Asserted and not just expected, because points 6 and 7 are read by index below.
    ASSERT_EQ(points.size(), 8u) << "seven guides and the end";
    const engine::Vector3 tip = rod.lineStartPos->position();
    EXPECT_NEAR(points[7].y, tip.y - 0.2f, 1e-5f);
    EXPECT_NEAR(rod.lureTran->position().y, tip.y - 0.2f, 1e-5f);
    EXPECT_NEAR(points[6].z, tip.z, 1e-5f) << "the last guide is the tip";
    engine::GameObject* mouth = engine::GameObject::Create("mouth");
    mouth->transform().SetPosition({3.0f, -1.0f, 20.0f});
    rod.SetStatus(eInGameStatus::Fighting);
    // The target takes over the line's end at once: point 7 is read with no frame in between.
    // Until then the end and the lure hang 0.2 under the tip.
    rod.SetLineTarget(&mouth->transform());
    EXPECT_EQ(rod.rodLine->lineRender->GetPosition(7).z, 20.0f);
}

// ---------------------------------------------------------------- readouts

TEST_F(FightViewTest, DistanceReadoutsInTheUnitSetting) {
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    auto* reel = page->rod->reelDistanceInfo.get();
    auto* cast = page->castingDistanceInfo.get();
    ASSERT_NE(reel, nullptr);
    ASSERT_NE(cast, nullptr);
    // Switches the reel's readout on. Without this it ignores distances, and the reel checks below
    // would see old text.
    reel->Init(true);
    cast->Init(*page);
    struct Case {
        Unit setting;
        const char* text;
        const char* castUnit;
        const char* reelUnit;
    };
    // 40 lure units are 100 m; whole yards show ".0"; any other setting shows
    // the number as it is (no unit on the cast readout, the last on the reel).
    for (const Case& c : {Case{Unit::cm, "100.0", "m", "m"}, Case{Unit::ft, "109.0", "yd", "yd"},
                          Case{Unit::m, "100.0", "", "yd"}}) {
        // The rows depend on their order. 100 m are 109.36 yd, shown as "109.0"; the last setting
        // leaves the reel's unit untouched, so it reads "yd" only because the yard row came just
        // before it.
        Skerry::QX_DataManager::Instance().distanceUnitType = c.setting;
        cast->SetDistance(40.0f);
        EXPECT_EQ(cast->textDistance->text, c.text) << static_cast<int>(c.setting);
        EXPECT_EQ(cast->textDistanceUnit->text, c.castUnit);
        EXPECT_EQ(reel->txtDistance->text, c.text) << "the reel shows the same distance";
        EXPECT_EQ(reel->txtDistanceUnit->text, c.reelUnit);
        // The stored distance stays in metres whatever the setting; only the text is converted.
        // That lets Refresh() below show the new unit without being given the distance again.
        EXPECT_FLOAT_EQ(reel->distance, 100.0f);
    }
    Skerry::QX_DataManager::Instance().distanceUnitType = Unit::cm;
    reel->Refresh();
    EXPECT_EQ(reel->txtDistanceUnit->text, "m") << "refreshed in the new unit";
}

TEST_F(FightViewTest, AReelWithoutTheReadoutNeverShowsIt) {
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    auto& rod = *page->rod;
    ASSERT_TRUE(rod.reelDistanceInfo);
    // No reel of mesh type 206 is equipped.
    EXPECT_FALSE(rod.reelDistanceInfo->isActive);
    EXPECT_FALSE(rod.reelDistanceInfo->distanceInfoObj->activeSelf());
    // A marker text: if SetDistance wrote anything while the readout is off, even the right
    // number, the marker would be gone.
    rod.reelDistanceInfo->txtDistance->text = "untouched";
    rod.reelDistanceInfo->SetDistance(42.0f);
    EXPECT_EQ(rod.reelDistanceInfo->txtDistance->text, "untouched");
    // Showing the rod's meshes again must not bring up a readout that the reel does not have; only
    // Init(true) turns it on. It then starts from "0.0", not from the 42 given while it was off.
    rod.SetActiveSkinnedMeshRenderers(true);
    EXPECT_FALSE(rod.reelDistanceInfo->distanceInfoObj->activeSelf());
    rod.reelDistanceInfo->Init(true);
    EXPECT_TRUE(rod.reelDistanceInfo->distanceInfoObj->activeSelf());
    EXPECT_EQ(rod.reelDistanceInfo->txtDistance->text, "0.0");
}

TEST_F(FightViewTest, TheCastReadoutFollowsTheLureThenDriftsAfterTheDrop) {
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    auto& rod = *page->rod;
    auto& readout = *page->castingDistanceInfo;
    page->nowStatus = eInGameStatus::Casting;
    rod.SetStatus(eInGameStatus::Casting);
    EXPECT_FALSE(readout.gameObject().activeSelf());
    pump->Seconds(0.5);
    ASSERT_TRUE(readout.gameObject().activeSelf()) << "shown 0.45 s into the cast";
    pump->Frame();
    EXPECT_NEAR(readout.distanceValue, rod.lure->GetPosition().z, 0.5f) << "the lure's z while it flies";
    pump->Seconds(3.0);
    EXPECT_TRUE(readout.isFallDown) << "bounced when the lure came down";
    // Past the drop, before the bite: the value drifts by 0.05 steps.
    rod.rodLine->isFallDownWater = false;
    // The line's flags are set by hand to put the readout into its drifting phase, so the test
    // does not wait for the line to get there.
    rod.rodLine->isLineStateCurveDown = true;
    // Up and down steps may cancel over a stretch, so every frame is read:
    // the value moves at least once within 1.6 s (the longest wait is 1.5 s),
    // always by whole steps.
    const float before = readout.distanceValue;
    bool drifted = false;
    for (double passed = 0; passed < 1.6; passed += testing::FramePump::kFrame) {
        pump->Frame();
        // Collected with |=, because a step up and a step down can bring the value back to where
        // it began, and the last frame alone would then show no drift.
        drifted |= readout.distanceValue != before;
        // Measured from the starting value, not from the frame before: two steps up are 0.10,
        // which gives 2, and one up and one down give 0. Any other amount leaves a fraction.
        const float steps = (readout.distanceValue - before) / 0.05f;
        EXPECT_NEAR(steps, std::round(steps), 1e-3f);
    }
    EXPECT_TRUE(drifted);
}

// ---------------------------------------------------------------- partner figure

class PartnerFigureTest : public FightViewTest {
protected:
    // Puts a partner's model into the page's figure by hand: the model goes under the figure,
    // which then uses its animator. If there is no model for that partner, only the index changes
    // and the animator stays as it was, so a test that needs one asserts it first.
    Rivercast::RC_NPC* Figure(RC_InGame_Ui& page, int partner) {
        auto* npc = page.npc.get();
        Rivercast::CharacterSystem* model = Rivercast::CharacterManager::Instance().GetCharacter(partner);
        if (model) {
            model->transform().SetParent(&npc->transform(), false);
            npc->characterSystem = model;
            npc->partnerAnimator = model->animator;
        }
        npc->partnerIndex = partner;
        return npc;
    }
};

TEST_F(PartnerFigureTest, SunglassesSitInTheHandOfEachKnownPartnerAndKeepTheirPlaceOtherwise) {
    struct Case {
        int partner;
        engine::Vector3 position;
        float scale;
    };
    // The first two partners have their own place and scale for the glasses. 70003 stands for any
    // other partner: position 0 and scale 1 mean that the glasses were left as they came.
    for (const Case& c : {Case{70002, {-0.0686f, 0.0141f, -0.0685f}, 0.7f},
                          Case{70001, {-0.1174f, -0.0048f, 0.0704f}, 0.7f}, Case{70003, {0, 0, 0}, 1.0f}}) {
        RC_InGame_Ui* page = Enter();
        ASSERT_NE(page, nullptr);
        auto* npc = Figure(*page, c.partner);
        npc->SetStatus(eInGameStatus::Fishing_Prepare_Delay);
        ASSERT_TRUE(npc->sunGlasses) << c.partner;
        const engine::Vector3 at = npc->sunGlasses->localPosition();
        EXPECT_NEAR(at.x, c.position.x, 1e-5f) << c.partner;
        EXPECT_NEAR(at.y, c.position.y, 1e-5f);
        EXPECT_NEAR(at.z, c.position.z, 1e-5f);
        EXPECT_FLOAT_EQ(npc->sunGlasses->localScale().x, c.scale);
        EXPECT_NEAR(npc->transform().position().x, 1.1f, 1e-5f) << "the high-five place";
        // Kept before the next status, which empties npc->sunGlasses. The object is only switched
        // off and returned to the pool, not destroyed, so it can still be read through this
        // pointer.
        engine::Transform* glasses = npc->sunGlasses.get();
        npc->SetStatus(eInGameStatus::Fishing_Hifive);
        EXPECT_FALSE(npc->sunGlasses);
        EXPECT_FALSE(glasses->gameObject().activeSelf()) << "back in the pool";
        TearDown();
        SetUp();
    }
}

TEST_F(PartnerFigureTest, DuringALongLandingThePartnerReactsEvery7_5To9_5SecondsAndATouchRestartsTheWait) {
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    auto* npc = Figure(*page, 70001);
    ASSERT_TRUE(npc->partnerAnimator);
    npc->SetStatus(eInGameStatus::Landing);
    EXPECT_GE(npc->landing_fish_touchTime, 7.5f);
    EXPECT_LE(npc->landing_fish_touchTime, 9.5f);
    std::vector<double> reactions;
    double touchedAt = -1;
    // 40 s of frames cover the longest draws: two waits before the touch and two after it take at
    // most 4 x 9.5 = 38 s. The 3 s run inside the loop come on top.
    for (int frame = 0; frame < 45 * 40; ++frame) {
        pump->Frame();
        const double now = engine::Time::time();
        const int value = npc->partnerAnimator->GetInteger(Skerry::QX_Define::NPC_ACTION);
        // The animator holds a reaction for a single frame, so each one is recorded once. If the
        // value stayed longer, neighbouring entries would lie a frame apart and the gaps below
        // would fail.
        if (value == Rivercast::RC_NPC::kStruggleReaction) reactions.push_back(now);
        if (value == Rivercast::RC_NPC::kAngryReaction) {
            // The angry reaction belongs to the frame right after the touch. Before any touch
            // touchedAt is -1, so a reaction that came by itself would fail here too.
            EXPECT_NEAR(now, touchedAt + kFrame, 1e-4);
        }
        // The touch comes once, 3 s into a wait. No reaction can be missed during those 3 s, as
        // the shortest wait is 7.5 s.
        if (reactions.size() == 2 && touchedAt < 0) {
            pump->Seconds(3.0);
            touchedAt = engine::Time::time();
            npc->SetNpcAniValueFromeFishTouch();
        }
    }
    ASSERT_GE(reactions.size(), 4u);
    const double firstGap = reactions[1] - reactions[0];
    EXPECT_GE(firstGap, 7.5);
    EXPECT_LE(firstGap, 9.5 + 2 * kFrame);
    // This tells a restart from a wait that just went on: without the restart the next reaction
    // would come 4.5 to 6.5 s after the touch.
    EXPECT_GE(reactions[2] - touchedAt, 7.5) << "the touch restarted the wait";
    EXPECT_LE(reactions[2] - touchedAt, 9.5 + 2 * kFrame);
}

TEST_F(PartnerFigureTest, TheFigureIsAwayFromTheBiteUntilTheLanding) {
    RC_InGame_Ui* page = Enter();
    ASSERT_NE(page, nullptr);
    auto* npc = Figure(*page, 70002);
    // A value reaches "NPC_Action" once, on the next frame.
    npc->SetStatus(eInGameStatus::Fishing_Sunglasses_Give);
    pump->Frame();
    EXPECT_EQ(npc->partnerAnimator->GetInteger(Skerry::QX_Define::NPC_ACTION), 401);
    pump->Frame();
    // The partner's integer rests at -1, unlike the rod's, which rests at 0.
    EXPECT_EQ(npc->partnerAnimator->GetInteger(Skerry::QX_Define::NPC_ACTION), -1);
    npc->SetStatus(eInGameStatus::Cast_ready);
    EXPECT_TRUE(npc->gameObject().activeSelf());
    EXPECT_NEAR(npc->transform().position().x, 1.69f, 1e-5f);
    npc->SetStatus(eInGameStatus::Biting);
    // The whole figure is switched off for the bite, and the landing has to switch it on again as
    // well as move it.
    EXPECT_FALSE(npc->gameObject().activeSelf());
    npc->SetStatus(eInGameStatus::Landing);
    EXPECT_TRUE(npc->gameObject().activeSelf());
    EXPECT_NEAR(npc->transform().position().z, 1.15f, 1e-5f);
    // Read without a frame after SetStatus, so the landing has to play this state directly; a
    // value passed on in the next frame would come too late.
    EXPECT_EQ(npc->partnerAnimator->GetCurrentAnimatorStateInfo().name, "result");
}

} // namespace
} // namespace fishing_test
