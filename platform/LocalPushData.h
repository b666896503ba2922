#pragma once
// Records of local pushes: one kept by the attribution wrapper
// (LocalPushData) and one that a generator hands to the notification service
// (LocalPushDesc).
#include "framework/DateTime.h"

#include <string>

namespace Skerry {

class LocalPushData {
public:
    std::string Message;
    sys::DateTime PushTime;
    int PushId = 0;

    LocalPushData() = default;
    LocalPushData(std::string msg, sys::DateTime pushTime, int pushId) { SetData(std::move(msg), pushTime, pushId); }
    void SetData(std::string msg, sys::DateTime pushTime, int pushId) {
        Message = std::move(msg);
        PushTime = pushTime;
        PushId = pushId;
    }
};

struct LocalPushDesc {
    int PushId = 0;
    std::string Title;
    std::string Message;
    int Seconds = 0;
};

} // namespace Skerry
