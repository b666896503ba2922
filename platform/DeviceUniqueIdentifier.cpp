/*
 * Delivers one identifier through a callback, falling back to the device's own when the platform
 * has no advertising id to give, and hashes text with MD5.
 */
#include "platform/DeviceUniqueIdentifier.h"

#include "engine/Crypto.h"
#include "engine/Device.h"
#include "engine/services/PlatformServices.h"

namespace Skerry {

void DeviceUniqueIdentifier::GetAndroidIdentifier(UniqueIdentifierDelegate callback) {
    // The callback is copied into the lambda, not moved, because the refusal path below still
    // needs it.
    const bool asked = engine::PlatformServices::DeviceServices().RequestAdvertisingId(
        [callback](const std::string& id, bool, const std::string&) {
            // A request that was accepted can still answer with an empty id, so the fallback is
            // needed here too.
            if (callback) callback(id.empty() ? engine::Device::deviceUniqueIdentifier() : id);
        });
    if (!asked && callback) callback(engine::Device::deviceUniqueIdentifier());
}

std::string DeviceUniqueIdentifier::ToMd5(const std::string& s) { return engine::crypto::Md5Hex(s); }

} // namespace Skerry
