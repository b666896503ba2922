/*
 * Builds the project record from two sources that are kept apart: the shipped resource fills the
 * ordinary fields through the JSON mapping, and the build settings text fills the secrets. Both
 * sides name a secret by a dotted entry, which is looked up in the parsed JSON and, for the
 * settings, matched to a field of the record. Load gives a const record, so the settings must be
 * read into a record the caller can change. A new secret needs its name in SecretEntries and in
 * SecretField, and must stay out of the JSON field mapping.
 */
#include "framework/QX_ProjectInformation.h"

#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"

namespace {

using engine::json::Json;

// The value at a dotted entry of `root`, or null when any step is missing.
const Json* At(const Json& root, std::string_view entry) {
    // Each pass takes one key off the front: "ios.DevelopmentTeam" steps into "ios", then
    // "DevelopmentTeam", and stops when nothing is left. The result points into `root`, so it
    // holds only while `root` lives unchanged.
    const Json* at = &root;
    while (!entry.empty()) {
        const std::size_t dot = entry.find('.');
        const std::string key(entry.substr(0, dot));
        if (!at->is_object()) return nullptr;
        const auto it = at->find(key);
        if (it == at->end()) return nullptr;
        at = &*it;
        entry = dot == std::string_view::npos ? std::string_view() : entry.substr(dot + 1);
    }
    return at;
}

// Every leaf entry of the object, dotted ("ios.ReleaseBuildConfig.CodeSignIdentity").
void Leaves(const Json& object, const std::string& prefix, std::vector<std::string>& out) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string entry = prefix.empty() ? it.key() : prefix + "." + it.key();
        // Only objects are entered; arrays and nulls count as leaves. An empty object adds no
        // entry, so {"aos":{}} is accepted as settings that set nothing.
        if (it->is_object()) Leaves(*it, entry, out);
        else out.push_back(entry);
    }
}

} // namespace

std::shared_ptr<const QX_ProjectInformation> QX_ProjectInformation::Load() {
    const auto asset = engine::Resources::Load<engine::TextAsset>(ResourcePath);
    // A build without the resource is not logged, unlike one whose text does not read.
    if (!asset) return nullptr;
    auto info = std::make_shared<QX_ProjectInformation>();
    if (const auto read = engine::json::FromJson(asset->text(), *info); !read) {
        engine::Log::Error("ProjectInformation does not read: " + read.error);
        return nullptr;
    }
    // A secret put into the shipped resource by mistake is not taken (the
    // mapping leaves the secrets out); the log names it, never its value.
    Json root;
    try {
        // The mapping drops keys it does not know, so the text is parsed again as plain JSON to
        // see whether a secret is among them.
        root = Json::parse(asset->text());
    } catch (const Json::exception&) {
        return info; // read above, so this does not happen
    }
    for (const std::string& entry : SecretEntries())
        if (At(root, entry))
            engine::Log::Warning("ProjectInformation holds the build setting \"" + entry +
                                 "\", a secret of the build machine that must not ship: it is ignored "
                                 "(the build settings file gives it)");
    return info;
}

const std::vector<std::string>& QX_ProjectInformation::SecretEntries() {
    // Used for the warning in Load only; ReadBuildSettings decides by SecretField, so a name
    // present in just one of the two is treated differently by each.
    static const std::vector<std::string> entries{
        "aos.keystoreName", "aos.keystorePass",  "aos.keyaliasName",      "aos.keyaliasPass",
        "aos.FTPHost",      "aos.FTPUserName",   "aos.FTPPassword",       "ios.DevelopmentTeam",
        "ios.ReleaseBuildConfig.CodeSignIdentity", "ios.DebugBuildConfig.CodeSignIdentity"};
    return entries;
}

// The match is exact, including case. The pointer leads into this record, and null is how
// ReadBuildSettings learns that an entry is unknown.
std::string* QX_ProjectInformation::SecretField(std::string_view entry) {
    if (entry == "aos.keystoreName") return &aos.keystoreName;
    if (entry == "aos.keystorePass") return &aos.keystorePass;
    if (entry == "aos.keyaliasName") return &aos.keyaliasName;
    if (entry == "aos.keyaliasPass") return &aos.keyaliasPass;
    if (entry == "aos.FTPHost") return &aos.FTPHost;
    if (entry == "aos.FTPUserName") return &aos.FTPUserName;
    if (entry == "aos.FTPPassword") return &aos.FTPPassword;
    if (entry == "ios.DevelopmentTeam") return &ios.DevelopmentTeam;
    if (entry == "ios.ReleaseBuildConfig.CodeSignIdentity") return &ios.ReleaseBuildConfig.CodeSignIdentity;
    if (entry == "ios.DebugBuildConfig.CodeSignIdentity") return &ios.DebugBuildConfig.CodeSignIdentity;
    return nullptr;
}

bool QX_ProjectInformation::ReadBuildSettings(std::string_view text, std::string& error) {
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::exception&) {
        // The parser's own message is not passed on, as it can quote the text it stopped at, which
        // may be a secret.
        error = "the build settings are not valid JSON";
        return false;
    }
    if (!root.is_object()) {
        error = "the build settings must be a JSON object";
        return false;
    }
    std::vector<std::string> entries;
    Leaves(root, "", entries);
    // Checked in full first, so that a bad file changes nothing.
    for (const std::string& entry : entries) {
        const Json* value = At(root, entry); // null for a key holding a dot itself
        // A top-level key written as "aos.keystoreName" has a known name, but the lookup goes
        // through an object "aos"; with no such object it finds nothing and the entry is refused.
        if (!SecretField(entry) || !value) {
            error = "build settings entry \"" + entry + "\" is not known";
            return false;
        }
        // A null is allowed and leaves the field as it was, while an empty text overwrites it.
        if (!value->is_string() && !value->is_null()) {
            error = "build settings entry \"" + entry + "\" must be a text";
            return false;
        }
    }
    // SecretField is used without a null test because the first pass has refused every entry it
    // does not know.
    for (const std::string& entry : entries)
        if (const Json* value = At(root, entry); value && value->is_string()) *SecretField(entry) = value->get<std::string>();
    return true;
}

bool QX_ProjectInformation::LoadBuildSettings(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "the build settings file " + path + " cannot be read";
        return false;
    }
    std::ostringstream text;
    // An empty file gives an empty text, which is then refused as invalid JSON with the path in
    // front of the message.
    text << file.rdbuf();
    if (ReadBuildSettings(text.str(), error)) return true;
    error = path + ": " + error;
    return false;
}

std::string QX_ProjectInformation::GetDisplayVersion() const { return "Ver " + BundleVersion; }

std::string QX_ProjectInformation::GetDisplayBuildVersion() const {
    // Version "1.2.3" with code 45 and server type 1 gives "Ver 1.2.3.45.Q"; type 3 gives "Ver
    // 1.2.3.45.", keeping the last dot.
    const char* letter = ServerType == 0 ? "D" : ServerType == 1 ? "Q" : ServerType == 2 ? "L" : "";
    return "Ver " + BundleVersion + "." + std::to_string(BundleCode) + "." + letter;
}
