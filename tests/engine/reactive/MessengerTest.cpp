/*
 * Drives the message bus, the message broker and the instance container through their public calls
 * and compares the recorded effects with expected ones. Handlers are lambdas that write into
 * locals of the running test, so the order of calls, and any recipient that was skipped, can be
 * read from a vector or a counter. The Messenger tests tie a handler to a recipient, given as a
 * plain address, a shared_ptr or an engine::Ref, and check when the bus stops calling it. The
 * broker tests do the same with subscriptions, which end by Dispose, by Clear, with their owner or
 * with the reset of the statics.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/InstanceContainer.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/reactive/Messenger.h"

namespace {

using engine::Messenger;

struct RefreshAllMessage {
    int page = 0;
};
struct OtherMessage {};

// The log is borrowed from the test that builds the screen. It lets a table row, whose lambda can
// capture nothing, still reach the vector of the running test.
struct Screen {
    std::string name;
    std::vector<std::string>* log;
};

// Each row: what the first recipient does while a send is under way, and who
// is called in that send and in the next one.
struct SendCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores only.
    const char* name;
    // A plain function pointer, so a row can only use a lambda without captures; whatever it needs
    // must come in through the parameters.
    void (*during)(Messenger&, Screen& a, Screen& b, Screen& c);
    std::vector<std::string> firstSend;
    std::vector<std::string> secondSend;
};

class MessengerSend : public testing::TestWithParam<SendCase> {};

TEST_P(MessengerSend, ChangesDuringASendAreSafe) {
    Messenger bus;
    std::vector<std::string> log;
    Screen a{"a", &log}, b{"b", &log}, c{"c", &log};
    bool first = true;
    const auto& row = GetParam();
    // Registering a before b matters: the expected lists rely on a being called first, so that its
    // change hits b while b is still waiting for its turn. c starts out unregistered and joins
    // only in the register_new row.
    bus.Register<RefreshAllMessage>(&a, [&](const RefreshAllMessage&) {
        log.push_back("a");
        // Limits the change to the first send. Without it register_new would register c once more
        // during the second send.
        if (first) {
            first = false;
            row.during(bus, a, b, c);
        }
    });
    bus.Register<RefreshAllMessage>(&b, [&](const RefreshAllMessage&) { log.push_back("b"); });
    bus.Send(RefreshAllMessage{});
    EXPECT_EQ(log, row.firstSend);
    log.clear();
    // The second send shows what lasts: in unregister_self, a was already running when it left, so
    // the first send still gives a and b, and only this one gives b alone.
    bus.Send(RefreshAllMessage{});
    EXPECT_EQ(log, row.secondSend);
}

// Removals count at once, additions wait: a recipient taken out during a send is skipped in that
// same send, while a new one is first called in the next. The reset row therefore logs only a in
// the first send and nothing in the second.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessengerSend,
    testing::Values(
        SendCase{"nothing", [](Messenger&, Screen&, Screen&, Screen&) {}, {"a", "b"}, {"a", "b"}},
        SendCase{"unregister_next", [](Messenger& m, Screen&, Screen& b, Screen&) { m.Unregister(&b); }, {"a"}, {"a"}},
        SendCase{"unregister_self", [](Messenger& m, Screen& a, Screen&, Screen&) { m.Unregister(&a); }, {"a", "b"}, {"b"}},
        SendCase{"unregister_next_for_type",
                 [](Messenger& m, Screen&, Screen& b, Screen&) { m.Unregister<RefreshAllMessage>(&b); },
                 {"a"},
                 {"a"}},
        SendCase{"register_new",
                 [](Messenger& m, Screen&, Screen&, Screen& c) {
                     // The handler copies the log pointer because the bus keeps it after this
                     // function has returned.
                     m.Register<RefreshAllMessage>(&c, [log = c.log](const RefreshAllMessage&) { log->push_back("c"); });
                 },
                 {"a", "b"},
                 {"a", "b", "c"}},
        SendCase{"reset", [](Messenger& m, Screen&, Screen&, Screen&) { m.Reset(); }, {"a"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Messenger, DestroyedRecipientIsSkippedAndForgotten) {
    Messenger bus;
    std::vector<int> pages;
    auto view = std::make_shared<int>(7);
    // The lambda holds a raw pointer on purpose. Capturing the shared_ptr would keep the int alive
    // through the handler itself, and the reset below would no longer end it.
    bus.Register<RefreshAllMessage>(view, [&pages, raw = view.get()](const RefreshAllMessage& m) {
        pages.push_back(m.page + *raw); // would read freed memory if called after the end
    });
    bus.Send(RefreshAllMessage{1});
    view.reset();
    bus.Send(RefreshAllMessage{2});
    // Only the first send arrives, as 1 + 7 = 8; a call after the reset would have added a second
    // entry.
    EXPECT_EQ(pages, (std::vector<int>{8}));
    EXPECT_FALSE(bus.HasRecipients<RefreshAllMessage>());
}

TEST(Messenger, MessagesGoOnlyToTheirExactType) {
    Messenger bus;
    int refresh = 0, other = 0;
    int owner = 0;
    bus.Register<RefreshAllMessage>(&owner, [&](const RefreshAllMessage&) { ++refresh; });
    bus.Register<OtherMessage>(&owner, [&](const OtherMessage&) { ++other; });
    bus.Send(OtherMessage{});
    // Unregistering for one type leaves the owner's other registration in place, so the
    // RefreshAllMessage sent below still arrives while the second OtherMessage does not.
    bus.Unregister<OtherMessage>(&owner);
    bus.Send(OtherMessage{});
    bus.Send(RefreshAllMessage{});
    EXPECT_EQ(refresh, 1);
    EXPECT_EQ(other, 1);
}

TEST(MessageBroker, ReceiversGetPublishedRecordsUntilDisposedOrCleared) {
    engine::MessageBroker broker;
    std::vector<int> seen;
    auto a = broker.Receive<RefreshAllMessage>().Subscribe([&](const RefreshAllMessage& m) { seen.push_back(m.page); });
    // Page 1 is recorded by a. Page 2 falls between the two subscriptions and reaches nobody, page
    // 3 is recorded by b as 10 * 3 = 30, and page 4 comes after Clear, which ended b without a
    // Dispose.
    broker.Publish(RefreshAllMessage{1});
    broker.Publish(OtherMessage{});
    a.Dispose();
    broker.Publish(RefreshAllMessage{2});
    auto b = broker.Receive<RefreshAllMessage>().Subscribe([&](const RefreshAllMessage& m) { seen.push_back(10 * m.page); });
    broker.Publish(RefreshAllMessage{3});
    broker.Clear();
    broker.Publish(RefreshAllMessage{4});
    EXPECT_EQ(seen, (std::vector<int>{1, 30}));
}

struct ViewModel {
    // Shared by all tests in the process, so a test that counts constructions has to set it to
    // zero first.
    static inline int made = 0;
    ViewModel() { ++made; }
};
struct OtherViewModel {};

TEST(InstanceContainer, MakesOnFirstLookupAndRenewsAfterReset) {
    engine::InstanceContainer ioc;
    ViewModel::made = 0;
    ioc.Register<ViewModel>();
    ioc.Register<OtherViewModel>();
    // Registering builds nothing; the first GetInstance does, and the second returns the same
    // object, which keeps the count at 1.
    EXPECT_EQ(ViewModel::made, 0);
    EXPECT_FALSE(ioc.IsCreated<ViewModel>());
    auto first = ioc.GetInstance<ViewModel>();
    EXPECT_EQ(ioc.GetInstance<ViewModel>(), first);
    EXPECT_EQ(ViewModel::made, 1);
    ioc.Reset();
    // Reset forgets the registration along with the instance, so a lookup throws until the type is
    // registered again.
    EXPECT_THROW(ioc.GetInstance<ViewModel>(), std::out_of_range);
    ioc.Register<ViewModel>();
    auto second = ioc.GetInstance<ViewModel>();
    // The old object is still held by first, so its address cannot have been reused and differing
    // pointers prove a new instance.
    EXPECT_NE(second, first);
    EXPECT_EQ(ViewModel::made, 2);
}

TEST(InstanceContainer, FactoryAndGivenInstance) {
    engine::InstanceContainer ioc;
    auto given = std::make_shared<OtherViewModel>();
    ioc.Register<OtherViewModel>(given);
    // Wrapped in std::function, the lambda is registered as the factory for int, and the lookup
    // yields the 42 it makes.
    ioc.Register<int>(std::function<std::shared_ptr<int>()>([] { return std::make_shared<int>(42); }));
    EXPECT_EQ(ioc.GetInstance<OtherViewModel>(), given);
    EXPECT_EQ(*ioc.GetInstance<int>(), 42);
    EXPECT_EQ(ioc.RegisteredTypes().size(), 2u);
}

} // namespace

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Statics.h"
#include "testing/FramePump.h"

namespace {

struct Page : engine::Component {
    int refreshes = 0;
};

TEST(Messenger, ComponentRecipientIsSkippedOnceTheEngineRemovedIt) {
    testing::FramePump pump;
    Messenger bus;
    auto* go = engine::GameObject::Create("Inventory_Ui");
    auto* page = go->AddComponent<Page>();
    // The same component is registered twice, by raw pointer here and through a Ref below, because
    // both ways have to notice that the engine has destroyed it.
    bus.Register<RefreshAllMessage>(page, [page](const RefreshAllMessage&) { ++page->refreshes; });
    engine::Ref<Page> ref(page);
    bus.Register<OtherMessage>(ref, [page](const OtherMessage&) { ++page->refreshes; });
    bus.Send(RefreshAllMessage{});
    bus.Send(OtherMessage{});
    EXPECT_EQ(page->refreshes, 2);
    engine::DestroyImmediate(go); // would be a use after free if called
    bus.Send(RefreshAllMessage{});
    bus.Send(OtherMessage{});
    // The page is gone by now and its counter must not be read, so the outcome is checked by
    // asking the bus.
    EXPECT_FALSE(bus.HasRecipients<RefreshAllMessage>());
    EXPECT_FALSE(bus.HasRecipients<OtherMessage>());
}

TEST(MessageBroker, ReceiveUntilTheOwnerIsDestroyed) {
    testing::FramePump pump;
    auto* go = engine::GameObject::Create("ListUnit");
    auto* cell = go->AddComponent<Page>();
    auto& broker = engine::MessageBroker::Default();
    // The returned handle is dropped, which does not end the subscription; its life hangs on the
    // cell alone.
    broker.Receive<RefreshAllMessage>().TakeUntilDestroy(*cell).Subscribe(
        [cell](const RefreshAllMessage&) { ++cell->refreshes; });
    broker.Publish(RefreshAllMessage{});
    EXPECT_EQ(cell->refreshes, 1);
    engine::DestroyImmediate(go);
    EXPECT_NO_THROW(broker.Publish(RefreshAllMessage{}));
}

TEST(MessageBroker, DefaultsAreEmptiedByTheStaticsReset) {
    int heard = 0;
    int owner = 0;
    auto sub = engine::MessageBroker::Default().Receive<OtherMessage>().Subscribe([&](const OtherMessage&) { ++heard; });
    engine::Messenger::Default().Register<OtherMessage>(&owner, [&](const OtherMessage&) { ++heard; });
    // Both Default() objects are asked for again after the reset instead of being kept in
    // references from before. They share one counter, so zero means that neither the subscription
    // nor the registration survived.
    engine::Statics::ResetAll();
    engine::MessageBroker::Default().Publish(OtherMessage{});
    engine::Messenger::Default().Send(OtherMessage{});
    EXPECT_EQ(heard, 0);
}

} // namespace
