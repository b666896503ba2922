// The view-model container with the game's fourteen view models, the typed
// message bus and the subscriptions kept per owner.
#include "framework/screens/DisposableManager.h"
#include "framework/screens/GameIoc.h"
#include "framework/screens/GameMessenger.h"

#include "app/GameViewModels.h"
#include "engine/reactive/ReactiveProperty.h"
#include "tests/framework/screens/ScreensFixture.h"

#include <gtest/gtest.h>

#include <typeindex>

namespace {

using Rivercast::GameIoc;

// Checks three shared services through their static entry points: the view-model container, the
// message bus and the subscriptions kept per owner. The constructor sets the game's installer, and
// InstallViewModel then fills the container with types whose instances are made only on request.
// Because the services outlive a single test, tests that replace the bus put the default back, and
// container tests start with an install or registration of their own.
class ViewModelContainerTest : public screens_test::ScreensTest {
protected:
    // A new fixture is built for each test, so the installer that one test clears is in place
    // again for the next.
    ViewModelContainerTest() { rivercast_app::InstallGameViewModels(); }
};

TEST_F(ViewModelContainerTest, InstallRegistersTheFourteenInOrderAndMakesNone) {
    GameIoc::InstallViewModel();
    // The comparison covers order as well as content, so a view model added to the game's
    // installer must be added here at the same position.
    const std::vector<std::type_index> expected{
        typeid(CollectionViewModel), typeid(ShopViewModel),       typeid(InventoryViewModel),
        typeid(PartnerViewModel),    typeid(PlayerViewModel),     typeid(AttendanceViewModel),
        typeid(RankingViewModel),    typeid(FishTankViewModel),   typeid(MasterCupViewModel),
        typeid(OptionViewModel),     typeid(MyProfileViewModel),  typeid(GradeShopViewModel),
        typeid(SupplyBoxViewModel),  typeid(PartnerFishingViewModel)};
    EXPECT_EQ(GameIoc::ViewModel().RegisteredTypes(), expected);
    EXPECT_FALSE(GameIoc::ViewModel().IsCreated<PlayerViewModel>());
    EXPECT_FALSE(GameIoc::ViewModel().IsCreated<SupplyBoxViewModel>());
}

// Each cached getter and a direct lookup give one instance between two
// installs, and a new one after the next install.
template <class T>
void ExpectCachedAndRenewed(std::shared_ptr<T> (*getter)()) {
    // Holding the old instance matters for the later inequality: if it were freed, the new one
    // could land at the same address and compare equal.
    const auto before = getter();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(getter(), before);
    EXPECT_EQ(GameIoc::ViewModel().GetInstance<T>(), before);
    GameIoc::InstallViewModel();
    // The getter must notice the install and drop what it had cached. Otherwise it and the direct
    // lookup would hand out two different instances.
    const auto after = getter();
    EXPECT_NE(after, before);
    EXPECT_EQ(GameIoc::ViewModel().GetInstance<T>(), after);
}

TEST_F(ViewModelContainerTest, CachedViewModelsAreRenewedByEveryInstall) {
    GameIoc::InstallViewModel();
    ExpectCachedAndRenewed<PlayerViewModel>(&GameIoc::PlayerViewModel<>);
    ExpectCachedAndRenewed<InventoryViewModel>(&GameIoc::InventoryViewModel<>);
    ExpectCachedAndRenewed<PartnerViewModel>(&GameIoc::PartnerViewModel<>);
    ExpectCachedAndRenewed<AttendanceViewModel>(&GameIoc::AttendanceViewModel<>);
    ExpectCachedAndRenewed<RankingViewModel>(&GameIoc::RankingViewModel<>);
    ExpectCachedAndRenewed<MasterCupViewModel>(&GameIoc::MasterCupViewModel<>);
    ExpectCachedAndRenewed<OptionViewModel>(&GameIoc::OptionViewModel<>);
    ExpectCachedAndRenewed<SupplyBoxViewModel>(&GameIoc::SupplyBoxViewModel<>);
    // The others only through the container.
    const auto shop = GameIoc::ViewModel().GetInstance<ShopViewModel>();
    EXPECT_EQ(GameIoc::ViewModel().GetInstance<ShopViewModel>(), shop);
    GameIoc::InstallViewModel();
    EXPECT_NE(GameIoc::ViewModel().GetInstance<ShopViewModel>(), shop);
}

TEST_F(ViewModelContainerTest, TheFightContainerIsOnlyReset) {
    // One type is registered first, so that the empty list afterwards shows a reset and not a
    // container that never held anything.
    GameIoc::Fighting().Register<PlayerViewModel>();
    GameIoc::InstallFighting();
    EXPECT_TRUE(GameIoc::Fighting().RegisteredTypes().empty());
}

TEST_F(ViewModelContainerTest, WithoutAnInstallerTheContainerIsEmptiedAndTheFaultLogged) {
    // The first install fills the container. Only then does the empty list after the second one
    // prove that the old registrations were dropped.
    GameIoc::InstallViewModel();
    GameIoc::SetViewModelInstaller(nullptr);
    GameIoc::InstallViewModel();
    EXPECT_TRUE(GameIoc::ViewModel().RegisteredTypes().empty());
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "no view models are installed"));
}

struct RefreshAllMessage {
    int count = 0;
};

TEST_F(ViewModelContainerTest, TheMessengerIsTheProcessBusUnlessOneIsSet) {
    EXPECT_EQ(&Rivercast::GameMessenger::Instance(), &engine::Messenger::Default());
    auto own = std::make_shared<engine::Messenger>();
    Rivercast::GameMessenger::SetInstance(own);
    EXPECT_EQ(&Rivercast::GameMessenger::Instance(), own.get());
    // The registration is tied to this object, which the test keeps alive until both messages have
    // been sent.
    auto recipient = std::make_shared<int>(0);
    int received = 0;
    Rivercast::GameMessenger::Instance().Register<RefreshAllMessage>(
        recipient, [&](const RefreshAllMessage& m) { received += m.count; });
    // The two counts differ so that a leak between the buses shows: 2 is right, 7 would mean that
    // the handler also heard the default bus.
    Rivercast::GameMessenger::Instance().Send(RefreshAllMessage{2});
    engine::Messenger::Default().Send(RefreshAllMessage{5}); // another bus
    EXPECT_EQ(received, 2);
    // Setting null brings the process bus back, which also leaves the shared state as later tests
    // expect it.
    Rivercast::GameMessenger::SetInstance(nullptr);
    EXPECT_EQ(&Rivercast::GameMessenger::Instance(), &engine::Messenger::Default());
}

TEST_F(ViewModelContainerTest, AnOwnersSubscriptionsAreDisposedTogetherInOrder) {
    // Only the addresses of these integers serve as owner keys; their values play no part.
    int owner = 0;
    int other = 0;
    std::vector<int> order;
    engine::ReactiveProperty<int> hooks(3);
    int seen = 0;
    // Subscribing delivers the current value at once, so seen becomes 3 here without any SetValue.
    // It must still be 3 after the later change to 4.
    Skerry::DisposableManager::Add(&owner, hooks.Subscribe([&](int v) { seen = v; }));
    Skerry::DisposableManager::Add(&owner, engine::Disposable::Create([&] { order.push_back(1); }));
    Skerry::DisposableManager::Add(&owner, engine::Disposable::Create([&] { order.push_back(2); }));
    // The 9 belongs to another owner, so it must be absent from the order and still be counted
    // after the first owner is disposed.
    Skerry::DisposableManager::Add(&other, engine::Disposable::Create([&] { order.push_back(9); }));
    Skerry::DisposableManager::Dispose(&owner);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    hooks.SetValue(4);
    EXPECT_EQ(seen, 3); // that subscription ended
    EXPECT_EQ(Skerry::DisposableManager::Count(&owner), 0);
    EXPECT_EQ(Skerry::DisposableManager::Count(&other), 1);
    Skerry::DisposableManager::Dispose(&owner); // again, or never added: nothing
    int never = 0;
    Skerry::DisposableManager::Dispose(&never);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

} // namespace
