#pragma once
// The advertising identifier, with the device's own identifier in its place
// when there is none; and the MD5 text of a string.
#include <functional>
#include <string>

namespace Skerry {

class DeviceUniqueIdentifier {
public:
    inline static const std::string UnsupportMacAddress = "02:00:00:00:00:00";
    using UniqueIdentifierDelegate = std::function<void(const std::string&)>;

    static void GetUniqueIdentifier(UniqueIdentifierDelegate callback) { GetAndroidIdentifier(std::move(callback)); }
    // The answer comes later (at once with the device identifier when the
    // request cannot be made).
    static void GetAndroidIdentifier(UniqueIdentifierDelegate callback);
    // 32 lower-case hexadecimal digits.
    static std::string ToMd5(const std::string& s);
};

} // namespace Skerry
