#pragma once
#include <memory>

#include "engine/services/IAnalytics.h"
#include "engine/services/IAttribution.h"
#include "engine/services/IDeviceServices.h"
#include "engine/services/IFullScreenAd.h"
#include "engine/services/IGameSignIn.h"
#include "engine/services/ILocalNotifications.h"
#include "engine/services/IRewardedVideoAd.h"
#include "engine/services/IStore.h"

namespace engine {

// Where the game's platform fronts find the platform services. Each starts as
// its headless stand-in (made on first use); a test or a platform build puts
// its own in with the setter. Statics::ResetAll goes back to fresh stand-ins.
class PlatformServices {
public:
    static IStore& Store();
    static IRewardedVideoAd& RewardedVideoAd();
    static IFullScreenAd& FullScreenAd();
    static IGameSignIn& GameSignIn();
    static IAnalytics& Analytics();
    static IAttribution& Attribution();
    static ILocalNotifications& LocalNotifications();
    static IDeviceServices& DeviceServices();

    static void SetStore(std::shared_ptr<IStore> service);
    static void SetRewardedVideoAd(std::shared_ptr<IRewardedVideoAd> service);
    static void SetFullScreenAd(std::shared_ptr<IFullScreenAd> service);
    static void SetGameSignIn(std::shared_ptr<IGameSignIn> service);
    static void SetAnalytics(std::shared_ptr<IAnalytics> service);
    static void SetAttribution(std::shared_ptr<IAttribution> service);
    static void SetLocalNotifications(std::shared_ptr<ILocalNotifications> service);
    static void SetDeviceServices(std::shared_ptr<IDeviceServices> service);
};

} // namespace engine
