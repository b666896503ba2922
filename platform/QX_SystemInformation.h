#pragma once
// Device identity and properties.
#include "engine/Device.h"

#include <string>

namespace Skerry {

class QX_SystemInformation {
public:
    static constexpr const char* KEY_UUID = "UUID"; // a plain (not encrypted) preference

    // The last 12 characters of the upper-cased device identifier; sent as
    // `id` and `device_id` of the login requests and used as the guest id.
    static std::string USER_ID();
    static std::string UDID() { return engine::Device::deviceUniqueIdentifier(); }
    // The stored "UUID", or a new random one (32 hexadecimal digits) stored
    // and written to disk.
    static std::string GetUUID();
    static engine::SystemLanguage Language() { return engine::Device::systemLanguage(); }
    static engine::RuntimePlatform Platform() { return engine::Device::platform(); }
    static std::string OSName() { return engine::Device::systemInfo().operatingSystem; }
    static int GraphicsMemorySize() { return engine::Device::systemInfo().graphicsMemorySize; }
    static int SystemMemorySize() { return engine::Device::systemInfo().systemMemorySize; }
    static std::string ProcessorType() { return engine::Device::systemInfo().processorType; }
    static int ShaderLevel() { return engine::Device::systemInfo().graphicsShaderLevel; }
    static bool FlagShadow() { return engine::Device::systemInfo().supportsShadows; }
    static std::string PlaykitVersion() { return engine::Device::systemInfo().engineVersion; }
    // The model with every space replaced by "_"; sent as `device_name`.
    static std::string DeviceModel();
    static bool IsCountry(engine::SystemLanguage language) { return Language() == language; }
    static bool IsMobile() { return IsAndroid() || IsIPhone(); }
    static bool IsAndroid() { return Platform() == engine::RuntimePlatform::Android; }
    static bool IsIPhone() { return Platform() == engine::RuntimePlatform::IPhonePlayer; }
};

} // namespace Skerry
