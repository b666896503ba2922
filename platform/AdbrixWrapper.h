#pragma once
// The attribution and local-push wrapper. An empty shell: sessions, events
// and push requests have no effect (the master cup start, hook recharge and
// partner fishing notices its callers request are dropped). It is kept for
// its callers, and notes the local-push requests it receives, so what a
// caller asks for can be seen.
#include "engine/Component.h"
#include "platform/LocalPushData.h"

#include <memory>
#include <string>
#include <vector>

namespace Skerry {

class AdbrixWrapper : public engine::Component {
public:
    bool isStart = false;
    bool enablePushForAos = true;
    std::vector<LocalPushData> localPushDataList; // nothing adds to it

    void SetAndroid() {}
    void SetIos() {}
    void StartSession() {}
    void EndSession() {}
    void AdbirxNewUserSession(const std::string&) {}
    void AdbrixRetention(const std::string&) {}
    void SetEnablePush(bool) {}
    void RegisterLocalPush(const std::string& text, int delaySeconds, int pushId) {
        pushRequests_.push_back("register:" + std::to_string(pushId) + ":" + std::to_string(delaySeconds) + ":" + text);
    }
    void UnregisterLocalPush(int pushId) { pushRequests_.push_back("unregister:" + std::to_string(pushId)); }
    void AllRegisterLocalPush() { pushRequests_.push_back("register-all"); }
    void AllUnregisterLocalPush() { pushRequests_.push_back("unregister-all"); }
    // The local-push requests received, in order: "register:<id>:<delay in
    // seconds>:<text>", "unregister:<id>", "register-all", "unregister-all".
    const std::vector<std::string>& PushRequests() const { return pushRequests_; }
    void SetLocalPushData(const std::string&, int, int) {}
    bool IsContainLocalPushDataKey(int pushId) const;
    // The first entry with that id, else null.
    const LocalPushData* GetLocalPushData(int pushId) const;

private:
    std::vector<std::string> pushRequests_;
};

} // namespace Skerry
