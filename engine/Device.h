#pragma once
// What the game asks of the device: screen, language, identity, platform,
// network, folders, and the requests it makes of the system (open a web page,
// keep the screen awake). Everything is settable so tests and the console
// front can play any device; Statics::ResetAll restores the defaults.
#include <string>
#include <vector>

#include "engine/EnumText.h"

namespace engine {

enum class SystemLanguage {
    Unknown = 0,
    English,
    Korean,
    Japanese,
    ChineseSimplified,
    ChineseTraditional,
    Chinese,
    French,
    German,
    Indonesian,
    Spanish,
    Portuguese,
    Russian,
    Italian,
    Thai,
    Vietnamese,
};

enum class RuntimePlatform { Android = 0, IPhonePlayer = 1, LinuxPlayer = 2 };

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

// The hardware and system as the device describes them.
struct SystemInfo {
    std::string operatingSystem; // default: the kernel's name and release
    std::string processorType;   // default: the machine's architecture
    int systemMemorySize = 0;    // megabytes; default: the machine's
    int graphicsMemorySize = 0;  // megabytes; 0 without a graphics device (headless)
    int graphicsShaderLevel = 0; // 0 without a graphics device
    bool supportsShadows = false;
    std::string engineVersion;   // the engine's version text
};

class Device {
public:
    // Defaults: 1280 x 720 at 320 dpi.
    static int screenWidth();
    static int screenHeight();
    static float dpi();
    static void SetScreen(int width, int height, float dpi);

    // Default English.
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);

    // Default: derived from /etc/machine-id when readable, else a fixed text.
    static std::string deviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string id);
    static std::string deviceModel(); // default "Rivercast Headless"
    static void SetDeviceModel(std::string model);
    // Default Android: the client behaves as its Android build.
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    // The running application's identifier in the stores (its package name);
    // default "com.velmora.rivercast".
    static std::string applicationIdentifier();
    static void SetApplicationIdentifier(std::string id);
    static const SystemInfo& systemInfo();
    static void SetSystemInfo(SystemInfo info);

    // Lower-case ISO country of the mobile network; default "" (unknown).
    static std::string networkCountryCode();
    static void SetNetworkCountryCode(std::string code);
    // Default ReachableViaLocalAreaNetwork.
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Folders, made on first read. Defaults: $XDG_DATA_HOME/rivercast (else
    // ~/.local/share/rivercast), and $XDG_CACHE_HOME/rivercast (else
    // ~/.cache/rivercast) for the temporary cache.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static std::string temporaryCachePath();
    static void SetTemporaryCachePath(std::string path);

    // Recorded requests.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedUrls();
    // Seconds before the screen dims; -1 is never. Default -2 (the system's).
    static int sleepTimeout();
    static void SetSleepTimeout(int seconds);
};

} // namespace engine

RC_ENUM_TEXT(engine::SystemLanguage, {engine::SystemLanguage::Unknown, "Unknown"},
             {engine::SystemLanguage::English, "English"}, {engine::SystemLanguage::Korean, "Korean"},
             {engine::SystemLanguage::Japanese, "Japanese"},
             {engine::SystemLanguage::ChineseSimplified, "ChineseSimplified"},
             {engine::SystemLanguage::ChineseTraditional, "ChineseTraditional"},
             {engine::SystemLanguage::Chinese, "Chinese"}, {engine::SystemLanguage::French, "French"},
             {engine::SystemLanguage::German, "German"}, {engine::SystemLanguage::Indonesian, "Indonesian"},
             {engine::SystemLanguage::Spanish, "Spanish"}, {engine::SystemLanguage::Portuguese, "Portuguese"},
             {engine::SystemLanguage::Russian, "Russian"}, {engine::SystemLanguage::Italian, "Italian"},
             {engine::SystemLanguage::Thai, "Thai"}, {engine::SystemLanguage::Vietnamese, "Vietnamese"});
RC_ENUM_TEXT(engine::RuntimePlatform, {engine::RuntimePlatform::Android, "Android"},
             {engine::RuntimePlatform::IPhonePlayer, "IPhonePlayer"},
             {engine::RuntimePlatform::LinuxPlayer, "LinuxPlayer"});
