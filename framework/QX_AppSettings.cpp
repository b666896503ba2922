/*
 * Turns the settings text into a checked QX_AppSettings or an error text. Load reads the file and
 * passes it to Parse, which fills a local object entry by entry and stops at the first failure, so
 * a half-filled one never reaches the caller. Order matters in two places: serverKind decides
 * which address is required, and isEncrypt decides whether the key and IV are. Unknown top-level
 * entries are ignored, because Parse looks entries up by name.
 */
#include "framework/QX_AppSettings.h"

#include "engine/Crypto.h"
#include "engine/Json.h"

#include <fstream>
#include <sstream>

namespace Skerry {

namespace {

using engine::json::Json;

// Null counts as missing. A missing optional entry returns true and leaves `out` alone, so the
// field keeps its default; a value of another type fails even when the entry is optional.
bool ReadText(const Json& root, const char* key, bool required, std::string& out, std::string& error) {
    const auto it = root.find(key);
    if (it == root.end() || it->is_null()) {
        if (required) error = std::string("settings entry \"") + key + "\" is missing";
        return !required;
    }
    if (!it->is_string()) {
        error = std::string("settings entry \"") + key + "\" must be a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// Checks a Base64 secret without ever putting its value into the error.
bool CheckSecret(const std::string& value, const char* key, bool keyLengths, std::string& error) {
    const auto bytes = engine::crypto::Base64Decode(value);
    // A text that does not decode fails before its size is looked at. 24 characters ending in ==
    // hold 16 bytes and pass for key and IV; 44 ending in one = hold 32 bytes and pass only as a
    // key.
    const bool lengthOk = bytes && (keyLengths ? (bytes->size() == 16 || bytes->size() == 24 || bytes->size() == 32)
                                               : bytes->size() == 16);
    if (!lengthOk) {
        error = std::string("settings entry \"") + key + "\" must be Base64 of " +
                (keyLengths ? "16, 24 or 32 bytes" : "16 bytes");
        return false;
    }
    return true;
}

} // namespace

std::optional<QX_AppSettings> QX_AppSettings::Parse(std::string_view text, std::string& error) {
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::exception&) {
        // The exception's own message is left out, as a parser's message can quote the text it
        // read, secrets included.
        error = "the settings are not valid JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = "the settings must be a JSON object";
        return std::nullopt;
    }
    QX_AppSettings settings;

    std::string kind;
    if (!ReadText(root, "serverKind", true, kind, error)) return std::nullopt;
    bool known = false;
    for (std::size_t i = 0; i < kServerKinds.size(); ++i)
        if (kServerKinds[i] == kind) {
            settings.serverKind = static_cast<int>(i);
            known = true;
        }
    if (!known) {
        error = "settings entry \"serverKind\" must be \"Develop\", \"QA\" or \"Live\"";
        return std::nullopt;
    }

    const auto urls = root.find("serverUrls");
    if (urls == root.end() || !urls->is_object()) {
        error = "settings entry \"serverUrls\" is missing or not an object";
        return std::nullopt;
    }
    // All three addresses are checked, but only the chosen kind's must be there. With serverKind 1
    // ("QA"), a missing "Develop" passes and a missing "QA" fails; a "Develop" address with a
    // wrong beginning still fails.
    for (std::size_t i = 0; i < kServerKinds.size(); ++i) {
        const std::string name(kServerKinds[i]);
        const bool required = static_cast<int>(i) == settings.serverKind;
        const auto entry = urls->find(name);
        if (entry == urls->end() || entry->is_null()) {
            if (required) {
                error = "settings entry \"serverUrls." + name + "\" is missing";
                return std::nullopt;
            }
        } else if (!entry->is_string()) {
            error = "settings entry \"serverUrls." + name + "\" must be a text";
            return std::nullopt;
        } else {
            settings.serverUrls[i] = entry->get<std::string>();
        }
        const std::string& url = settings.serverUrls[i];
        if (required && url.empty()) {
            error = "settings entry \"serverUrls." + name + "\" is empty";
            return std::nullopt;
        }
        // rfind with position 0 can match only at the start, so this is a case-sensitive prefix
        // test. An absent or empty address of an unchosen kind skips it.
        if (!url.empty() && url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
            error = "settings entry \"serverUrls." + name + "\" must begin with https:// or http://";
            return std::nullopt;
        }
    }

    std::string mode;
    if (!ReadText(root, "networkMode", true, mode, error)) return std::nullopt;
    const auto parsedMode = engine::ParseEnum<QX_Enum::eNetworkMode>(mode);
    // Comparing the name of the parsed member with the input lets only the exact member name
    // through, whatever other forms ParseEnum takes.
    if (!parsedMode || engine::EnumName(*parsedMode) != mode) {
        error = "settings entry \"networkMode\" must be Off_Line, Only_Server, Only_Platform or All_Connect";
        return std::nullopt;
    }
    settings.networkMode = *parsedMode;

    const auto encrypt = root.find("isEncrypt");
    if (encrypt == root.end() || !encrypt->is_boolean()) {
        error = "settings entry \"isEncrypt\" is missing or not true/false";
        return std::nullopt;
    }
    settings.isEncrypt = encrypt->get<bool>();
    // With the cipher off, key and IV may be absent, and if present they need only be texts: their
    // Base64 and length go unchecked.
    if (!ReadText(root, "cryptoKey", settings.isEncrypt, settings.cryptoKey, error)) return std::nullopt;
    if (!ReadText(root, "cryptoIV", settings.isEncrypt, settings.cryptoIV, error)) return std::nullopt;
    if (settings.isEncrypt) {
        if (!CheckSecret(settings.cryptoKey, "cryptoKey", true, error)) return std::nullopt;
        if (!CheckSecret(settings.cryptoIV, "cryptoIV", false, error)) return std::nullopt;
    }
    if (!ReadText(root, "caFile", false, settings.caFile, error)) return std::nullopt;

    if (const auto mode = root.find("fileAccessMode"); mode != root.end() && !mode->is_null()) {
        // The range is tested on the wide value before narrowing: 4294967297 is refused here,
        // whereas a cast to a 32-bit int first would make it 1.
        if (!mode->is_number_integer() || mode->get<long long>() < 0 || mode->get<long long>() > 3) {
            error = "settings entry \"fileAccessMode\" must be an integer from 0 to 3";
            return std::nullopt;
        }
        settings.fileAccessMode = static_cast<int>(mode->get<long long>());
    }
    if (const auto bound = root.find("maxAnswerBytes"); bound != root.end() && !bound->is_null()) {
        // Refusing values below 1 also matters for the cast to the unsigned size_t: -1 would
        // become the largest size_t and lift the bound.
        if (!bound->is_number_integer() || bound->get<long long>() < 1) {
            error = "settings entry \"maxAnswerBytes\" must be a whole number of at least 1";
            return std::nullopt;
        }
        settings.maxAnswerBytes = static_cast<std::size_t>(bound->get<long long>());
    }
    // Each pair joins an entry name to the field it fills, so ReadText writes straight into the
    // settings. An absent entry leaves its field empty and skips the prefix test.
    for (const auto& [key, field] : {std::pair<const char*, std::string*>{"contentServerUrl", &settings.contentServerUrl},
                                     {"storeUrl", &settings.storeUrl},
                                     {"termsUrl", &settings.termsUrl},
                                     {"privacyUrl", &settings.privacyUrl},
                                     {"fanPageUrl", &settings.fanPageUrl},
                                     {"supportUrlKr", &settings.supportUrlKr},
                                     {"supportUrlGl", &settings.supportUrlGl},
                                     {"purchaseCautionUrl", &settings.purchaseCautionUrl}}) {
        if (!ReadText(root, key, false, *field, error)) return std::nullopt;
        if (!field->empty() && field->rfind("https://", 0) != 0 && field->rfind("http://", 0) != 0) {
            error = std::string("settings entry \"") + key + "\" must begin with https:// or http://";
            return std::nullopt;
        }
    }

    if (const auto developer = root.find("developer"); developer != root.end() && !developer->is_null()) {
        if (!developer->is_object()) {
            error = "settings entry \"developer\" must be an object";
            return std::nullopt;
        }
        const std::pair<const char*, bool*> switches[] = {
            {"isViewFPS", &settings.isViewFPS},
            {"isObt", &settings.isObt},
            {"isNewFishCatchCamera", &settings.isNewFishCatchCamera},
            {"isLockContentsOpen", &settings.isLockContentsOpen},
            {"CheatUseLocalMissionData", &settings.cheatUseLocalMissionData},
            {"isTutorialTest", &settings.isTutorialTest},
            {"isServiceVersionDisplay", &settings.isServiceVersionDisplay},
            {"keepEngineLog", &settings.keepEngineLog},
        };
        // Walks the entries present rather than the known names, so a misspelt switch is reported
        // instead of being silently left false. A null switch fails too, unlike a null optional
        // entry above.
        for (auto it = developer->begin(); it != developer->end(); ++it) {
            const std::string& key = it.key();
            if (key == "StartMissionStoryMissionIndex") {
                if (!it->is_number_integer()) {
                    error = "settings entry \"developer.StartMissionStoryMissionIndex\" must be an integer";
                    return std::nullopt;
                }
                settings.startMissionStoryMissionIndex = it->get<int>();
                // The index is not a bool, so it must not reach the switch lookup, which would
                // report it as unknown.
                continue;
            }
            bool* target = nullptr;
            for (const auto& [name, field] : switches)
                if (key == name) target = field;
            if (!target) {
                error = "settings entry \"developer." + key + "\" is not a known switch";
                return std::nullopt;
            }
            if (!it->is_boolean()) {
                error = "settings entry \"developer." + key + "\" must be true or false";
                return std::nullopt;
            }
            *target = it->get<bool>();
        }
    }
    error.clear();
    return settings;
}

std::optional<QX_AppSettings> QX_AppSettings::Load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "the settings file " + path + " cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    auto settings = Parse(text.str(), error);
    // `error` already holds Parse's text here, so the path is put in front of it.
    if (!settings) error = "the settings file " + path + ": " + error;
    return settings;
}

} // namespace Skerry
