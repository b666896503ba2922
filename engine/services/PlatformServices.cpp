#include "engine/services/PlatformServices.h"

#include "engine/Statics.h"
#include "engine/services/HeadlessAnalytics.h"
#include "engine/services/HeadlessAttribution.h"
#include "engine/services/HeadlessDeviceServices.h"
#include "engine/services/HeadlessFullScreenAd.h"
#include "engine/services/HeadlessGameSignIn.h"
#include "engine/services/HeadlessLocalNotifications.h"
#include "engine/services/HeadlessRewardedVideoAd.h"
#include "engine/services/HeadlessStore.h"

namespace engine {

namespace {

// One slot per service: the installed implementation, or a stand-in made
// when first asked for.
template <class Interface, class Standin>
struct Slot {
    std::shared_ptr<Interface> service;
    // Returns a plain reference, not a share of ownership: it dangles once a setter or a reset
    // drops the last shared_ptr, so fetch the service anew rather than keep it.
    Interface& Get() {
        if (!service) service = std::make_shared<Standin>();
        return *service;
    }
};

struct Slots {
    Slot<IStore, HeadlessStore> store;
    Slot<IRewardedVideoAd, HeadlessRewardedVideoAd> rewarded;
    Slot<IFullScreenAd, HeadlessFullScreenAd> fullScreen;
    Slot<IGameSignIn, HeadlessGameSignIn> signIn;
    Slot<IAnalytics, HeadlessAnalytics> analytics;
    Slot<IAttribution, HeadlessAttribution> attribution;
    Slot<ILocalNotifications, HeadlessLocalNotifications> notifications;
    Slot<IDeviceServices, HeadlessDeviceServices> device;
};

Slots& slots() {
    static Slots s;
    return s;
}

const bool registered = [] {
    Statics::Register([] { slots() = Slots{}; });
    return true;
}();

} // namespace

IStore& PlatformServices::Store() { return slots().store.Get(); }
IRewardedVideoAd& PlatformServices::RewardedVideoAd() { return slots().rewarded.Get(); }
IFullScreenAd& PlatformServices::FullScreenAd() { return slots().fullScreen.Get(); }
IGameSignIn& PlatformServices::GameSignIn() { return slots().signIn.Get(); }
IAnalytics& PlatformServices::Analytics() { return slots().analytics.Get(); }
IAttribution& PlatformServices::Attribution() { return slots().attribution.Get(); }
ILocalNotifications& PlatformServices::LocalNotifications() { return slots().notifications.Get(); }
IDeviceServices& PlatformServices::DeviceServices() { return slots().device.Get(); }

// Setting null empties the slot, and the next Store() call builds a new HeadlessStore; the other
// setters work alike.
void PlatformServices::SetStore(std::shared_ptr<IStore> s) { slots().store.service = std::move(s); }
void PlatformServices::SetRewardedVideoAd(std::shared_ptr<IRewardedVideoAd> s) { slots().rewarded.service = std::move(s); }
void PlatformServices::SetFullScreenAd(std::shared_ptr<IFullScreenAd> s) { slots().fullScreen.service = std::move(s); }
void PlatformServices::SetGameSignIn(std::shared_ptr<IGameSignIn> s) { slots().signIn.service = std::move(s); }
void PlatformServices::SetAnalytics(std::shared_ptr<IAnalytics> s) { slots().analytics.service = std::move(s); }
void PlatformServices::SetAttribution(std::shared_ptr<IAttribution> s) { slots().attribution.service = std::move(s); }
void PlatformServices::SetLocalNotifications(std::shared_ptr<ILocalNotifications> s) {
    slots().notifications.service = std::move(s);
}
void PlatformServices::SetDeviceServices(std::shared_ptr<IDeviceServices> s) { slots().device.service = std::move(s); }

} // namespace engine
