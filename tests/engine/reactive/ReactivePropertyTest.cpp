/*
 * Checks how values travel from properties and subjects through operators to subscribers, and how
 * that flow ends. A property hands its current value to a new subscriber at once, whereas a
 * subject only passes on what comes after; the expected lists depend on this difference.
 * Everything runs synchronously inside SetValue, OnNext or Subscribe, so a test can look at its
 * log directly after the call. Several tests change or destroy the source from within a
 * subscriber, to fix what the rest of that notification does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"

namespace {

using engine::CompositeDisposable;
using engine::Disposable;
using engine::ReactiveProperty;
using engine::Subject;

TEST(ReactiveProperty, SubscribeGivesCurrentValueThenChangesOnly) {
    ReactiveProperty<int> hooks(5);
    std::vector<int> seen;
    auto sub = hooks.Subscribe([&](const int& v) { seen.push_back(v); });
    hooks.SetValue(5); // equal: nobody is told
    hooks.SetValue(6);
    // The value is already 6, so a plain SetValue would stay silent; the forced one adds the
    // second 6 to the list.
    hooks.SetValueAndForceNotify(6);
    EXPECT_EQ(seen, (std::vector<int>{5, 6, 6}));
    EXPECT_EQ(hooks.Value(), 6);
}

TEST(ReactiveProperty, ReadOnlyViewFollowsWithoutSetter) {
    ReactiveProperty<std::string> name("a");
    // The view is taken while the value is "a" and still reports "b" later, so it reads through to
    // the property and is no snapshot.
    auto view = name.AsReadOnly();
    std::vector<std::string> seen;
    auto sub = view.Subscribe([&](const std::string& v) { seen.push_back(v); });
    name.SetValue("b");
    EXPECT_EQ(view.Value(), "b");
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
}

// Each row: what is done to the subscription before the value changes, and
// whether the change still arrives.
struct EndCase {
    const char* name;
    // Gets both the handle and its owner, because either of them can end the subscription.
    void (*end)(Disposable&, CompositeDisposable&);
    bool hearsChange;
};

class SubscriptionEnd : public testing::TestWithParam<EndCase> {};

TEST_P(SubscriptionEnd, StopsNotifications) {
    ReactiveProperty<int> level(1);
    CompositeDisposable owner;
    std::vector<int> seen;
    // AddTo returns the handle as well as storing it, so sub and owner refer to one and the same
    // subscription.
    Disposable sub = level.Subscribe([&](const int& v) { seen.push_back(v); }).AddTo(owner);
    GetParam().end(sub, owner);
    level.SetValue(2);
    std::vector<int> expected = GetParam().hearsChange ? std::vector<int>{1, 2} : std::vector<int>{1};
    EXPECT_EQ(seen, expected);
}

// Dropping a handle is not the same as disposing it: in handle_dropped the subscription lives on
// and 2 still arrives. Disposing, clearing or destroying the owner does end it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SubscriptionEnd,
    testing::Values(EndCase{"kept", [](Disposable&, CompositeDisposable&) {}, true},
                    EndCase{"disposed", [](Disposable& d, CompositeDisposable&) { d.Dispose(); }, false},
                    EndCase{"copy_disposed",
                            [](Disposable& d, CompositeDisposable&) {
                                // Copies share one subscription, so disposing the copy silences
                                // the original too.
                                Disposable copy = d;
                                copy.Dispose();
                            },
                            false},
                    EndCase{"owner_disposed", [](Disposable&, CompositeDisposable& o) { o.Dispose(); }, false},
                    EndCase{"owner_cleared", [](Disposable&, CompositeDisposable& o) { o.Clear(); }, false},
                    EndCase{"owner_destroyed",
                            [](Disposable&, CompositeDisposable& o) {
                                // The move takes the subscriptions out of the owner, and they are
                                // disposed when gone leaves this scope.
                                CompositeDisposable gone = std::move(o);
                            },
                            false},
                    EndCase{"handle_dropped", [](Disposable& d, CompositeDisposable&) { d = Disposable{}; }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompositeDisposable, DisposesInOrderAndEndsLateAdditionsAtOnce) {
    CompositeDisposable owner;
    std::vector<int> order;
    owner.Add(Disposable::Create([&] { order.push_back(1); }));
    owner.Add(Disposable::Create([&] { order.push_back(2); }));
    owner.Dispose();
    // An owner that is already disposed keeps nothing: the third action runs inside this Add. The
    // second Dispose below repeats none of the three.
    owner.Add(Disposable::Create([&] { order.push_back(3); }));
    owner.Dispose();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(Subject, DisposeDuringNotificationSkipsTheDisposedSubscriber) {
    Subject<int> s;
    std::vector<std::string> calls;
    // Declared ahead of the first subscriber, which captures it by reference, and filled in
    // afterwards. By the first OnNext it holds the real handle.
    Disposable second;
    auto first = s.Subscribe([&](const int&) {
        calls.push_back("first");
        second.Dispose();
    });
    second = s.Subscribe([&](const int&) { calls.push_back("second"); });
    Disposable third;
    auto adder = s.Subscribe([&](const int&) {
        calls.push_back("adder");
        // The test for an empty handle lets this happen once. The subscriber added in the first
        // notification is not called in it and logs "late" only in the second.
        if (!third) third = s.Subscribe([&](const int&) { calls.push_back("late"); });
    });
    s.OnNext(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "adder"}));
    calls.clear();
    s.OnNext(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "adder", "late"}));
}

TEST(Subject, SubscriberMayDestroyTheSourceWhileCalled) {
    auto s = std::make_unique<Subject<int>>();
    int calls = 0;
    auto a = s->Subscribe([&](const int&) {
        ++calls;
        // Destroys the subject in the middle of its own OnNext, which must still return in order.
        // The subscriber that was waiting its turn is not called any more.
        s.reset();
    });
    auto b = s->Subscribe([&](const int&) { ++calls; });
    s->OnNext(1);
    EXPECT_EQ(calls, 1); // the second was dropped with its source
    a.Dispose();         // disposing after the source is gone does nothing
}

TEST(Operators, TakeOneOfAPropertyEndsDuringSubscribe) {
    ReactiveProperty<int> v(3);
    std::vector<int> seen;
    bool completed = false;
    // The property emits 3 while Subscribe is still running, which already fulfils First. The
    // subscription has completed and left the property before sub is assigned, so the 4 goes
    // unheard.
    auto sub = v.First().Subscribe([&](const int& x) { seen.push_back(x); }, [&] { completed = true; });
    v.SetValue(4);
    EXPECT_EQ(seen, (std::vector<int>{3}));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(v.HasObservers());
}

TEST(Operators, ChainOfSkipWhereSelectDistinct) {
    ReactiveProperty<int> v(0);
    std::vector<std::string> seen;
    // Skip(1) swallows the 0 that the property emits on subscribing; without it that 0 would come
    // first, and DistinctUntilChanged would then drop the result of 5.
    auto sub = v.Skip(1)
                   .Where([](const int& x) { return x >= 0; })
                   .Select([](const int& x) { return x / 10; })
                   .DistinctUntilChanged()
                   .Select([](const int& x) { return std::to_string(x); })
                   .Subscribe([&](const std::string& s) { seen.push_back(s); });
    // After the division 5 gives 0, 12 gives 1, 15 gives 1 again and is dropped, 21 gives 2 and 3
    // gives 0. The -3 has to be filtered before the division, since -3 / 10 is 0 in C++ and would
    // slip in as an extra "0".
    for (int x : {5, 12, 15, -3, 21, 3}) v.SetValue(x);
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "1", "2", "0"}));
}

TEST(Operators, TakeUntilEndsWhenTheOtherFires) {
    Subject<int> values;
    Subject<engine::Unit> stop;
    std::vector<int> seen;
    auto sub = values.TakeUntil(stop.AsObservable()).Subscribe([&](const int& x) { seen.push_back(x); });
    values.OnNext(1);
    // Firing stop also detaches the chain from values, as the last check shows; it does not merely
    // hide later numbers.
    stop.OnNext({});
    values.OnNext(2);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_FALSE(values.HasObservers());
}

TEST(ReactiveCommand, ExecutesOnlyWhileTheConditionHolds) {
    enum class State { Unlocked, Locked };
    ReactiveProperty<State> state(State::Unlocked);
    // The condition is a stream derived from state. It emits the current value when subscribed to,
    // so the command can be executed from the start.
    engine::ReactiveCommand<> command(state.Select([](const State& s) { return s == State::Unlocked; }));
    int runs = 0;
    auto sub = command.Subscribe([&](const engine::Unit&) { ++runs; });
    EXPECT_TRUE(command.Execute());
    state.SetValue(State::Locked);
    EXPECT_FALSE(command.CanExecute().Value());
    // A refused Execute returns false and calls no subscriber, which is why three attempts make
    // two runs.
    EXPECT_FALSE(command.Execute());
    state.SetValue(State::Unlocked);
    EXPECT_TRUE(command.Execute());
    EXPECT_EQ(runs, 2);
}

} // namespace
