#pragma once
// Small local-save helpers: an object as JSON text in the encrypted
// preferences, objects in binary cache files (CBOR, with the object's type
// name), textures as PNG files, and a date-time in a plain preference entry
// in its 64-bit binary form.
#include "engine/Json.h"
#include "engine/Texture2D.h"
#include "framework/DateTime.h"
#include "framework/QX_PlayerPrefs.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

class QX_Save {
public:
    // Writes `_obj` as compact JSON under `_key` (encrypted), then runs
    // `_saveComplete` when one is given.
    template <class T>
    static void SaveStringLocalData(std::string_view _key, const T& _obj, const std::function<void()>& _saveComplete = {}) {
        QX_PlayerPrefs::SetString(_key, engine::json::ToJson(_obj));
        if (_saveComplete) _saveComplete();
    }
    // The stored text; "" when the entry is missing or damaged, and also when
    // the stored text equals `_defaultValue`.
    static std::string LoadStringLocalData(std::string_view _key, std::string_view _defaultValue);

    // One object of a binary cache file: its type name and its value.
    struct BinaryObject {
        std::string type;
        engine::json::Json data;
    };
    // Creates or replaces the file. Throws std::runtime_error when the file
    // cannot be written.
    static void SaveBinaryLocalData(const std::string& _path, const BinaryObject& _data);
    // Containers (the envelope included) nested deeper than this make a file
    // damaged: a saved object is never that deep, and reading one deeper
    // could exhaust the stack.
    static constexpr int kMaxBinaryDepth = 128;
    // nullopt when no file exists; throws std::runtime_error when the file
    // cannot be read or is not such an object (also when it is nested deeper
    // than kMaxBinaryDepth).
    static std::optional<BinaryObject> LoadBinaryLocalData(const std::string& _path);

    template <class T>
    static void SaveBinaryLocalData(const std::string& _filename, const T& _data) {
        SaveBinaryLocalData(_filename, BinaryObject{TypeName<T>(), engine::json::ToJsonValue(_data)});
    }
    // nullopt when the file is missing, holds another type, or does not read
    // (a damaged file is reported to the engine log).
    template <class T>
    static std::optional<T> LoadBinaryLocalData(const std::string& _filename) {
        try {
            auto object = LoadBinaryLocalData(_filename);
            if (!object || object->type != TypeName<T>()) return std::nullopt;
            T value{};
            if (!engine::json::FromJsonValue(object->data, value)) return std::nullopt;
            return value;
        } catch (const std::exception& e) {
            ReportUnreadable(_filename, e);
            return std::nullopt;
        }
    }

    // Writes the texture as a PNG file, creating or replacing it. Throws
    // std::runtime_error when the texture or the file cannot be written.
    static void SaveLocalImg(const std::string& _path, const engine::Texture2D& _texture);

    // The plain (neither hashed nor encrypted) entry `key` holds the decimal
    // text of the time's binary form.
    static void SaveDateTime(const std::string& key, const sys::DateTime& time);
    // `defaultValue` when the entry is missing, "0", or not a valid binary
    // form (a damaged entry is reported to the engine log).
    static sys::DateTime LoadDateTime(const std::string& key, const sys::DateTime& defaultValue);

    // There is no cloud save: nothing is stored or loaded, no callback runs.
    template <class T>
    static void SaveCloudData(const T&, const std::function<void(bool)>&) {}
    static void LoadCloudData(const std::function<void(const std::string&)>&) {}

private:
    static void ReportUnreadable(const std::string& _path, const std::exception& _error);
    template <class T>
    static std::string TypeName() {
        return typeid(T).name();
    }
};
