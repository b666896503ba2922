#pragma once
// Local notifications over the platform's notification service
// (engine::PlatformServices::LocalNotifications). Nothing in the game
// creates it (PlatformService.Push stays empty); it is complete for a client
// that would: pushes are scheduled while the game is in the background and
// taken back when it returns.
#include "engine/Component.h"
#include "platform/LocalPushData.h"

#include <functional>
#include <string>
#include <vector>

namespace Skerry {

class PushNotificationService : public engine::Component {
public:
    static constexpr const char* SMALL_ICON = "ic_liveops_01";
    static constexpr const char* LARGE_ICON = "ic_liveops_02";

    bool IsOn = false;
    std::function<std::vector<LocalPushDesc>()> GenerateLocalPushDesc; // nothing sets it

    void Awake() override;
    // Background: RegisterAll; return: UnregisterAll.
    void OnApplicationPause(bool paused) override;

    // When on and a generator is set: UnregisterAll, then every generated push.
    void RegisterAll();
    // When on and running on Android or iPhone: schedules the notification.
    void Register(const std::string& title, const std::string& message, int second, int pushId);
    // On Android or iPhone: cancels the notification of that id.
    void Unregister(int pushId);
    // Every registered id, then the list, then the notifications shown.
    void UnregisterAll();
    void SetOn(bool isOn) { IsOn = isOn; }
    void Load() {}
    void Save() {}

    const std::vector<int>& registeredLocalPushIds() const { return _registeredLocalPushIds; }

private:
    std::vector<int> _registeredLocalPushIds;
};

} // namespace Skerry
