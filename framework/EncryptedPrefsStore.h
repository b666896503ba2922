#pragma once
// The stored format shared by the encrypted preference stores (QX_PlayerPrefs
// and Skerry::EncryptedPlayerPrefs): one engine preference entry per value,
//   stored key   = MD5 hex of (prefix + key name + key-name salt text)
//   stored value = Base64 of AES-256-CBC/PKCS7 of (value + MD5 hex of value)
// with the key-name salt text, the AES key and the IV derived by
// PBKDF2-HMAC-SHA1 from the settings below. Typed, compound and array values
// are texts in one or more entries (see the Set/Get families). A missing,
// undecodable or tampered entry reads as "" and so as the getter's default.
//
// The derivation inputs are settings of the build: entries stay readable only
// while they are unchanged. They are never logged.
#include "engine/Color32.h"
#include "engine/Math.h"
#include "engine/Vector4.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class EncryptedPrefsSettings {
public:
    struct Values {
        std::string saltHex = "5e91c07a2db4f836";                      // 8 bytes, first byte first
        std::string keyNamePassword = "7a90e6b28c04f57e91b3d6a0c8e2f471"; // UTF-8 bytes
        std::string cipherPassword = "c6084a7e2d95b1f03e7c8a46b2d09f15";  // UTF-8 bytes
        int iterations = 1000;
    };
    // Replaces the settings; stores that were already used derive again.
    // Throws std::invalid_argument for a salt that is not 16 hex digits or
    // fewer than one iteration.
    static void Set(const Values& values);
    static const Values& Get();
    // Grows by one on every Set (stores compare it with what they derived from).
    static int Generation();
};

namespace encrypted_prefs {

// The material derived from the settings.
struct Material {
    std::string saltForKey; // Base64 text of 16 derived bytes
    std::string keys;       // 32 bytes
    std::string iv;         // 16 bytes
};
const Material& Derive(); // cached per settings generation

std::string MakeHash(std::string_view text);
std::string StoredKey(std::string_view prefix, std::string_view keyName);
std::string Seal(std::string_view value);                      // the stored value text
std::string Open(std::string_view stored);                     // "" when it fails
std::string EncryptText(std::string_view plain);               // Base64 of the cipher text
std::string DecryptText(std::string_view base64);              // "" when it fails
std::string EncryptBytes(std::string_view plain);              // raw cipher bytes
std::string DecryptBytes(std::string_view cipher);             // "" when it fails

void SetValue(std::string_view prefix, std::string_view key, std::string_view value);
std::string GetValue(std::string_view prefix, std::string_view key);

} // namespace encrypted_prefs

// The operations of a store; `Store` supplies its key prefix with Prefix().
template <class Store>
class EncryptedPrefsStore {
public:
    static void SetSecurityValue(std::string_view key, std::string_view value) {
        encrypted_prefs::SetValue(Store::Prefix(), key, value);
    }
    static std::string GetSecurityValue(std::string_view key) { return encrypted_prefs::GetValue(Store::Prefix(), key); }
    static std::string MakeHash(std::string_view text) { return encrypted_prefs::MakeHash(text); }
    static std::string Encrypt(std::string_view plainText) { return encrypted_prefs::EncryptText(plainText); }
    static std::string Decrypt(std::string_view cipherText) { return encrypted_prefs::DecryptText(cipherText); }
    static std::string EncryptBytes(std::string_view plain) { return encrypted_prefs::EncryptBytes(plain); }
    static std::string DecryptBytes(std::string_view cipher) { return encrypted_prefs::DecryptBytes(cipher); }
    static void Save();
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetString(std::string_view key, std::string_view value) { SetSecurityValue(key, value); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetBool(std::string_view key, bool value) { SetSecurityValue(key, value ? "True" : "False"); }
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetColour(std::string_view key, engine::Color value);
    static engine::Color GetColour(std::string_view key, engine::Color defaultValue = {0, 0, 0, 0});
    static void SetColour32(std::string_view key, engine::Color32 value);
    static engine::Color32 GetColour32(std::string_view key, engine::Color32 defaultValue = {});
    static void SetVector2(std::string_view key, engine::Vector2 value);
    static engine::Vector2 GetVector2(std::string_view key, engine::Vector2 defaultValue = {});
    static void SetVector3(std::string_view key, engine::Vector3 value);
    static engine::Vector3 GetVector3(std::string_view key, engine::Vector3 defaultValue = {});
    static void SetVector4(std::string_view key, engine::Vector4 value);
    static engine::Vector4 GetVector4(std::string_view key, engine::Vector4 defaultValue = {});
    static void SetQuaternion(std::string_view key, engine::Quaternion value);
    static engine::Quaternion GetQuaternion(std::string_view key,
                                            engine::Quaternion defaultValue = engine::Quaternion::identity());
    static void SetRect(std::string_view key, engine::Rect value);
    static engine::Rect GetRect(std::string_view key, engine::Rect defaultValue = {});

    // The most elements an array form holds; a longer array is not stored
    // (std::length_error) and a stored length past it reads as empty.
    static constexpr int kMaxArrayLength = 4096;
    static void SetIntArray(std::string_view key, const std::vector<int>& values) { SetArray(key, "Int", values, SetInt); }
    static std::vector<int> GetIntArray(std::string_view key) { return GetArray<int>(key, "Int", Int0); }
    static void SetFloatArray(std::string_view key, const std::vector<float>& v) { SetArray(key, "Float", v, SetFloat); }
    static std::vector<float> GetFloatArray(std::string_view key) { return GetArray<float>(key, "Float", Float0); }
    static void SetStringArray(std::string_view key, const std::vector<std::string>& v) {
        SetArray(key, "String", v, SetStr);
    }
    static std::vector<std::string> GetStringArray(std::string_view key) {
        return GetArray<std::string>(key, "String", Str0);
    }
    static void SetBoolArray(std::string_view key, const std::vector<bool>& v) { SetArray(key, "Bool", v, SetBoolE); }
    static std::vector<bool> GetBoolArray(std::string_view key) { return GetArray<bool>(key, "Bool", Bool0); }
    static void SetColourArray(std::string_view key, const std::vector<engine::Color>& v) {
        SetArray(key, "Colour", v, SetColour);
    }
    static std::vector<engine::Color> GetColourArray(std::string_view key) {
        return GetArray<engine::Color>(key, "Colour", Colour0);
    }
    static void SetColour32Array(std::string_view key, const std::vector<engine::Color32>& v) {
        SetArray(key, "Colour32", v, SetColour32);
    }
    static std::vector<engine::Color32> GetColour32Array(std::string_view key) {
        return GetArray<engine::Color32>(key, "Colour32", Colour320);
    }
    static void SetVector2Array(std::string_view key, const std::vector<engine::Vector2>& v) {
        SetArray(key, "Vector2", v, SetVector2);
    }
    static std::vector<engine::Vector2> GetVector2Array(std::string_view key) {
        return GetArray<engine::Vector2>(key, "Vector2", Vector20);
    }
    static void SetVector3Array(std::string_view key, const std::vector<engine::Vector3>& v) {
        SetArray(key, "Vector3", v, SetVector3);
    }
    static std::vector<engine::Vector3> GetVector3Array(std::string_view key) {
        return GetArray<engine::Vector3>(key, "Vector3", Vector30);
    }
    static void SetVector4Array(std::string_view key, const std::vector<engine::Vector4>& v) {
        SetArray(key, "Vector4", v, SetVector4);
    }
    static std::vector<engine::Vector4> GetVector4Array(std::string_view key) {
        return GetArray<engine::Vector4>(key, "Vector4", Vector40);
    }
    static void SetQuaternionArray(std::string_view key, const std::vector<engine::Quaternion>& v) {
        SetArray(key, "Quaternion", v, SetQuaternion);
    }
    static std::vector<engine::Quaternion> GetQuaternionArray(std::string_view key) {
        return GetArray<engine::Quaternion>(key, "Quaternion", Quaternion0);
    }
    static void SetRectArray(std::string_view key, const std::vector<engine::Rect>& v) { SetArray(key, "Rect", v, SetRect); }
    static std::vector<engine::Rect> GetRectArray(std::string_view key) { return GetArray<engine::Rect>(key, "Rect", Rect0); }

private:
    static std::string Join(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }

    template <class T, class Setter>
    static void SetArray(std::string_view key, std::string_view word, const std::vector<T>& values, Setter set) {
        const std::string head = Join("PlayerPrefsArray:", word);
        if (values.size() > static_cast<std::size_t>(kMaxArrayLength))
            throw std::length_error("a stored array holds at most 4096 elements");
        SetInt(head + ":L:" + std::string(key), static_cast<int>(values.size()));
        for (size_t i = 0; i < values.size(); ++i) set(head + ":" + std::string(key) + std::to_string(i), values[i]);
    }
    template <class T, class Getter>
    static std::vector<T> GetArray(std::string_view key, std::string_view word, Getter get) {
        const std::string head = Join("PlayerPrefsArray:", word);
        const int length = GetInt(head + ":L:" + std::string(key));
        std::vector<T> out;
        // A negative stored length, or one past the bound, is damage (an
        // edited store): it reads as an empty array rather than as millions
        // of lookups and defaults.
        if (length > kMaxArrayLength) return out;
        for (int i = 0; i < length; ++i) out.push_back(get(head + ":" + std::string(key) + std::to_string(i)));
        return out;
    }
    // Default-less element getters and element setters of the array forms.
    static int Int0(std::string_view k) { return GetInt(k); }
    static float Float0(std::string_view k) { return GetFloat(k); }
    static std::string Str0(std::string_view k) { return GetString(k); }
    static bool Bool0(std::string_view k) { return GetBool(k); }
    static engine::Color Colour0(std::string_view k) { return GetColour(k); }
    static engine::Color32 Colour320(std::string_view k) { return GetColour32(k); }
    static engine::Vector2 Vector20(std::string_view k) { return GetVector2(k); }
    static engine::Vector3 Vector30(std::string_view k) { return GetVector3(k); }
    static engine::Vector4 Vector40(std::string_view k) { return GetVector4(k); }
    static engine::Quaternion Quaternion0(std::string_view k) { return GetQuaternion(k); }
    static engine::Rect Rect0(std::string_view k) { return GetRect(k); }
    static void SetStr(std::string_view k, const std::string& v) { SetString(k, v); }
    static void SetBoolE(std::string_view k, bool v) { SetBool(k, v); }
};

#include "framework/EncryptedPrefsStore.inl"
