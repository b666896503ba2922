/*
 * Both local-push lookups run on one linear scan, so the presence test and the fetch cannot
 * disagree.
 */
#include "platform/AdbrixWrapper.h"

namespace Skerry {

bool AdbrixWrapper::IsContainLocalPushDataKey(int pushId) const { return GetLocalPushData(pushId) != nullptr; }

const LocalPushData* AdbrixWrapper::GetLocalPushData(int pushId) const {
    // Taken by reference because the returned address must point into the list; it stays usable
    // only while the list keeps its elements in place.
    for (const auto& data : localPushDataList)
        if (data.PushId == pushId) return &data;
    return nullptr;
}

} // namespace Skerry
