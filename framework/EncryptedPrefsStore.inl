// Typed entries of EncryptedPrefsStore; included by EncryptedPrefsStore.h.
#include "engine/PlayerPrefs.h"
#include "framework/NetFormat.h"

template <class Store>
void EncryptedPrefsStore<Store>::Save() {
    engine::PlayerPrefs::Save();
}

template <class Store>
void EncryptedPrefsStore<Store>::DeleteKey(std::string_view key) {
    engine::PlayerPrefs::DeleteKey(encrypted_prefs::StoredKey(Store::Prefix(), key));
    engine::PlayerPrefs::Save();
}

template <class Store>
void EncryptedPrefsStore<Store>::DeleteAll() {
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
}

template <class Store>
void EncryptedPrefsStore<Store>::SetInt(std::string_view key, int value) {
    SetSecurityValue(key, sys::ToString(value));
}

template <class Store>
int EncryptedPrefsStore<Store>::GetInt(std::string_view key, int defaultValue) {
    return sys::TryParseInt32(GetSecurityValue(key)).value_or(defaultValue);
}

template <class Store>
void EncryptedPrefsStore<Store>::SetFloat(std::string_view key, float value) {
    // The shortest text that reads back as the same value.
    SetSecurityValue(key, sys::ToString(value, "R"));
}

template <class Store>
float EncryptedPrefsStore<Store>::GetFloat(std::string_view key, float defaultValue) {
    return sys::TryParseFloat(GetSecurityValue(key)).value_or(defaultValue);
}

template <class Store>
std::string EncryptedPrefsStore<Store>::GetString(std::string_view key, std::string_view defaultValue) {
    std::string v = GetSecurityValue(key);
    return v.empty() ? std::string(defaultValue) : v;
}

template <class Store>
bool EncryptedPrefsStore<Store>::GetBool(std::string_view key, bool defaultValue) {
    return sys::TryParseBool(GetSecurityValue(key)).value_or(defaultValue);
}

template <class Store>
void EncryptedPrefsStore<Store>::SetColour(std::string_view key, engine::Color v) {
    SetFloat(Join(key, "-r"), v.r);
    SetFloat(Join(key, "-g"), v.g);
    SetFloat(Join(key, "-b"), v.b);
    SetFloat(Join(key, "-a"), v.a);
}

template <class Store>
engine::Color EncryptedPrefsStore<Store>::GetColour(std::string_view key, engine::Color d) {
    return {GetFloat(Join(key, "-r"), d.r), GetFloat(Join(key, "-g"), d.g), GetFloat(Join(key, "-b"), d.b),
            GetFloat(Join(key, "-a"), d.a)};
}

template <class Store>
void EncryptedPrefsStore<Store>::SetColour32(std::string_view key, engine::Color32 v) {
    SetInt(Join(key, "-r"), v.r);
    SetInt(Join(key, "-g"), v.g);
    SetInt(Join(key, "-b"), v.b);
    SetInt(Join(key, "-a"), v.a);
}

template <class Store>
engine::Color32 EncryptedPrefsStore<Store>::GetColour32(std::string_view key, engine::Color32 d) {
    // Only the low 8 bits of each stored channel count.
    auto channel = [&](const char* suffix, std::uint8_t def) {
        return static_cast<std::uint8_t>(GetInt(Join(key, suffix), def) & 0xFF);
    };
    return {channel("-r", d.r), channel("-g", d.g), channel("-b", d.b), channel("-a", d.a)};
}

template <class Store>
void EncryptedPrefsStore<Store>::SetVector2(std::string_view key, engine::Vector2 v) {
    SetFloat(Join(key, "-x"), v.x);
    SetFloat(Join(key, "-y"), v.y);
}

template <class Store>
engine::Vector2 EncryptedPrefsStore<Store>::GetVector2(std::string_view key, engine::Vector2 d) {
    return {GetFloat(Join(key, "-x"), d.x), GetFloat(Join(key, "-y"), d.y)};
}

template <class Store>
void EncryptedPrefsStore<Store>::SetVector3(std::string_view key, engine::Vector3 v) {
    SetFloat(Join(key, "-x"), v.x);
    SetFloat(Join(key, "-y"), v.y);
    SetFloat(Join(key, "-z"), v.z);
}

template <class Store>
engine::Vector3 EncryptedPrefsStore<Store>::GetVector3(std::string_view key, engine::Vector3 d) {
    return {GetFloat(Join(key, "-x"), d.x), GetFloat(Join(key, "-y"), d.y), GetFloat(Join(key, "-z"), d.z)};
}

template <class Store>
void EncryptedPrefsStore<Store>::SetVector4(std::string_view key, engine::Vector4 v) {
    SetFloat(Join(key, "-x"), v.x);
    SetFloat(Join(key, "-y"), v.y);
    SetFloat(Join(key, "-z"), v.z);
    SetFloat(Join(key, "-w"), v.w);
}

template <class Store>
engine::Vector4 EncryptedPrefsStore<Store>::GetVector4(std::string_view key, engine::Vector4 d) {
    return {GetFloat(Join(key, "-x"), d.x), GetFloat(Join(key, "-y"), d.y), GetFloat(Join(key, "-z"), d.z),
            GetFloat(Join(key, "-w"), d.w)};
}

template <class Store>
void EncryptedPrefsStore<Store>::SetQuaternion(std::string_view key, engine::Quaternion v) {
    SetVector3(Join("Quaternion:", key), v.eulerAngles());
}

template <class Store>
engine::Quaternion EncryptedPrefsStore<Store>::GetQuaternion(std::string_view key, engine::Quaternion d) {
    return engine::Quaternion::Euler(GetVector3(Join("Quaternion:", key), d.eulerAngles()));
}

template <class Store>
void EncryptedPrefsStore<Store>::SetRect(std::string_view key, engine::Rect v) {
    SetVector4(Join("Rect:", key), {v.x, v.y, v.width, v.height});
}

template <class Store>
engine::Rect EncryptedPrefsStore<Store>::GetRect(std::string_view key, engine::Rect d) {
    const engine::Vector4 v = GetVector4(Join("Rect:", key), {d.x, d.y, d.width, d.height});
    return {v.x, v.y, v.z, v.w};
}
