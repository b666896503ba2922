/*
 * Implements the shared helpers as stateless functions, apart from three callbacks that other
 * layers install: the server clock, the distance unit and the network popup. Each callback is
 * tested before use and has a fallback, so the helpers work before anything is installed. The
 * hierarchy lookups share one recursive walk and differ in what their visitor does and whether it
 * stops the walk. Text checks decode UTF-8 first, path builders join names through one containment
 * check, and image loaders end in one decoder that picks the format.
 */
#include "framework/QX_Util.h"

#include "engine/Crypto.h"
#include "engine/Device.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "framework/JpegCodec.h"
#include "framework/NetFormat.h"
#include "framework/PngCodec.h"
#include "framework/QX_Define.h"
#include "framework/QX_Time.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

QX_Util::ServerClockSource g_clock;
std::function<QX_Util::eUnitType()> g_unit;
std::function<std::shared_ptr<Skerry::WaitForTask<int>>()> g_popup;

// The reset drops the installed callbacks together with whatever they captured; afterwards the
// fallbacks apply until each source is installed again.
const bool g_registered = (engine::Statics::Register([] {
                               g_clock = {};
                               g_unit = {};
                               g_popup = {};
                           }),
                           true);

// The code points of a UTF-8 text (a broken sequence counts as U+FFFD).
std::vector<char32_t> CodePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length. 0 marks a byte that cannot start a
        // sequence, such as a stray continuation byte.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three or
        // four bytes. For EA B0 80 the value goes from 0xA to 0x2B0 to 0xAC00.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // A broken sequence advances by one byte only, so valid characters after the bad lead are
        // still read: E2 41 42 gives U+FFFD, then A and B.
        i += ok ? len : 1;
    }
    return out;
}

// Pre-order over the hierarchy, inactive objects included or not.
template <class F>
bool Visit(engine::GameObject& object, bool includeInactive, F&& visit) {
    // An inactive object ends this branch, so nothing below it is visited either. A true result
    // from the visitor stops the entire walk, while false lets it go on.
    if (!includeInactive && !object.activeInHierarchy()) return false;
    if (visit(object)) return true;
    for (engine::Transform* child : object.transform().children())
        if (Visit(child->gameObject(), includeInactive, visit)) return true;
    return false;
}

float ByUnit(float cm, QX_Util::eUnitType type) {
    switch (type) {
    case QX_Util::eUnitType::cm: return cm;
    // Centimetres become inches, then feet: 30.48 / 2.54 / 12 is 1 ft. Yards divide by a further
    // 3.
    case QX_Util::eUnitType::ft: return cm / 2.54f / 12.0f;
    case QX_Util::eUnitType::yd: return cm / 2.54f / 12.0f / 3.0f;
    case QX_Util::eUnitType::m: return cm / 100.0f;
    default: return 0;
    }
}

std::string DataPath() { return engine::Resources::contentFolder().string(); }

// Drops the last path component with its slash, so "/a/b" gives "/a". A path without a slash gives
// an empty string.
std::string CutBeforeLastSlash(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

// ---- date and time ----

void QX_Util::SetServerClockSource(ServerClockSource source) { g_clock = std::move(source); }

sys::DateTime QX_Util::GetNowDateTime(bool flowCompareServerTimeCheck) {
    const bool connected = g_clock.isConnectServer && g_clock.isConnectServer();
    const std::string text = g_clock.serverTime ? g_clock.serverTime() : std::string();
    // The fallback also overwrites QX_Time::nowDateTime with its reading; the paths that return
    // server time leave that field alone.
    if (!connected || text.empty()) return QX_Time::GetNowDateTime();
    const auto parsed = sys::DateTime::TryParse(text);
    if (!parsed) return QX_Time::GetNowDateTime();
    if (!flowCompareServerTimeCheck) return *parsed;
    const int seconds = g_clock.flowCompareServerTime ? g_clock.flowCompareServerTime() : 0;
    // A sum outside the date-time range falls back to the server time without the counted seconds,
    // so the caller does not see the exception.
    try {
        return parsed->AddSeconds(seconds);
    } catch (const std::out_of_range&) {
        return *parsed;
    }
}

sys::DateTime QX_Util::GetDateTimeCheck(std::string_view timeString) {
    if (const auto parsed = sys::DateTime::TryParse(timeString)) return *parsed;
    return QX_Time::GetNowDateTime();
}

// ---- units ----

float QX_Util::ConvertUnit(float _cm, eUnitType _type) { return ByUnit(_cm, _type); }

float QX_Util::ConvertUnitFishSize(float _mm) {
    // The input counts hundredths of a centimetre: 2540 becomes 25.4 cm, which is about 0.83 when
    // the unit is feet.
    const float c = _mm / 100.0f;
    return ByUnit(c, g_unit ? g_unit() : eUnitType::cm);
}

void QX_Util::SetDistanceUnitSource(std::function<eUnitType()> source) { g_unit = std::move(source); }

QX_Util::eUnitType QX_Util::DistanceUnit() { return g_unit ? g_unit() : eUnitType::cm; }

// ---- names ----

bool QX_Util::CheckHangul(std::string_view input) {
    // Only the separate letters of that block are refused. A composed syllable such as U+AC00 lies
    // outside it and passes.
    for (char32_t c : CodePoints(input))
        if (c >= 0x3130 && c <= 0x318F) return false;
    return true;
}

bool QX_Util::ExistSpecialChar(std::string_view input) {
    // The set is held as UTF-32, so each non-ASCII sign in it is one element and compares directly
    // with a decoded code point.
    static const std::u32string special = U"\\|~`!#$%&*+/()=?\u00BB\u00AB@\u00A3\u00A7\u20AC{}.-;'<>_,";
    for (char32_t c : CodePoints(input))
        if (special.find(c) != std::u32string::npos) return true;
    return false;
}

// ---- numbers ----

int QX_Util::RandomRange(int _min, int _max) { return engine::Random::Range(_min, _max); }
float QX_Util::RandomRange(float _min, float _max) { return engine::Random::Range(_min, _max); }

std::string QX_Util::GetThousandCommaText(int data) {
    // The "#" placeholders print no digit for zero, which would leave the text empty. Other values
    // are grouped, as in 1234567 to "1,234,567".
    if (data == 0) return "0";
    return sys::Format("{0:#,###}", data);
}

// ---- scene objects ----

engine::GameObject* QX_Util::FindObject(engine::GameObject* root, std::string_view _strName, bool _HideFind) {
    if (!root) return nullptr;
    engine::GameObject* found = nullptr;
    // Returning true at the first match ends the walk, so among objects of the same name the first
    // in pre-order wins.
    Visit(*root, _HideFind, [&](engine::GameObject& o) {
        if (o.name() == _strName) found = &o;
        return found != nullptr;
    });
    return found;
}

std::optional<std::vector<engine::GameObject*>> QX_Util::FindObjectAll(engine::GameObject* root,
                                                                       std::string_view _strName, bool _HideFind) {
    if (!root) return std::nullopt;
    std::vector<engine::GameObject*> found;
    Visit(*root, _HideFind, [&](engine::GameObject& o) {
        if (o.name() == _strName) found.push_back(&o);
        // Returning false after a match keeps the walk going, so every match is collected in
        // pre-order.
        return false;
    });
    if (found.empty()) return std::nullopt;
    return found;
}

engine::GameObject* QX_Util::FindObjectWithTag(engine::GameObject* root, std::string_view _tagName) {
    if (!root) return nullptr;
    engine::GameObject* found = nullptr;
    // Inactive objects are skipped here, so a tagged object under an inactive parent is not found;
    // GetObjectBoolWithTag inherits this.
    Visit(*root, false, [&](engine::GameObject& o) {
        if (o.CompareTag(_tagName)) found = &o;
        return found != nullptr;
    });
    return found;
}

int QX_Util::GetObjectCountWithTag(engine::GameObject* root, std::string_view _tagName, bool _HideFind) {
    if (!root) return 0;
    int count = 0;
    Visit(*root, _HideFind, [&](engine::GameObject& o) {
        if (o.CompareTag(_tagName)) ++count;
        return false;
    });
    return count;
}

bool QX_Util::GetObjectBoolWithTag(engine::GameObject* root, std::string_view _tagName) {
    return FindObjectWithTag(root, _tagName) != nullptr;
}

void QX_Util::HideObject(engine::GameObject* root, std::string_view _strName, bool _hide) {
    // The search includes inactive objects, so one that was switched off can be found and switched
    // on again. The flag goes straight to SetActive: true activates, false deactivates. No match
    // means no change.
    if (engine::GameObject* found = FindObject(root, _strName, true)) found->SetActive(_hide);
}

void QX_Util::ObjectActiveChange(engine::GameObject* root, bool _active) {
    if (!root) return;
    std::vector<engine::GameObject*> all;
    Visit(*root, true, [&](engine::GameObject& o) {
        all.push_back(&o);
        return false;
    });
    // SetActive runs on each object, not just the root, so the separate active flags within the
    // hierarchy are all overwritten. The list is complete before the first change, which keeps
    // state changes out of the walk.
    for (engine::GameObject* o : all) o->SetActive(_active);
}

void QX_Util::DestroyChildObject(engine::GameObject* root) {
    if (!root) return;
    // Objects are gathered first and destroyed after the walk, so destruction cannot disturb the
    // child lists while they are being iterated.
    std::vector<engine::GameObject*> doomed;
    Visit(*root, true, [&](engine::GameObject& o) {
        if (o.name() != root->name()) doomed.push_back(&o);
        return false;
    });
    for (engine::GameObject* o : doomed) engine::Destroy(o);
}

void QX_Util::FlipObject(engine::GameObject& object) {
    engine::Vector3 s = object.transform().localScale();
    // Negating x mirrors the object and keeps its size; a second call restores it.
    s.x = -s.x;
    object.transform().SetLocalScale(s);
}

float QX_Util::GetAnimationLength(const engine::Animator* _ani, std::string_view _name) {
    if (!_ani) return 0;
    // The first clip with the name counts. A missing animator or clip gives 0, which a caller
    // cannot tell from a clip of zero length.
    for (const engine::AnimationClip& clip : _ani->animationClips())
        if (clip.name == _name) return clip.length;
    return 0;
}

// ---- paths ----

namespace {

// The folder joined with a file name that stays inside it; an absolute name
// or one with a ".." part throws std::invalid_argument.
std::string JoinInside(const std::string& folder, std::string_view fileName) {
    const std::filesystem::path name{std::string(fileName)};
    if (name.is_absolute()) throw std::invalid_argument("a file name under a data folder must be relative");
    // The test goes by whole path parts: "a/../b" is refused even though it would resolve inside
    // the folder, while "a..b" is an ordinary name and passes.
    for (const auto& part : name)
        if (part == "..") throw std::invalid_argument("a file name under a data folder must stay in it");
    return (std::filesystem::path(folder) / name).string();
}

} // namespace

std::string QX_Util::GetPathForPersistent(std::string_view fileName) {
    return JoinInside(engine::Device::persistentDataPath(), fileName);
}

std::string QX_Util::GetPathForDocuments(std::string_view _fileName) {
    std::string base;
    switch (engine::Device::platform()) {
    case engine::RuntimePlatform::IPhonePlayer: {
        std::string data = DataPath();
        // Takes five characters off the end, the length of "/Data", and then one more component:
        // "/x/Game.app/Data" becomes "/x" and the base "/x/Documents". The size test keeps the
        // subtraction from wrapping around on a shorter path.
        data = data.size() >= 5 ? data.substr(0, data.size() - 5) : std::string();
        base = (std::filesystem::path(CutBeforeLastSlash(data)) / "Documents").string();
        break;
    }
    case engine::RuntimePlatform::Android: base = CutBeforeLastSlash(engine::Device::persistentDataPath()); break;
    default: base = CutBeforeLastSlash(DataPath()); break;
    }
    return JoinInside(base, _fileName);
}

std::string QX_Util::GetPathForResources() {
    // The ending differs by platform: a slash, an exclamation mark or nothing. Code that appends a
    // name must allow for this.
    switch (engine::Device::platform()) {
    case engine::RuntimePlatform::IPhonePlayer: return DataPath() + "/";
    case engine::RuntimePlatform::Android: return DataPath() + "!";
    default: return DataPath();
    }
}

std::string QX_Util::GetPathForStreamingAssets() {
    switch (engine::Device::platform()) {
    case engine::RuntimePlatform::IPhonePlayer: return DataPath() + "/Raw/";
    // This is a URL into the package archive and not a file system path, so CheckExistFile gives
    // false for it. Only the iPhone form ends with a slash.
    case engine::RuntimePlatform::Android: return "jar:file://" + DataPath() + "!/assets";
    default: return DataPath() + "/StreamingAssets";
    }
}

bool QX_Util::CheckExistFile(const std::string& _path) {
    std::error_code ec;
    // The error_code overload makes a failed query return false where the plain one would throw. A
    // folder also gives false.
    return std::filesystem::is_regular_file(_path, ec);
}

std::string QX_Util::ReadTextFile(const std::string& _szFileName) {
    const auto asset = engine::Resources::Load<engine::TextAsset>(_szFileName);
    return asset ? asset->text() : std::string();
}

std::optional<std::string> QX_Util::ReadBytesFile(const std::string& _filePath) {
    const auto asset = engine::Resources::Load<engine::TextAsset>(_filePath);
    // Unlike ReadTextFile, this lets the caller tell a missing resource from an empty one.
    if (!asset) return std::nullopt;
    return asset->bytes();
}

// ---- network, store, browser ----

bool QX_Util::CheckConnectNetwork(bool) {
    return engine::Device::internetReachability() != engine::NetworkReachability::NotReachable;
}

std::shared_ptr<Skerry::WaitForTask<int>> QX_Util::SetNetworkErrorResult() {
    if (g_popup) {
        // A popup source may return null; the finished task below then stands in, so callers
        // receive a non-null task that they can wait on.
        if (auto task = g_popup()) return task;
    }
    auto finished = std::make_shared<Skerry::WaitForTask<int>>(false);
    finished->Finish(0);
    return finished;
}

void QX_Util::SetNetworkErrorPopup(std::function<std::shared_ptr<Skerry::WaitForTask<int>>()> popup) {
    g_popup = std::move(popup);
}

std::string QX_Util::GetMarketUrl() { return Skerry::QX_Define::ANDROID_REVIEW; }

void QX_Util::OpenUrl(const std::string& _szURL) {
    // On other platforms the call does nothing.
    if (engine::Device::platform() == engine::RuntimePlatform::Android) engine::Device::OpenURL(_szURL);
}

// ---- images ----

std::string QX_Util::Texture2dToBytes(const engine::Texture2D& texture) { return JpegCodec::Encode(texture); }

std::string QX_Util::Texture2dToBase64(const engine::Texture2D& texture) {
    const std::string bytes = Texture2dToBytes(texture);
    return bytes.empty() ? std::string() : engine::crypto::Base64Encode(bytes);
}

std::optional<engine::Texture2D> QX_Util::BytesToTexture2d(std::string_view bytes) {
    // A JPEG starts with the bytes FF D8; anything else is left to the PNG decoder to accept or
    // refuse. The size is tested before indexing, and the casts matter because a signed char
    // holding FF would compare as -1.
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8)
        return JpegCodec::Decode(bytes);
    return PngCodec::Decode(bytes);
}

std::optional<engine::Texture2D> QX_Util::Base64ToTexture2d(std::string_view base64) {
    const auto bytes = engine::crypto::Base64Decode(base64);
    if (!bytes) return std::nullopt;
    return BytesToTexture2d(*bytes);
}

std::optional<engine::Texture2D> QX_Util::LoadTextureFromDevice(const std::string& _path, int, int) {
    // Binary mode prevents newline translation, which would corrupt image data on platforms that
    // do it.
    std::ifstream in(_path, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The image takes its own size, whatever size was asked for.
    return BytesToTexture2d(bytes);
}

// ---- waiting ----

engine::Routine QX_Util::WaitForRealSeconds(float time) {
    // A time of 0 or less ends without waiting a frame. Otherwise the wait can overshoot by part
    // of a frame: started at 10.0 for 0.5 seconds, it continues at a reading of 10.48 and ends at
    // 10.52.
    const double start = engine::Time::realtimeSinceStartup();
    while (engine::Time::realtimeSinceStartup() < start + time) co_await engine::NextFrame();
}
