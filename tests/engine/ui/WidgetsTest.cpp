// Widget values and notifications, layout of rectangles, and the recycling list.
#include <gtest/gtest.h>

#include "tests/engine/ui/CaseName.h"

#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/motion/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/ViewTemplates.h"
#include "tests/engine/CoreFixture.h"

using namespace engine;

namespace {

// Drives the widgets through direct calls, queued touches and direct taps, then checks their
// values and what their listeners heard. Touch tests build a canvas with a widget on it, queue
// input in screen pixels and run frames, since queued input has no effect until a frame is pumped.
// Layout tests set the screen size first and compare rectangles worked out from anchors, pivot and
// canvas scale. The list tests use their own fixture, where each cell writes its binding to a
// shared log, so that reuse can be told from rebuilding.
class Widgets : public CoreTest {};

TEST_F(Widgets, ToggleGroupTurnsTheOthersOffBeforeTheNewOneTells) {
    GameObject* root = GameObject::Create("tabs");
    auto* group = root->AddComponent<ToggleGroup>();
    std::vector<std::string> log;
    std::vector<Toggle*> tabs;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = GameObject::Create("tab" + std::to_string(i));
        go->transform().SetParent(&root->transform(), false);
        auto* t = go->AddComponent<Toggle>();
        t->SetGroup(group);
        // The index is captured by value because the loop variable is gone when the listener runs;
        // the log is shared by reference, so that the order across tabs is kept.
        t->onValueChanged.AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        tabs.push_back(t);
    }
    tabs[0]->SetIsOn(true);
    // The old tab's "0-" has to come before "2+", so a listener of the new tab never sees two tabs
    // on at once.
    tabs[2]->SetIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "2+"}));
    EXPECT_FALSE(tabs[0]->isOn());

    log.clear();
    // An empty event is enough: the click is handed straight to the toggle, with no touch or
    // raycast involved.
    PointerEventData e;
    tabs[2]->OnPointerClick(e);
    EXPECT_TRUE(tabs[2]->isOn()) << "a click cannot switch off the group's only toggle";
    group->allowSwitchOff = true;
    tabs[2]->OnPointerClick(e);
    EXPECT_FALSE(tabs[2]->isOn());
    // One entry for two clicks: the refused click told nobody.
    EXPECT_EQ(log, (std::vector<std::string>{"2-"}));
    // The state changes but the log must stay at one entry.
    tabs[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(log.size(), 1u);
}

struct LimitCase {
    const char* name;
    std::string typed;
    // In characters, not bytes; 0 means no limit.
    int limit;
    std::string shown;
};

class InputLimit : public Widgets, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(InputLimit, CutsByCharacters) {
    const LimitCase& c = GetParam();
    GameObject* go = GameObject::Create("input");
    auto* text = go->AddComponent<Text>();
    auto* field = go->AddComponent<InputField>();
    // The Text that displays the value. It has to show the cut text, not what was typed.
    field->textComponent = text;
    field->SetCharacterLimit(c.limit);
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    // Submit acts as a finished edit: it cuts the text, stores it, shows it and fires onEndEdit,
    // and the three checks below see one and the same string.
    field->Submit(c.typed);
    EXPECT_EQ(field->text(), c.shown) << c.name;
    EXPECT_EQ(text->text, c.shown) << c.name;
    EXPECT_EQ(ended, c.shown) << c.name;
}

// A Hangul syllable takes three bytes in UTF-8, so a byte count would fail here. In the mixed case
// "a낚b시" is four characters in eight bytes; a limit of 3 keeps "a낚b", five bytes, and splits no
// syllable.
INSTANTIATE_TEST_SUITE_P(Cases, InputLimit,
                         ::testing::Values(LimitCase{"no limit", "fisherman", 0, "fisherman"},
                                           LimitCase{"latin cut", "fisherman", 4, "fish"},
                                           LimitCase{"hangul counts per syllable", "낚시왕입니다", 3, "낚시왕"},
                                           LimitCase{"mixed", "a낚b시", 3, "a낚b"},
                                           LimitCase{"shorter than the limit", "낚시", 8, "낚시"}),
                         CaseName());

TEST_F(Widgets, SliderAndDropdownClampAndNotifyOnChangeOnly) {
    GameObject* go = GameObject::Create("s");
    auto* slider = go->AddComponent<Slider>();
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // Range and rounding are set before any value. The range is 0 to 1 until changed, as the drag
    // test below shows, so 3.6 would otherwise be held at 1. Neither setter notifies here, as the
    // slider still stands at a value that fits.
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    // 3.6 rounds to 4 and notifies; 4.0 is then no change and stays silent; 25 is held at 10 and
    // notifies. Hence two entries for three calls.
    slider->SetValue(3.6f);
    slider->SetValue(4.0f);
    slider->SetValue(25.0f);
    EXPECT_EQ(values, (std::vector<float>{4.0f, 10.0f}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);

    auto* caption = GameObject::Create("caption")->AddComponent<Text>();
    auto* drop = GameObject::Create("d")->AddComponent<Dropdown>();
    drop->captionText = caption;
    drop->AddOptions(std::vector<std::string>{"cm", "ft"});
    std::vector<int> chosen;
    drop->onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
    // Index 5 is held at the last option, 1, and notifies. Setting 1 afterwards changes nothing,
    // so the listener hears a single 1.
    drop->SetValue(5);
    drop->SetValue(1);
    EXPECT_EQ(chosen, (std::vector<int>{1}));
    EXPECT_EQ(caption->text, "ft");
}

TEST_F(Widgets, SliderFollowsThePressAndTheDrag) {
    GameObject* canvas = GameObject::Create("canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    GameObject* go = GameObject::Create("volume");
    go->transform().SetParent(&canvas->transform(), false);
    go->AddComponent<RectTransform>()->sizeDelta = {200, 20};
    // The Image gives the slider an area that a touch can hit.
    go->AddComponent<Image>();
    auto* slider = go->AddComponent<Slider>();
    // Touch points are offsets from this rectangle. The slider is 200 wide, so 50 in from the left
    // is 0.25 and 150 is 0.75.
    const Rect r = go->GetComponent<RectTransform>()->ScreenRect();
    Input::QueueTouchDown({r.x + 50, r.y + 10});
    pump.Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    Input::QueueTouchMove({r.x + 150, r.y + 10});
    pump.Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    // 400 lies well past the right edge, yet the slider stays with the finger that pressed it.
    Input::QueueTouchMove({r.x + 400, r.y + 10});
    pump.Frame();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "held at the end beyond the slider";
    // If this move counted, the value would drop to 0.1.
    Input::QueueTouchMove({r.x + 20, r.y + 10});
    Input::QueueTouchUp();
    pump.Frames(2);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "a move in the frame of the release drags nothing";
}

// A held button (the fishing reel) is a button with an event trigger for its
// press and release: both components hear both edges, and the trigger keeps
// the listeners of its first kind when its second kind is added.
TEST_F(Widgets, APressAndAReleaseReachEveryHandlerOnThePressedWidget) {
    GameObject* canvas = GameObject::Create("canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    GameObject* go = GameObject::Create("reel");
    go->transform().SetParent(&canvas->transform(), false);
    go->AddComponent<RectTransform>()->sizeDelta = {100, 100};
    go->AddComponent<Image>();
    // Added before the trigger, and that order decides who gets the click: the button is the first
    // click handler on the object.
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    std::vector<std::string> heard;
    auto* trigger = go->AddComponent<EventTrigger>();
    trigger->AddListener(EventTriggerType::PointerDown, [&heard](PointerEventData&) { heard.push_back("down"); });
    trigger->AddListener(EventTriggerType::PointerUp, [&heard](PointerEventData&) { heard.push_back("up"); });
    // Registered to show that it stays silent: "click" must not appear in the log, although the
    // button does count the click.
    trigger->AddListener(EventTriggerType::PointerClick, [&heard](PointerEventData&) { heard.push_back("click"); });
    const Rect r = go->GetComponent<RectTransform>()->ScreenRect();
    Input::QueueTouchDown({r.x + 50, r.y + 50});
    pump.Frame();
    EXPECT_EQ(heard, std::vector<std::string>{"down"});
    Input::QueueTouchUp();
    pump.Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"})) << "the click goes to the first click handler only";
    EXPECT_EQ(clicks, 1);
    heard.clear();
    // A direct tap sends the same press, release and click without a queued touch or a frame.
    EXPECT_TRUE(EventSystem::Tap(*go));
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, RectanglesFollowAnchorsAndTheCanvasScale) {
    // Twice the reference resolution in both directions, so one canvas unit is 2 pixels.
    Device::SetScreen(2560, 1440, 320);
    GameObject* root = GameObject::Create("root");
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    root->AddComponent<RectTransform>();
    GameObject* panel = GameObject::Create("panel");
    panel->transform().SetParent(&root->transform(), false);
    auto* r = panel->AddComponent<RectTransform>();
    // Anchored along the whole bottom edge, so sizeDelta.x is added to the canvas width: 1280 - 40
    // = 1240. Both y anchors are 0, so the height is sizeDelta.y alone. With the pivot at the
    // middle of the bottom edge, the left side is 640 - 620 = 20, and the offset lifts the bottom
    // to 20.
    r->anchorMin = {0, 0};
    r->anchorMax = {1, 0};
    r->sizeDelta = {-40, 100};
    r->pivot = {0.5f, 0};
    r->anchoredPosition = {0, 20};
    EXPECT_EQ(r->CanvasRect(), (Rect{20, 20, 1240, 100}));
    // The canvas rectangle times the scale of 2, position and size alike.
    EXPECT_EQ(r->ScreenRect(), (Rect{40, 40, 2480, 200}));
}

// A widget moved to a world point shows where that point is on the screen:
// pixels on an overlay canvas (and on a camera canvas without its camera),
// through the camera on a camera canvas; whatever its anchors, pivot and
// parent, and with the canvas scale applied.
TEST_F(Widgets, AWidgetMovedToAWorldPointShowsWhereThePointIsOnTheScreen) {
    Device::SetScreen(1440, 2560, 320);
    GameObject* cameraObject = GameObject::Create("canvas camera");
    cameraObject->transform().SetPosition({10, 20, -100});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5; // 10 units of height: 256 pixels a unit
    struct Case {
        const char* name;
        RenderMode mode;
        bool withCamera;
        Vector3 world;
        Vector2 screen;
    };
    // In the last case the point is 0.5 left of the camera and 1.25 above it. At 256 pixels a unit
    // that is 128 and 320 pixels from the screen's centre: 720 - 128 = 592 and 1280 + 320 = 1600.
    // Depth does not matter to an orthographic camera, so z may be 7 or 0.
    const Case cases[] = {
        {"overlay", RenderMode::ScreenSpaceOverlay, true, {300, 900, 0}, {300, 900}},
        {"camera canvas without its camera", RenderMode::ScreenSpaceCamera, false, {300, 900, 0}, {300, 900}},
        {"camera canvas, its centre", RenderMode::ScreenSpaceCamera, true, {10, 20, 7}, {720, 1280}},
        {"camera canvas, up and left", RenderMode::ScreenSpaceCamera, true, {9.5f, 21.25f, 0}, {592, 1600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = GameObject::Create("root");
        auto* canvas = root->AddComponent<Canvas>();
        canvas->renderMode = c.mode;
        // The overlay case gets a camera too, to show that its mode ignores it.
        if (c.withCamera) canvas->worldCamera = camera;
        auto* scaler = root->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {720, 1280}; // 2 pixels a canvas unit
        root->AddComponent<RectTransform>();
        GameObject* panel = GameObject::Create("panel");
        panel->transform().SetParent(&root->transform(), false);
        auto* parent = panel->AddComponent<RectTransform>();
        // The parent covers the upper left quarter of the canvas and is then shifted, so its
        // origin matches neither the canvas nor the screen. A position that left out the parent
        // would miss the target.
        parent->anchorMin = {0, 0.5f};
        parent->anchorMax = {0.5f, 1};
        parent->anchoredPosition = {30, -40};
        // The centre, then the top left corner, as y runs upwards.
        for (const Vector2 pivot : {Vector2{0.5f, 0.5f}, Vector2{0, 1}}) {
            GameObject* mark = GameObject::Create("mark");
            mark->transform().SetParent(&panel->transform(), false);
            auto* r = mark->AddComponent<RectTransform>();
            // Pinned to the parent's right edge and stretched over its lower half, so the mark's
            // height depends on the parent and is not simply 20.
            r->anchorMin = {1, 0};
            r->anchorMax = {1, 0.5f};
            r->pivot = pivot;
            r->sizeDelta = {60, 20};
            // Called last, because anchors, pivot and size all help to decide where the rectangle
            // lies.
            r->SetWorldPosition(c.world);
            const Rect shown = r->ScreenRect();
            // It is the pivot, not the corner or centre, that must land on the point; it is found
            // by going pivot times the size in from the rectangle's origin.
            EXPECT_NEAR(shown.x + shown.width * pivot.x, c.screen.x, 0.01f);
            EXPECT_NEAR(shown.y + shown.height * pivot.y, c.screen.y, 0.01f);
            EXPECT_TRUE(r->HasPlace());
        }
        DestroyImmediate(root);
    }
}

// --- recycling list

std::vector<std::string> bindings;

class NumberCell : public Component, public IScrollCell {
public:
    // Called by the list each time it gives this cell an entry, so a reused cell overwrites its
    // old index here.
    void ScrollCellIndex(int index) override {
        shown = index;
        bindings.push_back(gameObject().name() + "#" + std::to_string(index));
    }
    int shown = -1;
};

class RecyclingList : public CoreTest {
protected:
    // The canvas made here is looked up by its name in MakeList, so the two must agree.
    void SetUp() override {
        CoreTest::SetUp();
        bindings.clear();
        ViewTemplates::Register("NumberCell", ViewNode("NumberCell").Size(300, 100).Add<NumberCell>());
        GameObject* canvas = GameObject::Create("canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
    }
    // Registers "List" again on each call, so that the count and height can differ between tests.
    // The count is captured by value because the registered setup outlives this call. Cells of 100
    // with 10 between them put entry i at 110 * i. The list is returned unfilled; tests call
    // RefillCells themselves.
    RecyclingScrollList* MakeList(int count, float viewHeight) {
        ViewTemplates::Register("List", ScrollNode("List", false, true).Size(300, viewHeight).Add<RecyclingScrollList>(
                                            [count](RecyclingScrollList& l) {
                                                l.totalCount = count;
                                                l.cellTemplate = "NumberCell";
                                                l.cellSize = 100;
                                                l.spacing = 10;
                                            }));
        GameObject* canvas = GameObject::Find("canvas");
        return ViewTemplates::Instantiate("List", &canvas->transform())->GetComponent<RecyclingScrollList>();
    }
    // Besides collecting the indices, it checks that every cell was last bound to the entry it is
    // listed under, which a wrongly reused cell would fail.
    static std::vector<int> Shown(RecyclingScrollList& l) {
        std::vector<int> v;
        for (auto& [i, go] : l.VisibleCells()) {
            EXPECT_EQ(go->GetComponent<NumberCell>()->shown, i);
            v.push_back(i);
        }
        return v;
    }
};

TEST_F(RecyclingList, ShowsTheWindowAndReusesCells) {
    RecyclingScrollList* list = MakeList(100, 350);
    int initialized = 0;
    // Set before the first fill, or the cells created by it would go uncounted.
    list->onInitializeCell = [&](GameObject&, int) { ++initialized; };
    list->RefillCells();
    EXPECT_EQ(Shown(*list), (std::vector<int>{0, 1, 2, 3})) << "110 per cell: 0 to 3 are in 350";
    EXPECT_EQ(initialized, 4);

    bindings.clear();
    // The window moves to 110 through 460. Entry 0 ends at 100 and leaves, entry 4 starts at 440
    // and enters, and the three between keep their cells untouched.
    list->ScrollToCell(1);
    EXPECT_EQ(Shown(*list), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(bindings, (std::vector<std::string>{"NumberCell#4"})) << "only the cell that came in is bound";
    EXPECT_EQ(list->createdCellCount(), 4) << "the cell of entry 0 was reused";

    // Entry 98 starts at 10780, but the last full window begins at about 10640. Entry 96 runs from
    // 10560 to 10660, so its lower edge is still in view.
    list->ScrollToCell(98);
    EXPECT_EQ(Shown(*list), (std::vector<int>{96, 97, 98, 99})) << "the end of the list stops the scroll";
    // Five is the most a window of 350 can touch: scrolled to 95, it would show the end of entry 0
    // and the start of entry 4.
    EXPECT_LE(list->createdCellCount(), 5);

    auto* cell = list->CellAt(97);
    ASSERT_NE(cell, nullptr);
    // Entries run downwards from the top of the content, so y is negative.
    EXPECT_EQ(cell->GetComponent<RectTransform>()->anchoredPosition.y, -97 * 110.0f);
}

TEST_F(RecyclingList, RefillClearAndShortLists) {
    RecyclingScrollList* list = MakeList(2, 350);
    list->RefillCells(0);
    EXPECT_EQ(Shown(*list), (std::vector<int>{0, 1}));
    list->ClearCells();
    EXPECT_TRUE(list->VisibleCells().empty());
    // With no entries at all a refill must leave the list empty, not fail.
    list->totalCount = 0;
    list->RefillCells();
    EXPECT_TRUE(list->VisibleCells().empty());
    list->totalCount = 5;
    bindings.clear();
    // Filling starts at entry 1, so entry 0 is skipped and the four cells reach the end of the
    // list.
    list->RefillCells(1);
    EXPECT_EQ(Shown(*list), (std::vector<int>{1, 2, 3, 4}));
    list->RefreshCells();
    // Four bindings from the refill and four from the refresh, which binds even though no index
    // changed.
    EXPECT_EQ(bindings.size(), 8u) << "a refresh binds every visible cell again";
}

TEST_F(RecyclingList, FollowsADraggedContent) {
    RecyclingScrollList* list = MakeList(50, 350);
    list->RefillCells();
    auto* scroll = list->GetComponent<ScrollRect>();
    // 550 is 5 * 110, so entry 5 sits at the top and entry 8, at 880, just enters the window that
    // ends at 900. Only the scroll position is set; the list picks it up during the next frame.
    scroll->SetContentPosition({0, 550});
    pump.Frame();
    EXPECT_EQ(Shown(*list), (std::vector<int>{5, 6, 7, 8}));
}

} // namespace
