/*
 * Hands the generated notifications to the platform when the application pauses and takes them
 * back when it resumes. The ids handed over are kept in one list, which UnregisterAll goes through
 * to cancel them. Scheduling and cancelling by id happen on Android and iPhone only.
 */
#include "platform/PushNotificationService.h"

#include "engine/Device.h"
#include "engine/services/PlatformServices.h"

namespace Skerry {

namespace {
bool OnPhone() {
    const auto platform = engine::Device::platform();
    return platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer;
}
} // namespace

void PushNotificationService::Awake() {
    engine::PlatformServices::LocalNotifications().SetIcons(SMALL_ICON, LARGE_ICON);
}

void PushNotificationService::OnApplicationPause(bool paused) {
    if (paused) RegisterAll();
    else UnregisterAll();
}

void PushNotificationService::RegisterAll() {
    if (!IsOn || !GenerateLocalPushDesc) return;
    // Without this, a second pause with no resume between would schedule the pushes again and list
    // their ids twice.
    UnregisterAll();
    for (const auto& desc : GenerateLocalPushDesc()) Register(desc.Title, desc.Message, desc.Seconds, desc.PushId);
}

void PushNotificationService::Register(const std::string& title, const std::string& message, int second, int pushId) {
    if (!IsOn || !OnPhone()) return;
    engine::LocalNotification n;
    n.id = pushId;
    n.title = title;
    n.message = message;
    n.delaySeconds = second;
    n.colour = "#000000";
    n.channel = "default";
    n.sound = n.vibrate = n.lights = true;
    engine::PlatformServices::LocalNotifications().Schedule(n);
    _registeredLocalPushIds.push_back(pushId);
}

void PushNotificationService::Unregister(int pushId) {
    if (OnPhone()) engine::PlatformServices::LocalNotifications().Cancel(pushId);
}

void PushNotificationService::UnregisterAll() {
    // IsOn is not asked here, so pushes scheduled before it was switched off are still cancelled.
    // Unregister leaves the list alone, so it is emptied only after the loop.
    for (int id : _registeredLocalPushIds) Unregister(id);
    _registeredLocalPushIds.clear();
    engine::PlatformServices::LocalNotifications().ClearShown();
}

} // namespace Skerry
