// The event wrappers that do nothing, and the notification service that no
// game code creates.
#include "PlatformFixture.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/AdbrixWrapper.h"
#include "platform/FacebookWrapper.h"
#include "platform/PlatformService.h"
#include "platform/PushNotificationService.h"

using Skerry::PlatformService;

namespace {

class WrappersTest : public PlatformTest {};

TEST_F(WrappersTest, ThePushRequestsOfTheAttributionWrapperChangeNothing) {
    // The later steps dereference this pointer, so a null ends the test here instead of crashing
    // it.
    auto* adbrix = PlatformService::Adbrix();
    ASSERT_NE(adbrix, nullptr);
    adbrix->SetEnablePush(false);
    adbrix->UnregisterLocalPush(3);
    adbrix->RegisterLocalPush("Push_Hook_Full", 600, 3);
    adbrix->AllRegisterLocalPush();
    adbrix->SetEnablePush(true);
    adbrix->AllUnregisterLocalPush();
    // Looks at the calls made and not only at what is scheduled: cancelling id 3 when nothing is
    // pending would leave the schedule empty as well.
    EXPECT_TRUE(notifications->calls().empty());
    EXPECT_FALSE(adbrix->IsContainLocalPushDataKey(3));
    EXPECT_EQ(adbrix->GetLocalPushData(3), nullptr);
    EXPECT_EQ(PlatformService::Push(), nullptr);

    auto* facebook = PlatformService::Facebook();
    bool called = false;
    facebook->Login([&](bool) { called = true; });
    facebook->LogEvent(Skerry::eFacebookEventType::Stage, Skerry::eFacebookEventParam::Play_Stage, 12);
    facebook->LogEvent(Skerry::eFacebookEventType::Shop, std::string("pack_1"), std::string("Start"));
    // Two frames give a callback that was merely put off the time to arrive, so a false `called`
    // means that Login dropped it.
    pump.Frames(2);
    EXPECT_FALSE(called);
    EXPECT_FALSE(facebook->IsLoggedIn());
    // PlayerId feeds GetMyImage alone; GetPlayerImage builds its address from its argument, hence
    // 77 in one and 5 in the other.
    facebook->PlayerId = "77";
    EXPECT_EQ(facebook->GetPlayerImage(5), "https://graph.facebook.com/5/picture?type=large");
    EXPECT_EQ(facebook->GetMyImage(), "https://graph.facebook.com/77/picture?type=large");
}

TEST_F(WrappersTest, TheNotificationServiceSchedulesInTheBackgroundAndTakesThemBack) {
    auto* push = engine::GameObject::Create("Push")->AddComponent<Skerry::PushNotificationService>();
    // The service asks this function for the list; the test never passes the two descriptions to
    // it directly.
    push->GenerateLocalPushDesc = [] {
        return std::vector<Skerry::LocalPushDesc>{{3, "Rivercast", "Hooks are full", 600},
                                                  {4, "Rivercast", "Partner is back", 90}};
    };
    engine::Engine::Instance().SetApplicationPaused(true);
    EXPECT_TRUE(notifications->scheduled().empty()); // switched off
    // Back to the foreground first, so that the pause after SetOn is a new move into the
    // background.
    engine::Engine::Instance().SetApplicationPaused(false);
    push->SetOn(true);
    engine::Engine::Instance().SetApplicationPaused(true);
    ASSERT_EQ(notifications->scheduled().size(), 2u);
    const auto* hook = notifications->Find(3);
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->notification.message, "Hooks are full");
    EXPECT_EQ(hook->notification.delaySeconds, 600);
    EXPECT_EQ(hook->notification.smallIcon, "ic_liveops_01");
    engine::Engine::Instance().SetApplicationPaused(false);
    // Resuming must empty both the device's schedule and the service's own list of registered ids.
    EXPECT_TRUE(notifications->scheduled().empty());
    EXPECT_TRUE(push->registeredLocalPushIds().empty());

    // The service is still switched on here, so the platform alone accounts for the refused
    // Register call.
    engine::Device::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    push->Register("t", "m", 5, 9);
    EXPECT_TRUE(notifications->scheduled().empty()); // phones only
}

} // namespace
