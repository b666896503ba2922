#pragma once
// The attribution and local-push wrapper. An empty shell: sessions, events
// and push requests have no effect (the master cup start, hook recharge and
// partner fishing notices its callers request are dropped). It is kept for
// its callers.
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
    void RegisterLocalPush(const std::string&, int, int) {}
    void UnregisterLocalPush(int) {}
    void AllRegisterLocalPush() {}
    void AllUnregisterLocalPush() {}
    void SetLocalPushData(const std::string&, int, int) {}
    bool IsContainLocalPushDataKey(int pushId) const;
    // The first entry with that id, else null.
    const LocalPushData* GetLocalPushData(int pushId) const;
};

} // namespace Skerry
