/*
 * Holds one process-wide description of a pretend device, filled with defaults on first use and
 * open to change through the setters. The getters and setters all go through a single lazily built
 * state object, which registers its own reset with Statics. Some defaults are read from the real
 * machine: its id, kernel, memory and home folders. The two folder getters also create their
 * folder, while opening a web page is merely recorded.
 */
#include "engine/Device.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/utsname.h>
#include <unistd.h>

#include "engine/Statics.h"

namespace engine {

namespace {
// A variable that is set but empty counts as unset. With XDG_DATA_HOME=/data the result is
// /data/rivercast; with neither variable nor HOME it falls back to a path below the current
// directory.
std::string HomeFolder(const char* xdgVariable, const char* fallback) {
    if (const char* xdg = std::getenv(xdgVariable); xdg && *xdg) return std::string(xdg) + "/rivercast";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/" + fallback + "/rivercast";
}

std::string MachineId() {
    std::ifstream in("/etc/machine-id");
    std::string id;
    // Reads up to the first white space, so the line end is not part of the hashed text. Machines
    // without a readable id all share the fixed text below.
    if (in >> id && !id.empty()) {
        // Not the machine id itself: a derived text, stable per machine.
        return "rc-" + std::to_string(std::hash<std::string>{}("rivercast:" + id));
    }
    return "rc-headless-device";
}

SystemInfo ThisMachine() {
    SystemInfo info;
    // If uname fails, both texts stay empty.
    if (utsname u{}; ::uname(&u) == 0) {
        info.operatingSystem = std::string(u.sysname) + " " + u.release;
        info.processorType = u.machine;
    }
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
    // sysconf gives -1 when a value is unknown, and the memory size then stays 0. The product is
    // widened to long long first because it can exceed a 32-bit long: 4194304 pages of 4096 bytes
    // give 16384 megabytes.
    if (pages > 0 && pageSize > 0)
        info.systemMemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    info.engineVersion = "Rivercast Engine 1.0";
    return info;
}

// The member initialisers are the defaults, so building a fresh object is the whole reset. It also
// reads the environment and the machine again; later changes to HOME or the XDG variables go
// unnoticed until then.
struct DeviceState {
    int width = 1280, height = 720;
    float dpi = 320;
    SystemLanguage language = SystemLanguage::English;
    std::string deviceId = MachineId();
    std::string model = "Rivercast Headless";
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string applicationId = "com.velmora.rivercast";
    SystemInfo systemInfo = ThisMachine();
    std::string countryCode;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string persistentPath = HomeFolder("XDG_DATA_HOME", ".local/share");
    std::string cachePath = HomeFolder("XDG_CACHE_HOME", ".cache");
    std::vector<std::string> openedUrls;
    int sleepTimeout = -2;
};

DeviceState& State() {
    static DeviceState state = [] {
        // Registered once, while the static is being built. The callback calls State() itself, so
        // it may run only after that initialisation has ended. It assigns in place, so references
        // from systemInfo() and openedUrls() stay bound but show the reset values.
        Statics::Register([] { State() = DeviceState{}; });
        return DeviceState{};
    }();
    return state;
}

// A folder that already exists is no error. A failed creation is not reported either: the path
// comes back regardless, and the caller notices when it opens a file there.
const std::string& Made(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}
} // namespace

int Device::screenWidth() { return State().width; }
int Device::screenHeight() { return State().height; }
float Device::dpi() { return State().dpi; }
// Stores the values as given, without a range check.
void Device::SetScreen(int width, int height, float dpi) {
    State().width = width;
    State().height = height;
    State().dpi = dpi;
}

SystemLanguage Device::systemLanguage() { return State().language; }
void Device::SetSystemLanguage(SystemLanguage language) { State().language = language; }

std::string Device::deviceUniqueIdentifier() { return State().deviceId; }
void Device::SetDeviceUniqueIdentifier(std::string id) { State().deviceId = std::move(id); }
std::string Device::deviceModel() { return State().model; }
void Device::SetDeviceModel(std::string model) { State().model = std::move(model); }
RuntimePlatform Device::platform() { return State().platform; }
void Device::SetPlatform(RuntimePlatform platform) { State().platform = platform; }
std::string Device::applicationIdentifier() { return State().applicationId; }
void Device::SetApplicationIdentifier(std::string id) { State().applicationId = std::move(id); }
const SystemInfo& Device::systemInfo() { return State().systemInfo; }
void Device::SetSystemInfo(SystemInfo info) { State().systemInfo = std::move(info); }

std::string Device::networkCountryCode() { return State().countryCode; }
void Device::SetNetworkCountryCode(std::string code) { State().countryCode = std::move(code); }
NetworkReachability Device::internetReachability() { return State().reachability; }
void Device::SetInternetReachability(NetworkReachability reachability) { State().reachability = reachability; }

std::string Device::persistentDataPath() { return Made(State().persistentPath); }
// Only notes the path; the folder is created when the getter next runs.
void Device::SetPersistentDataPath(std::string path) { State().persistentPath = std::move(path); }
std::string Device::temporaryCachePath() { return Made(State().cachePath); }
void Device::SetTemporaryCachePath(std::string path) { State().cachePath = std::move(path); }

// Opens nothing: the address is appended to a list that keeps call order and duplicates.
void Device::OpenURL(const std::string& url) { State().openedUrls.push_back(url); }
const std::vector<std::string>& Device::openedUrls() { return State().openedUrls; }
int Device::sleepTimeout() { return State().sleepTimeout; }
void Device::SetSleepTimeout(int seconds) { State().sleepTimeout = seconds; }

} // namespace engine
