// Small screen components: safe area, platform sizes, drop-down list,
// multi-image button, touch-area filter, transform constraint, camera fit,
// animation events, random animation states, drag threshold, touch helper
// and fish jump.
#include "framework/screens/AnimationEventObserver.h"
#include "framework/screens/AutoFitCameraSize.h"
#include "framework/screens/CanvasSafeArea.h"
#include "framework/screens/ConstraintTransform.h"
#include "framework/screens/CustomDropDownList.h"
#include "framework/screens/DragSensitivity.h"
#include "framework/screens/InputHelper.h"
#include "framework/screens/PlatformCanvasScaler.h"
#include "framework/screens/QX_FishJump.h"
#include "framework/screens/QX_MultiImageButton.h"
#include "framework/screens/QX_PlatformRectTransform.h"
#include "framework/screens/QX_RaycastFilter.h"
#include "framework/screens/RandomAnimBehaviour.h"

#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/framework/screens/ScreensFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using engine::GameObject;
using engine::Vector2;

// Exercises small screen components one at a time on objects built by hand, then checks the
// rectangle, scale, colour or event result. Components that read their fields at creation are
// added to an inactive object, given their values and then activated. Others act once per frame or
// on queued input, so their tests pump a frame before looking. Widget supplies rectangles under
// one shared canvas, which makes screen coordinates predictable from the screen size set in the
// test.
class WidgetsTest : public screens_test::ScreensTest {
protected:
    // A root canvas over the whole screen and a widget in it.
    engine::RectTransform* Widget(const char* name, Vector2 size) {
        // The canvas is made on the first call and shared by later widgets of the same test, so
        // tests that need no canvas have none in the scene.
        if (!canvas) {
            canvas = GameObject::Create("Canvas");
            canvas->AddComponent<engine::RectTransform>();
            canvas->AddComponent<engine::Canvas>();
        }
        GameObject* go = GameObject::Create(name);
        auto* rect = go->AddComponent<engine::RectTransform>();
        // Passing false keeps the local values as they are instead of preserving the world
        // placement.
        go->transform().SetParent(&canvas->transform(), false);
        rect->sizeDelta = size;
        return rect;
    }
    GameObject* canvas = nullptr;
};

// Compares with a small float tolerance, since some expected anchors are quotients such as
// 102/2436.
void ExpectAnchors(const engine::RectTransform& r, Vector2 min, Vector2 max) {
    EXPECT_FLOAT_EQ(r.anchorMin.x, min.x);
    EXPECT_FLOAT_EQ(r.anchorMin.y, min.y);
    EXPECT_FLOAT_EQ(r.anchorMax.x, max.x);
    EXPECT_FLOAT_EQ(r.anchorMax.y, max.y);
}

TEST_F(WidgetsTest, TheSafeAreaPanelSpansTheScreenAndTheNotchAreaIsFixed) {
    engine::Device::SetScreen(1080, 2340, 420);
    auto* panel = Widget("Panel", {10, 10});
    // Only the minimum is changed. The maximum keeps its 0.5, so the next check can tell an
    // untouched rectangle from a stretched one.
    panel->anchorMin = {0.2f, 0.2f};
    auto* area = panel->gameObject().AddComponent<Skerry::CanvasSafeArea>(); // no panel yet: nothing moves
    ExpectAnchors(*panel, {0.2f, 0.2f}, {0.5f, 0.5f});
    area->Reset(); // the panel is its own rectangle
    ExpectAnchors(*panel, {0, 0}, {1, 1});
    engine::Device::SetScreen(1125, 2436, 458);
    auto* other = panel->gameObject().AddComponent<Skerry::QX_CanvasSafeArea>();
    other->_panel = panel;
    other->TryiPhoneXSafeArea();
    // On a screen 2436 high the panel starts 102 pixels from the bottom and ends at 2304, which
    // leaves 132 pixels at the top. The anchors are therefore about 0.042 and 0.946, while the
    // width stays full.
    ExpectAnchors(*panel, {0, 102.0f / 2436}, {1, 2304.0f / 2436});
}

TEST_F(WidgetsTest, PlatformRecordsSetTheScalerAndTheSizeAtCreation) {
    // As a layout makes them: the stored values first, then the creation notice.
    GameObject* root = GameObject::Create("Root");
    // While the object is inactive the components have not yet had their creation notice, so the
    // records below can be stored before they are read.
    root->SetActive(false);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    auto* platform = root->AddComponent<Skerry::PlatformCanvasScaler>();
    platform->_androidScaler = {1080, 1920, engine::CanvasScaler::ScreenMatchMode::Expand};
    platform->_iPhoneScaler = {1125, 2436, engine::CanvasScaler::ScreenMatchMode::Shrink};
    auto* rect = root->AddComponent<engine::RectTransform>();
    auto* size = root->AddComponent<Skerry::QX_PlatformRectTransform>();
    size->_android.Size = {300, 120};
    // Activation applies the Android records to both the scaler and the rectangle. The iPhone
    // record takes effect only through the explicit call further down.
    root->SetActive(true);
    EXPECT_EQ(scaler->referenceResolution, (Vector2{1080, 1920}));
    EXPECT_EQ(scaler->screenMatchMode, engine::CanvasScaler::ScreenMatchMode::Expand);
    EXPECT_EQ(rect->sizeDelta, (Vector2{300, 120}));
    platform->SetIPhoneScaler();
    EXPECT_EQ(scaler->referenceResolution, (Vector2{1125, 2436}));
}

// An item that keeps the close function it is given, so the test can call it at a moment of its
// own choosing, even after the list has been destroyed.
class CloseRecorder : public engine::Component, public IDropDownListItem {
public:
    // The parameter hides the member of the same name, so the member has to be reached through
    // this.
    void SetItemInfo(std::function<void()> close) override { this->close = std::move(close); }
    std::function<void()> close;
};

TEST_F(WidgetsTest, ADropDownListMakesItsItemsOnceAndItemsCanCloseIt) {
    GameObject* root = GameObject::Create("DropDown");
    // The list must not wake before its button, view, grid and item are assigned, hence the
    // inactive root.
    root->SetActive(false);
    auto* button = GameObject::Create("Open")->AddComponent<engine::Button>();
    auto* view = Widget("View", {200, 40});
    GameObject* grid = GameObject::Create("Grid");
    GameObject* item = GameObject::Create("Item");
    item->AddComponent<CloseRecorder>();
    // The original is inactive, yet the copies made from it are expected to be active, so the list
    // has to switch them on.
    item->SetActive(false);
    auto* list = root->AddComponent<CustomDropDownList>();
    list->openButton = button;
    list->transformView = view;
    list->gridObject = &grid->transform();
    list->originObject = item;
    list->tableData = true;
    list->openSize = {200, 300};
    root->SetActive(true);
    // The count has to be set before the first opening, because that is when the items are made.
    list->SetListCount(3);

    button->Press();
    EXPECT_TRUE(list->isOpen);
    ASSERT_EQ(list->objectList.size(), 3u);
    EXPECT_EQ(view->sizeDelta, (Vector2{200, 300}));
    EXPECT_TRUE(list->objectList[0]->activeSelf());
    EXPECT_EQ(list->objectList[0]->transform().parent(), &grid->transform());
    // The same button toggles the list. Closing restores 200 by 40, the size the view had before
    // it was opened.
    button->Press();
    EXPECT_FALSE(list->isOpen);
    EXPECT_EQ(view->sizeDelta, (Vector2{200, 40}));
    EXPECT_EQ(list->objectList.size(), 3u); // closing keeps them
    list->SetListCount(5);                  // too late: the list has its items
    list->OpenList();
    EXPECT_EQ(list->objectList.size(), 3u);

    // An item closes the list with what it was given; once the list is gone that does nothing.
    auto close = list->objectList[1]->GetComponent<CloseRecorder>()->close;
    ASSERT_TRUE(close);
    close();
    EXPECT_FALSE(list->isOpen);
    // This reference does not keep the item alive, so it can show that destroying the list's
    // object also destroys the items, although they were parented to a separate grid.
    const engine::Ref<GameObject> first = list->objectList[0].get();
    engine::Destroy(root);
    pump.Frame();
    EXPECT_FALSE(first); // its items went with it
    // The item's copy of the function outlives the list, so the call must notice that the list is
    // gone and not touch it.
    close();
}

TEST_F(WidgetsTest, TheMultiImageButtonTintsEveryGraphicUnderIt) {
    GameObject* root = GameObject::Create("Button");
    root->SetActive(false);
    auto* face = root->AddComponent<engine::Image>();
    auto* icon = GameObject::Create("Icon")->AddComponent<engine::Image>();
    icon->transform().SetParent(&root->transform(), false);
    auto* label = GameObject::Create("Label")->AddComponent<engine::Image>();
    // The label hangs under the icon and not under the button, so the tint has to reach
    // grandchildren as well as direct children.
    label->transform().SetParent(&icon->transform(), false);
    auto* button = root->AddComponent<QX_MultiImageButton>();
    button->targetGraphic = face;
    button->colors.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
    button->colors.colorMultiplier = 2.0f;
    root->SetActive(true);
    EXPECT_EQ(icon->crossFadeColor, (engine::Color{2, 2, 2, 2})); // normal white x 2
    button->SetInteractable(false);
    // The disabled colour of 0.5 times the multiplier of 2 gives 1 in all four channels, alpha
    // included.
    const engine::Color disabled{1, 1, 1, 1};
    EXPECT_EQ(face->crossFadeColor, disabled);
    EXPECT_EQ(icon->crossFadeColor, disabled);
    EXPECT_EQ(label->crossFadeColor, disabled);
}

TEST_F(WidgetsTest, TheMultiImageButtonSupportsOnlyTheColourTint) {
    GameObject* root = GameObject::Create("Button");
    auto* face = root->AddComponent<engine::Image>();
    auto* button = root->AddComponent<QX_MultiImageButton>();
    button->targetGraphic = face;
    button->transition = engine::Selectable::Transition::SpriteSwap;
    // Choosing the other transition does not throw by itself; the exception comes with the next
    // change of state.
    EXPECT_THROW(button->SetInteractable(false), std::logic_error);
}

TEST_F(WidgetsTest, TheTouchAreaIsTheBoxNotTheWidgetsRectangle) {
    engine::Device::SetScreen(1280, 720, 320);
    auto* rect = Widget("Fish", {200, 100}); // centred: x 540..740, y 310..410
    rect->gameObject().AddComponent<engine::Image>();
    auto* filter = rect->gameObject().AddComponent<QX_RaycastFilter>();
    // Without a box every point of the widget hits it.
    EXPECT_EQ(engine::EventSystem::Raycast({545, 315}), &rect->gameObject());
    EXPECT_TRUE(filter->IsRaycastLocationValid({735, 405}, nullptr));

    rect->pivot = {0, 0}; // the box is still placed from the widget's centre
    // With the pivot in the lower left corner this offset keeps the rectangle where it was: 640 -
    // 100 = 540 and 360 - 50 = 310. Only the pivot differs, so a box placed from the pivot instead
    // of the centre would miss the points below.
    rect->anchoredPosition = {-100, -50};
    auto* box = rect->gameObject().AddComponent<engine::BoxCollider2D>();
    // The box centre is 640 + 50 = 690 across and 360 up. Half of 40 by 20 on each side gives the
    // area noted on the next line.
    box->offset = {50, 0};
    box->size = {40, 20}; // x 670..710, y 350..370 on screen
    // Called by hand because the box was added after the filter, which has to look for it again.
    filter->Awake();
    struct Case {
        Vector2 point;
        bool hits;
    };
    // The left and lower edges belong to the box and the right and upper ones do not: 670,350
    // hits, while 710,360 and 690,370 miss. The point 545,315 lies on the widget but outside the
    // box.
    for (const Case& c : {Case{{690, 360}, true}, Case{{670, 350}, true}, Case{{710, 360}, false},
                          Case{{690, 370}, false}, Case{{545, 315}, false}, Case{{669.9f, 360}, false}}) {
        EXPECT_EQ(filter->IsRaycastLocationValid(c.point, nullptr), c.hits) << c.point.x << "," << c.point.y;
        EXPECT_EQ(engine::EventSystem::Raycast(c.point) == &rect->gameObject(), c.hits);
    }
}

TEST_F(WidgetsTest, AConstraintFollowsItsTargetsPlaceAndScale) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* target = GameObject::Create("Target");
    target->transform().SetParent(&parent->transform(), false);
    target->transform().SetLocalPosition({1, 0, 0});
    target->transform().SetLocalScale({3, 1, 1});
    target->transform().SetLocalEulerAngles({0, 90, 0});
    auto* follower = GameObject::Create("Follower")->AddComponent<ConstraintTransform>();
    EXPECT_FLOAT_EQ(follower->m_version, 1.04f);
    follower->m_target = &target->transform();
    // The follower copies its target during the frame, so nothing can be checked before one has
    // run.
    pump.Frame();
    // The target's local x of 1 is doubled by its parent, so the follower stands at 2 in world
    // space.
    EXPECT_EQ(follower->transform().position(), (engine::Vector3{2, 0, 0}));
    EXPECT_LT(engine::Quaternion::Angle(follower->transform().rotation(), target->transform().rotation()), 0.01f);
    EXPECT_EQ(follower->transform().localScale(), (engine::Vector3{3, 1, 1}));
    // The default mode copied the target's own scale of 3, 1, 1. This one multiplies in the
    // parent's 2 and gives 6, 2, 2.
    follower->scaleMode = ConstraintTransform::ScaleMode::HierarchyScale;
    pump.Frame();
    EXPECT_EQ(follower->transform().localScale(), (engine::Vector3{6, 2, 2}));
}

TEST_F(WidgetsTest, ABackdropFillsTheCamerasViewAtItsDistance) {
    auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->fieldOfView = 60;
    camera->SetAspect(16.0f / 9.0f);
    GameObject* backdrop = GameObject::Create("Backdrop");
    backdrop->transform().SetPosition({0, 0, 10});
    auto* fit = backdrop->AddComponent<Skerry::AutoFitCameraSize>();
    fit->_target = camera;
    pump.Frame();
    // Half of the 60 degree field of view at distance 10 gives a height of 2 x 10 x tan 30, about
    // 11.55. The width is that times 16/9, about 20.53, and the depth scale stays 1.
    const float h = 2 * 10 * std::tan(30 * 3.14159265f / 180);
    EXPECT_NEAR(backdrop->transform().localScale().y, h, 1e-3);
    EXPECT_NEAR(backdrop->transform().localScale().x, h * 16 / 9, 1e-3);
    EXPECT_FLOAT_EQ(backdrop->transform().localScale().z, 1);
}

TEST_F(WidgetsTest, AnimationEventsRunTheFirstHandlerOfTheirKey) {
    auto* observer = GameObject::Create("Partner")->AddComponent<Skerry::AnimationEventObserver>();
    std::vector<std::string> ran;
    observer->Register("gift", [&] { ran.push_back("first"); });
    observer->Register("gift", [&] { ran.push_back("second"); });
    observer->OnAnimationEvent("gift");
    observer->OnAnimationEvent("unknown");
    // An event that arrives from an animation is matched by its function name first. This one runs
    // the handler, the next has another name and is ignored, so "first" is recorded twice in all.
    observer->ReceiveAnimationEvent({0, "OnAnimationEvent", "gift", 0, 0});
    observer->ReceiveAnimationEvent({0, "OtherEvent", "gift", 0, 0});
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "first"}));
    // Unregistering clears the whole key; the second handler does not move up into the place of
    // the first.
    observer->Unregister("gift");
    observer->OnAnimationEvent("gift");
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(WidgetsTest, ARandomStateIsOneOfTheIdsOrZeroWithoutAny) {
    auto* animator = GameObject::Create("Skill")->AddComponent<engine::Animator>();
    RandomAnimBehaviour behaviour;
    behaviour.stateIDArray = {};
    // The 7 makes sure that the 0 below was written by the behaviour and is not just the
    // parameter's starting value.
    animator->SetInteger("ActiveSkillAnimID", 7);
    behaviour.OnStateMachineEnter(*animator);
    EXPECT_EQ(animator->GetInteger("ActiveSkillAnimID"), 0);
    behaviour.stateIDArray = {4, 5, 6};
    // A fixed seed makes the 60 draws repeatable, so finding all three ids does not depend on
    // luck.
    engine::Random::InitState(1);
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        behaviour.OnStateMachineEnter(*animator);
        seen.insert(animator->GetInteger("ActiveSkillAnimID"));
    }
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));
}

TEST_F(WidgetsTest, TheDragThresholdIsHalfACentimetre) {
    // Half a centimetre is 0.5 / 2.54 inch. At 320 dpi that is 62.99 pixels, cut to 62, and at 480
    // dpi 94.49, cut to 94. A density of 0 gives a threshold of 0.
    for (const auto& [dpi, pixels] : {std::pair{320.0f, 62}, std::pair{480.0f, 94}, std::pair{0.0f, 0}}) {
        engine::Device::SetScreen(1280, 720, dpi);
        // The threshold is worked out when the component is created, so each density needs a new
        // one.
        GameObject::Create("Screen")->AddComponent<Skerry::DragSensitivity>();
        EXPECT_EQ(engine::EventSystem::pixelDragThreshold(), pixels) << dpi;
    }
}

TEST_F(WidgetsTest, TheTouchHelperReadsTheFirstTouchOnly) {
    EXPECT_FALSE(Skerry::InputHelper::GetPress());
    EXPECT_EQ(Skerry::InputHelper::GetAxis(), Vector2::zero());
    EXPECT_EQ(Skerry::InputHelper::GetPosition(), Vector2::zero());
    engine::Input::QueueTouchDown({100, 200});
    engine::Input::QueueMouseDown({5, 5}); // the mouse is not read
    // Queued input becomes visible with the next frame. Down holds for that frame only, while
    // press goes on until the touch ends.
    pump.Frame();
    EXPECT_TRUE(Skerry::InputHelper::GetDown());
    EXPECT_TRUE(Skerry::InputHelper::GetPress());
    EXPECT_EQ(Skerry::InputHelper::GetPosition(), (Vector2{100, 200}));
    engine::Input::QueueTouchMove({150, 180});
    pump.Frame();
    EXPECT_FALSE(Skerry::InputHelper::GetDown());
    // The touch moved by 50 and -20 pixels and the axis reports 0.5 and -0.2, which is the
    // movement divided by 100.
    EXPECT_FLOAT_EQ(Skerry::InputHelper::GetAxis().x, 0.5f);
    EXPECT_FLOAT_EQ(Skerry::InputHelper::GetAxis().y, -0.2f);
    engine::Input::QueueTouchUp();
    pump.Frame();
    EXPECT_TRUE(Skerry::InputHelper::GetUp());
}

TEST_F(WidgetsTest, AFishJumpTakesTheTweenOfItsJumpType) {
    // The template carries the name of the jump type's enumerator, which is how the jump finds its
    // tween.
    engine::Resources::RegisterTemplate("MiddleFishJumpEase", [](GameObject& root) {
        auto* tween = root.AddComponent<engine::TweenAnimation>();
        tween->animationType = engine::TweenAnimation::Kind::LocalMove;
        tween->endValueV3 = {0, 2, 0};
        tween->duration = 0.5f;
        // The tween must wait for Jump; with automatic play it could already be running before the
        // call.
        tween->autoPlay = false;
    });
    GameObject* fish = GameObject::Create("Fish");
    fish->SetActive(false);
    auto* jump = fish->AddComponent<QX_FishJump>();
    jump->easeID = static_cast<int>(eFishJumpType::MiddleFishJumpEase);
    fish->SetActive(true);
    ASSERT_TRUE(jump->FishAni);
    // The tween found through the template ends up on the fish itself, so it is the fish that
    // moves.
    EXPECT_EQ(jump->FishAni->gameObject().name(), "Fish");
    EXPECT_FLOAT_EQ(jump->FishAni->duration, 0.5f);
    pump.Frame();
    jump->Jump();
    pump.Frame();
    EXPECT_TRUE(jump->FishAni->IsPlaying());
    // 0.6 seconds is more than the duration of 0.5, so the fish has reached the end height of 2.
    pump.Seconds(0.6);
    EXPECT_NEAR(fish->transform().localPosition().y, 2, 1e-4);

    GameObject* other = GameObject::Create("Whale");
    other->SetActive(false);
    // No template was registered for this type. Activation logs an error with the missing name and
    // leaves the jump without a tween.
    other->AddComponent<QX_FishJump>()->easeID = static_cast<int>(eFishJumpType::BigFishJumpEase);
    other->SetActive(true);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "BigFishJumpEase"));
    other->GetComponent<QX_FishJump>()->Jump(); // no tween: nothing
}

} // namespace
