// Helpers over callbacks, colours, transforms, widgets, dictionaries and
// sequences; the argument check, the universal-time conversion, object
// creation under a parent and the category log.
#include "framework/GameLog.h"
#include "framework/PlaykitExtension.h"
#include "framework/Shortcuts.h"
#include "framework/Util.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "testing/FramePump.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using Skerry::PlaykitExtension;

namespace {

// Checks small helper functions one group at a time, mostly at their edges: absent callbacks, null
// pointers, missing parents, empty sequences and malformed text. The fixture holds only a frame
// pump, which the coroutine test needs to let time pass. Tests on scene objects build a small
// hierarchy and then compare local and world poses, because the helpers differ in whether they
// reset the local pose of what they place. The logging test captures lines through a sink and
// checks their level, category prefix and order.
class PlaykitTest : public ::testing::Test {
protected:
    testing::FramePump pump;
};

TEST_F(PlaykitTest, CallbacksAndSubscriptionsThatMayBeAbsent) {
    std::function<void(int, std::string)> none;
    PlaykitExtension::CallSafe(none, 1, std::string("x")); // nothing happens
    int got = 0;
    std::function<void(int, int, int, int)> four = [&](int a, int b, int c, int d) { got = a + b + c + d; };
    PlaykitExtension::CallSafe(four, 1, 2, 3, 4);
    EXPECT_EQ(got, 10);
    int disposed = 0;
    auto d = engine::Disposable::Create([&] { ++disposed; });
    PlaykitExtension::DisposeSafe(&d);
    // The cast gives nullptr a pointer type, so the call is clearly about an absent Disposable
    // pointer; the next line covers the empty optional. Neither may raise the count.
    PlaykitExtension::DisposeSafe(static_cast<const engine::Disposable*>(nullptr));
    PlaykitExtension::DisposeSafe(std::optional<engine::Disposable>());
    EXPECT_EQ(disposed, 1);
    int value = 3;
    // The first argument that is not null is returned, here the second one. With both null there
    // is nothing to return and the call throws.
    EXPECT_EQ(PlaykitExtension::CheckNotNull(nullptr, &value), &value);
    // The type is spelled out because a bare nullptr gives the compiler no pointer type to deduce.
    EXPECT_THROW(PlaykitExtension::CheckNotNull<int*>(nullptr, nullptr), std::invalid_argument);
    EXPECT_THROW(Skerry::Util::CheckNotNull<int*>(nullptr), std::invalid_argument);
}

TEST_F(PlaykitTest, ColoursAndTransforms) {
    // Channels are clamped to 0..1, scaled by 255 and cut, not rounded. 1.2 becomes 1 and FF, 0.5
    // gives 127.5 and so 7F, -1 becomes 0 and 00. Alpha does not appear in the text.
    EXPECT_EQ(PlaykitExtension::ToRGBHex({1.2f, 0.5f, -1.0f, 0.3f}), "#FF7F00");
    EXPECT_EQ(PlaykitExtension::ToByte(0.5f), 127);
    auto* o = engine::GameObject::Create("o");
    o->transform().SetLocalPosition({1, 2, 3});
    // Comparing addresses shows that the setter returns the very transform it was given, which
    // allows calls to be chained.
    EXPECT_EQ(&PlaykitExtension::SetLocalPositionY(o->transform(), 9), &o->transform());
    EXPECT_EQ(o->transform().localPosition(), engine::Vector3(1, 9, 3));
    PlaykitExtension::SetLocalPositionX(o->transform(), 7);
    PlaykitExtension::SetLocalPositionZ(o->transform(), 8);
    EXPECT_EQ(o->transform().localPosition(), engine::Vector3(7, 9, 8));
    auto* parent = engine::GameObject::Create("p");
    parent->transform().SetLocalPosition({5, 5, 5});
    // The parent gets an offset and a scale of its own, so a child that kept its world pose would
    // end up with local values other than zero and one.
    parent->transform().SetLocalScale({2, 2, 2});
    PlaykitExtension::SetParentLocalReset(o->transform(), &parent->transform());
    EXPECT_EQ(o->transform().parent(), &parent->transform());
    EXPECT_EQ(o->transform().localPosition(), engine::Vector3::zero());
    EXPECT_EQ(o->transform().localScale(), engine::Vector3::one());
    EXPECT_EQ(PlaykitExtension::FilterXZ({1, 2, 3}), engine::Vector2(1, 3));
}

// Its routine counts a tick per frame and has no end of its own, so a count that stands still
// means that the routine was stopped from outside.
class Ticker : public engine::Component {
public:
    int ticks = 0;
    engine::Routine Tick() {
        while (true) {
            ++ticks;
            co_await engine::NextFrame();
        }
    }
};

TEST_F(PlaykitTest, RoutineStopsOnlyWithItsOwner) {
    auto* t = engine::GameObject::Create("t")->AddComponent<Ticker>();
    const engine::RoutineHandle running = t->StartCoroutine(t->Tick());
    PlaykitExtension::StopStepTaskSafe(running, nullptr); // no owner: nothing
    PlaykitExtension::StopStepTaskSafe(engine::RoutineHandle(), t); // no routine: nothing
    pump.Frames(2);
    EXPECT_TRUE(running.IsRunning());
    PlaykitExtension::StopStepTaskSafe(running, t);
    // Noted after the stop; two more frames must not raise it.
    const int ticks = t->ticks;
    pump.Frames(2);
    EXPECT_EQ(t->ticks, ticks);
    EXPECT_FALSE(running.IsRunning());
}

TEST_F(PlaykitTest, CanvasSizeComesFromTheNearestCanvas) {
    engine::GameObject* root = engine::GameObject::Create("canvas");
    root->AddComponent<engine::Canvas>();
    const auto* rootRect = root->AddComponent<engine::RectTransform>();
    engine::GameObject* panel = engine::GameObject::Create("panel");
    panel->transform().SetParent(&root->transform(), false);
    const auto* panelRect = panel->AddComponent<engine::RectTransform>();
    auto* image = panel->AddComponent<engine::Image>();
    EXPECT_EQ(PlaykitExtension::GetCanvas(*panelRect), root->GetComponent<engine::Canvas>());
    const engine::Vector2 size = PlaykitExtension::GetCanvasSize(*panelRect);
    // The panel's size query answers with the rect of the canvas above it, not with the panel's
    // own rect.
    EXPECT_EQ(size, engine::Vector2(rootRect->rect().width, rootRect->rect().height));
    // A missing canvas gives a zero size, so without this check two zero sizes would pass as
    // equal.
    EXPECT_GT(size.x, 0.0f);
    engine::GameObject* loose = engine::GameObject::Create("loose");
    EXPECT_EQ(PlaykitExtension::GetCanvasSize(*loose->AddComponent<engine::RectTransform>()), engine::Vector2());
    image->color = engine::Color(0.1f, 0.2f, 0.3f, 1.0f);
    PlaykitExtension::SetAlpha(*image, 0.5f);
    EXPECT_EQ(image->color, engine::Color(0.1f, 0.2f, 0.3f, 0.5f));
}

TEST_F(PlaykitTest, TriggerEntriesOnePerKind) {
    auto* trigger = engine::GameObject::Create("t")->AddComponent<engine::EventTrigger>();
    int a = 0, b = 0;
    PlaykitExtension::AddTrigger(*trigger, engine::EventTriggerType::PointerClick, [&](engine::PointerEventData&) { ++a; });
    PlaykitExtension::AddTrigger(*trigger, engine::EventTriggerType::PointerClick, [&](engine::PointerEventData&) { ++b; });
    ASSERT_EQ(trigger->triggers.size(), 1u);
    // The second AddTrigger finds the entry for PointerClick and adds its listener there. One
    // click then reaches both callbacks through a single entry.
    EXPECT_EQ(trigger->triggers[0].callback.listenerCount(), 2u);
    engine::PointerEventData e;
    trigger->OnPointerClick(e);
    EXPECT_EQ(a + b, 2);
}

TEST_F(PlaykitTest, DictionariesAndSequences) {
    std::map<std::string, int> m{{"a", 1}};
    int made = 0;
    EXPECT_EQ(PlaykitExtension::GetOrAdd(m, std::string("a"), [&] { return ++made; }), 1);
    EXPECT_EQ(made, 0); // present: the factory does not run
    // The key is absent, so the factory runs once: made becomes 1, and 1 + 10 = 11 is returned.
    EXPECT_EQ(PlaykitExtension::GetOrAdd(m, std::string("b"), [&] { return ++made + 10; }), 11);
    PlaykitExtension::SetOrAdd(m, std::string("a"), 5);
    EXPECT_EQ(m["a"], 5);
    EXPECT_EQ(PlaykitExtension::GetValue(m, std::string("zz"), -1), -1);
    // Both calls ask about the lower bound itself: 3 lies within 3..5 for IsBetween, but
    // IsBetweenThan leaves the bound out.
    EXPECT_TRUE(PlaykitExtension::IsBetween(3, 3, 5));
    EXPECT_FALSE(PlaykitExtension::IsBetweenThan(3, 3, 5));
    const std::vector<int>* none = nullptr;
    EXPECT_TRUE(PlaykitExtension::IsNullOrEmpty(none));
    const std::vector<int> empty, one{7}, many{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_TRUE(PlaykitExtension::IsNullOrEmpty(&empty));
    EXPECT_TRUE(PlaykitExtension::IsEmpty(empty));
    EXPECT_EQ(PlaykitExtension::Shuffle(empty), empty);
    EXPECT_EQ(PlaykitExtension::Shuffle(one), one);
    auto shuffled = PlaykitExtension::Shuffle(many);
    // The shuffled order cannot be predicted, so it is sorted back. Equality with the input then
    // shows that no element was lost or doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, many);
    int sum = 0;
    EXPECT_THROW(PlaykitExtension::ForEach(many,
                                           [&](int v) {
                                               sum += v;
                                               if (v == 3) throw std::runtime_error("stop");
                                           }),
                 std::runtime_error);
    // 1 + 2 + 3 = 6: the exception leaves ForEach at the third element, and the elements after it
    // are not visited.
    EXPECT_EQ(sum, 6);
}

TEST_F(PlaykitTest, UniversalTextToLocalTime) {
    // A fixed offset of nine hours makes the result independent of the machine's own zone:
    // 03:04:05.678 becomes 12:04:05.678 on the same day.
    sys::LocalTimeZone::SetFixedOffset(sys::TimeSpan(9, 0, 0));
    const sys::DateTime t = Skerry::Util::UniversalToLocalDateTime("2020-01-02T03:04:05.678Z");
    EXPECT_EQ(t, sys::DateTime(2020, 1, 2, 12, 4, 5, 678));
    EXPECT_EQ(t.Kind(), sys::DateTimeKind::Local);
    // In turn: no milliseconds, a space instead of the T, month 13, and an empty text. None of
    // them throws; the result is the earliest date, 0001-01-01 00:00, moved by the nine-hour
    // offset to 09:00.
    for (const char* bad : {"2020-01-02T03:04:05Z", "2020-01-02 03:04:05.678Z", "2020-13-02T03:04:05.678Z", ""})
        EXPECT_EQ(Skerry::Util::UniversalToLocalDateTime(bad), sys::DateTime(1, 1, 1, 9, 0, 0)) << bad;
}

TEST_F(PlaykitTest, ObjectsUnderAParent) {
    auto* parent = engine::GameObject::Create("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    auto* original = engine::GameObject::Create("fish");
    original->transform().SetLocalPosition({3, 3, 3});
    original->transform().SetLocalScale({2, 2, 2});
    auto* copy = Skerry::Shortcuts::Instantiate(*original, &parent->transform());
    EXPECT_EQ(copy->name(), "fish");
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    // Instantiate resets the local pose, so the original's position of 3 and scale of 2 are not
    // carried over to the copy. Its name is kept without a suffix.
    EXPECT_EQ(copy->transform().localPosition(), engine::Vector3::zero());
    EXPECT_EQ(copy->transform().localScale(), engine::Vector3::one());
    EXPECT_EQ(Skerry::Shortcuts::Instantiate(*original, nullptr, std::string("named"))->name(), "named");
    auto* fresh = Skerry::Shortcuts::NewWorldObject(&parent->transform(), "empty");
    // A local position of zero under the parent puts the object at the parent's own world
    // position.
    EXPECT_EQ(fresh->transform().position(), engine::Vector3(10, 0, 0));
    auto* child = Skerry::SceneBehaviourHelper::AddChild(parent, original);
    // Unlike Instantiate above, AddChild keeps the local position of the original.
    EXPECT_EQ(child->transform().localPosition(), engine::Vector3(3, 3, 3));
    EXPECT_EQ(child->transform().parent(), &parent->transform());
    engine::Resources::RegisterTemplate("Blueprints/Scene/Thing", [](engine::GameObject&) {});
    auto* made = Skerry::SceneBehaviourHelper::CreateChildFromResources(parent, "Blueprints/Scene/Thing");
    EXPECT_EQ(made->transform().parent(), &parent->transform());
    // No template is registered under this path, and that is an exception here, not a null result.
    EXPECT_THROW(Skerry::SceneBehaviourHelper::CreateChildFromResources(parent, "Blueprints/None"),
                 std::invalid_argument);
}

TEST_F(PlaykitTest, CategoryLogLines) {
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    engine::Log::SetSink([&](engine::LogLevel l, std::string_view t) { lines.emplace_back(l, std::string(t)); });
    using Rivercast::GameLog;
    EXPECT_EQ(GameLog::GetHeader(GameLog::Category::Lobby), "[Lobby] ");
    GameLog::Verbose("plain");
    GameLog::Warning(GameLog::Category::InGame, 42);
    GameLog::ErrorFormat(GameLog::Category::Title, "{0} of {1}", 1, "2");
    GameLog::VerboseFormat(GameLog::Category::Partner, "{5} %s"); // a broken format shows as such
    // Four calls give five lines: the broken format is first reported as a warning of its own, and
    // then its text is logged unformatted behind the [!format] mark.
    ASSERT_EQ(lines.size(), 5u);
    // A call without a category gets the NoName header, and Verbose arrives at the sink as Info.
    EXPECT_EQ(lines[0], std::make_pair(engine::LogLevel::Info, std::string("[NoName] plain")));
    EXPECT_EQ(lines[1], std::make_pair(engine::LogLevel::Warning, std::string("[InGame] 42")));
    EXPECT_EQ(lines[2], std::make_pair(engine::LogLevel::Error, std::string("[Title] 1 of 2")));
    EXPECT_EQ(lines[3].first, engine::LogLevel::Warning); // the format warning
    EXPECT_EQ(lines[4].second, "[Partner] [!format] {5} %s");
}

} // namespace
