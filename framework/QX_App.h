#pragma once
// The one application object of the process: a persistent scene-object
// singleton holding the application's settings (read from the settings file,
// QX_AppSettings) and the cross-scene run-time state that several subsystems
// read: the game-server address learnt at start-up, the restart flag, and the
// standard restart, quit and store-update actions.
//
// What the object does that reaches above the framework (the scene change of
// a restart through the navigation, the store-update popup) is installed into
// it as hooks by the layers that own those things (SetRestartFlow,
// SetUpdateNotice); until then a restart loads the title scene directly and
// the update notice only logs.
#include "framework/QX_AppSettings.h"
#include "framework/QX_Enum.h"
#include "framework/QX_Singleton_SceneBehaviour.h"

#include <functional>
#include <string>

namespace Skerry {

class QX_App : public QX_Singleton_SceneBehaviour<QX_App> {
public:
    // ---- settings (from the settings file, never written by the program) ----
    QX_Enum::eNetworkMode NetworkMode = QX_Enum::eNetworkMode::Off_Line;
    // Request and answer bodies are enciphered with CryptoKey and CryptoIV
    // (Base64 texts; secrets, never logged).
    bool IsEncrypt = false;
    std::string CryptoIV;
    std::string CryptoKey;

    // ---- state ----
    // The player agreed to download the content update.
    bool isStartUpdateData = false;
    // The content-server base from the "/ci" answer.
    std::string serverCdnUrl;
    // The game-server address "{host}:{port}" from the "/status" answer;
    // empty means the configured address of the server kind.
    std::string serverUrl;
    // A restart popup is open; RestartApp clears it.
    bool isAppRestart = false;

    // Takes the settings: the fields above and the rest kept for the layers
    // that read them (the server kind and addresses, the CA file).
    void ApplySettings(const QX_AppSettings& settings);
    const QX_AppSettings& Settings() const { return _settings; }

    bool IsOffLine() const { return NetworkMode == QX_Enum::eNetworkMode::Off_Line; }
    bool IsConnectServer() const {
        return NetworkMode == QX_Enum::eNetworkMode::Only_Server || NetworkMode == QX_Enum::eNetworkMode::All_Connect;
    }
    bool IsConnectPlatform() const {
        return NetworkMode == QX_Enum::eNetworkMode::Only_Platform ||
               NetworkMode == QX_Enum::eNetworkMode::All_Connect;
    }

    // Restart of the game flow: the flag is cleared, the time scale set to 1
    // and the title scene opened.
    void RestartApp();
    // Quits the application.
    void GameQuit();
    // The one-button store-update notice ("Update_Go_Market", back key
    // locked); its OK calls GoUpdate.
    void PopupAppUpdateNoti();
    // Opens the store page (QX_Define::ANDROID_REVIEW) in the browser.
    void GoUpdate();
    // Sends an install-attribution event of that name, without values.
    static void AnalyseTracklet(const std::string& eventName);

    // ---- hooks of the layers above ----
    // The scene change to the title (the navigation's ChangeScene).
    static void SetRestartFlow(std::function<void()> changeToTitle);
    // Opens the store-update notice, whose OK must call GoUpdate.
    static void SetUpdateNotice(std::function<void()> openNotice);

private:
    QX_AppSettings _settings;
};

} // namespace Skerry
