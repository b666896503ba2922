#pragma once
// The application's settings file: one JSON object that the build ships
// beside the content (docs/settings.md lists every entry). It holds what the
// game keeps as configuration rather than code: the server kind and one base
// address per kind, the network mode, the request-body cipher switch with its
// key and IV, and the CA file the HTTP client trusts for the game server.
//
// Parse checks every entry and names the first bad or missing one in its
// error text. The cipher key and IV are secrets: no error, log line or text
// made from the settings ever holds their values.
#include "framework/QX_Enum.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Skerry {

struct QX_AppSettings {
    // The server kinds, indexed as NetworkService's eServerType.
    static constexpr std::array<std::string_view, 3> kServerKinds{"Develop", "QA", "Live"};

    int serverKind = 0;                     // "serverKind": "Develop", "QA" or "Live"
    std::array<std::string, 3> serverUrls;  // "serverUrls": {"Develop": ..., "QA": ..., "Live": ...}
    QX_Enum::eNetworkMode networkMode = QX_Enum::eNetworkMode::Off_Line; // "networkMode": member name
    bool isEncrypt = false;                 // "isEncrypt"
    std::string cryptoKey;                  // "cryptoKey": Base64 of 16, 24 or 32 bytes (needed when isEncrypt)
    std::string cryptoIV;                   // "cryptoIV": Base64 of 16 bytes (needed when isEncrypt)
    std::string caFile;                     // "caFile": optional; empty trusts the system's CAs

    // Optional entries (defaults in brackets).
    int fileAccessMode = 1;                 // "fileAccessMode": 0..3 [1, the built-in tables]
    std::string contentServerUrl;           // "contentServerUrl": content-server base [""]
    std::string storeUrl;                   // "storeUrl": the game's store page [""]
    std::string termsUrl;                   // "termsUrl": the terms-of-use web page [""]
    std::string privacyUrl;                 // "privacyUrl": the privacy-policy web page [""]
    std::string fanPageUrl;                 // "fanPageUrl": the publisher's fan page [""]
    std::string supportUrlKr;               // "supportUrlKr": the support site for Korean players [""]
    std::string supportUrlGl;               // "supportUrlGl": the support site for the others [""]
    std::string purchaseCautionUrl;         // "purchaseCautionUrl": the purchase caution page of the shop [""]
    // "maxAnswerBytes": the largest game-server answer body taken in; a
    // larger one is refused as it arrives [8 MiB].
    std::size_t maxAnswerBytes = kDefaultMaxAnswerBytes;
    static constexpr std::size_t kDefaultMaxAnswerBytes = 8u << 20;
    // "developer": an object of switches, each true/false [false] except the
    // mission index (an integer [0]).
    bool isViewFPS = false;
    bool isObt = false;
    bool isNewFishCatchCamera = false;
    bool isLockContentsOpen = false;
    bool cheatUseLocalMissionData = false;
    int startMissionStoryMissionIndex = 0;
    bool isTutorialTest = false;
    bool isServiceVersionDisplay = false;
    bool keepEngineLog = false;

    // The settings read from `text`, or nullopt with `error` naming the entry.
    static std::optional<QX_AppSettings> Parse(std::string_view text, std::string& error);
    // The settings read from the file at `path` (its error also names the file).
    static std::optional<QX_AppSettings> Load(const std::string& path, std::string& error);
};

} // namespace Skerry
