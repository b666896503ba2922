#include "framework/QX_Save.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "framework/NetFormat.h"
#include "framework/PngCodec.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot create the file " + path);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write the file " + path);
}

} // namespace

std::string QX_Save::LoadStringLocalData(std::string_view _key, std::string_view _defaultValue) {
    std::string text = QX_PlayerPrefs::GetString(_key, _defaultValue);
    return text == _defaultValue ? std::string() : text;
}

void QX_Save::SaveBinaryLocalData(const std::string& _path, const BinaryObject& _data) {
    engine::json::Json envelope = engine::json::Json::object();
    envelope["type"] = _data.type;
    envelope["data"] = _data.data;
    const std::vector<std::uint8_t> bytes = engine::json::Json::to_cbor(envelope);
    WriteFile(_path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<QX_Save::BinaryObject> QX_Save::LoadBinaryLocalData(const std::string& _path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(_path, ec)) return std::nullopt;
    std::ifstream in(_path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open the file " + _path);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::json::Json envelope;
    try {
        envelope = engine::json::Json::from_cbor(bytes);
    } catch (const engine::json::Json::exception& e) {
        throw std::runtime_error("the file " + _path + " is not a saved object: " + e.what());
    }
    if (!envelope.is_object() || !envelope.contains("type") || !envelope["type"].is_string() ||
        !envelope.contains("data"))
        throw std::runtime_error("the file " + _path + " is not a saved object");
    return BinaryObject{envelope["type"].get<std::string>(), envelope["data"]};
}

void QX_Save::SaveLocalImg(const std::string& _path, const engine::Texture2D& _texture) {
    const std::string png = PngCodec::Encode(_texture);
    if (png.empty()) throw std::runtime_error("the texture " + _texture.name + " has no valid pixels");
    WriteFile(_path, png);
}

void QX_Save::SaveDateTime(const std::string& key, const sys::DateTime& time) {
    engine::PlayerPrefs::SetString(key, std::to_string(time.ToBinary()));
    engine::PlayerPrefs::Save();
}

sys::DateTime QX_Save::LoadDateTime(const std::string& key, const sys::DateTime& defaultValue) {
    const std::string text = engine::PlayerPrefs::GetString(key, "0");
    // Written by the client as a plain integer; anything else is damage.
    const auto binary = sys::TryParseInt64(text);
    if (!binary) {
        engine::Log::Warning("The saved date-time \"" + key + "\" is not a number; the default is used.");
        return defaultValue;
    }
    if (*binary == 0) return defaultValue;
    try {
        return sys::DateTime::FromBinary(*binary);
    } catch (const std::out_of_range&) {
        engine::Log::Warning("The saved date-time \"" + key + "\" is out of range; the default is used.");
        return defaultValue;
    }
}
