#pragma once
// Utilities of every subsystem: the server clock reader and date parsing,
// distance units, nickname checks, random numbers, number texts, lookups in a
// scene object's hierarchy, file and resource paths, network reachability
// with its standard popup, images and a real-time wait.
//
// The server clock's inputs belong to the application object, the player's
// distance unit to the data manager and the network popup to the screen
// layer; each installs its source here (SetServerClockSource,
// SetDistanceUnitSource, SetNetworkErrorPopup).
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Texture2D.h"
#include "engine/motion/Animator.h"
#include "framework/DateTime.h"
#include "framework/QX_Enum.h"
#include "framework/WaitForTask.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QX_Util {
public:
    using eUnitType = Skerry::QX_Enum::eUnitType;

    // ---- date and time ----
    struct ServerClockSource {
        std::function<bool()> isConnectServer;       // the network mode includes the server
        std::function<std::string()> serverTime;     // the last server time text ("" before one)
        std::function<int()> flowCompareServerTime;  // whole seconds counted since it arrived
    };
    static void SetServerClockSource(ServerClockSource source);
    // The server time plus the counted seconds (with the flag); the clock that
    // ignores device-time changes when offline, before the first server time,
    // or when the server time does not parse.
    static sys::DateTime GetNowDateTime(bool flowCompareServerTimeCheck);
    // The text parsed as a date-time; the clock that ignores device-time
    // changes when it does not parse.
    static sys::DateTime GetDateTimeCheck(std::string_view timeString);

    // ---- distance units ----
    static float ConvertUnit(float _cm, eUnitType _type);
    // A fish size in hundredths of a centimetre in the player's unit.
    static float ConvertUnitFishSize(float _mm);
    static void SetDistanceUnitSource(std::function<eUnitType()> source);
    // The player's distance unit (cm until a source is installed).
    static eUnitType DistanceUnit();

    // ---- names ----
    // False when the text holds a lone Hangul consonant or vowel (U+3130 to U+318F).
    static bool CheckHangul(std::string_view input);
    static bool ExistSpecialChar(std::string_view input);

    // ---- numbers ----
    static bool BetweenValue(int _value, int _left, int _right) { return _left <= _value && _value <= _right; }
    static int RandomRange(int _min, int _max);
    static float RandomRange(float _min, float _max);
    // "0" for 0, else "{0:#,###}".
    static std::string GetThousandCommaText(int data);

    // ---- scene objects (a hierarchy lists the root first, parents before children) ----
    static engine::GameObject* FindObject(engine::GameObject* root, std::string_view _strName, bool _HideFind);
    // nullopt (not an empty list) when the root is null or nothing matches.
    static std::optional<std::vector<engine::GameObject*>> FindObjectAll(engine::GameObject* root,
                                                                         std::string_view _strName, bool _HideFind);
    static engine::GameObject* FindObjectWithTag(engine::GameObject* root, std::string_view _tagName);
    static int GetObjectCountWithTag(engine::GameObject* root, std::string_view _tagName, bool _HideFind);
    static bool GetObjectBoolWithTag(engine::GameObject* root, std::string_view _tagName);
    static void HideObject(engine::GameObject* root, std::string_view _strName, bool _hide);
    static void ObjectActiveChange(engine::GameObject* root, bool _active);
    static void DestroyChildObject(engine::GameObject* root);
    static void FlipObject(engine::GameObject& object);
    // A copy of the original component added to the destination.
    template <class T>
    static T* CopyComponent(const T& original, engine::GameObject& destination) {
        return destination.AddComponent<T>(original);
    }
    static float GetAnimationLength(const engine::Animator* _ani, std::string_view _name);

    // ---- files, resources and paths ----
    // The persistent data folder joined with the file name. A name that would
    // leave the folder (absolute, or with a ".." part) throws
    // std::invalid_argument.
    static std::string GetPathForPersistent(std::string_view fileName);
    // The documents folder of the platform joined with the file name, which
    // must stay in it as above.
    static std::string GetPathForDocuments(std::string_view _fileName);
    static std::string GetPathForResources();
    static std::string GetPathForStreamingAssets();
    static bool CheckExistFile(const std::string& _path);
    // The built-in text resource as UTF-8 ("" when there is none).
    static std::string ReadTextFile(const std::string& _szFileName);
    static std::optional<std::string> ReadBytesFile(const std::string& _filePath);
    static std::string ByteToString(std::string_view bytes) { return std::string(bytes); }
    static std::string StringToByte(std::string_view text) { return std::string(text); }

    // ---- network, store and browser ----
    static bool CheckConnectNetwork(bool _ShowErrorPopUp = false);
    // Shows the one-button popup with the text of "ProtocolResult_0" and
    // "Common_Notify" as title, through the popup source the screen layer
    // installs; the returned task completes with the popup's result. Without a
    // source the task is already finished with 0 (OK).
    static std::shared_ptr<Skerry::WaitForTask<int>> SetNetworkErrorResult();
    static void SetNetworkErrorPopup(std::function<std::shared_ptr<Skerry::WaitForTask<int>>()> popup);
    static std::string GetMarketUrl();
    static void OpenUrl(const std::string& _szURL);

    // ---- images ----
    // The texture as JPEG (quality 75) and as the Base64 text of that; ""
    // for a texture without valid pixels.
    static std::string Texture2dToBytes(const engine::Texture2D& texture);
    static std::string Texture2dToBase64(const engine::Texture2D& texture);
    // A PNG or JPEG image; nullopt for anything else or a damaged image.
    static std::optional<engine::Texture2D> BytesToTexture2d(std::string_view bytes);
    static std::optional<engine::Texture2D> Base64ToTexture2d(std::string_view base64);
    // The image file at the path, or nullopt when it is missing or not an image.
    static std::optional<engine::Texture2D> LoadTextureFromDevice(const std::string& _path, int _width, int _height);

    // ---- waiting ----
    // Ends at the first step at which the real time since start-up has reached
    // its first step's reading plus `time`.
    static engine::Routine WaitForRealSeconds(float time);
};
