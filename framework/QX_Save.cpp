/*
 * Saves and loads local data in several forms: preference texts, CBOR object files, PNG pictures
 * and date-times. File writes go through one helper that throws on failure, and binary files are
 * read back through a builder that limits nesting. A missing binary file is an ordinary empty
 * result, while a damaged one throws. Date-times never throw for a bad stored value: they fall
 * back to the caller's default.
 */
#include "framework/QX_Save.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "framework/NetFormat.h"
#include "framework/PngCodec.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot create the file " + path);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test because buffered bytes may reach the disk only now, and a failure at
    // this point must still be reported.
    out.close();
    if (!out) throw std::runtime_error("cannot write the file " + path);
}

// Builds the value of a binary cache file from the reader's events, refusing
// containers nested deeper than the limit: the reader descends one call per
// level, so a file of nested arrays could otherwise exhaust the stack.
class DepthLimitedBuilder {
public:
    using Json = engine::json::Json;

    explicit DepthLimitedBuilder(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() { return Add(Json(nullptr)); }
    bool boolean(bool v) { return Add(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return Add(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Add(Json(v)); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return Add(Json(v)); }
    bool string(Json::string_t& v) { return Add(Json(std::move(v))); }
    bool binary(Json::binary_t& v) { return Add(Json(std::move(v))); }
    // Announced sizes are not trusted: nothing is reserved for them.
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool key(Json::string_t& k) {
        // One key is enough: its value follows directly, and a nested object has its place in the
        // parent before its own keys overwrite this one.
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() { return Close(); }
    // Returning false ends the reading. The text kept here becomes the reason in the exception
    // that LoadBinaryLocalData throws.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error_ = e.what();
        return false;
    }

    Json& result() { return root_; }
    // Why reading stopped ("" when it did not).
    const std::string& error() const { return error_; }

private:
    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }
    // Puts a value where the reader stands: as the root when no container is open, at the end of
    // an open array, or under the last key of an open object. For {"data":[1]} the object becomes
    // the root, the array goes under "data", and 1 is appended to the array. The returned address
    // lets Open make the new container the current one.
    Json* Place(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        // A repeated key replaces the earlier value, so the last one wins.
        Json& slot = parent[key_];
        slot = std::move(value);
        return &slot;
    }
    bool Open(Json container) {
        // Tested before the container is added: with a limit of 2, [[1]] is read and [[[1]]] is
        // refused at its third bracket. Plain values use no level.
        if (static_cast<int>(open_.size()) >= maxDepth_) {
            error_ = "nested deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        // The open container is always the newest member of its parent, so
        // its address holds until it is closed.
        open_.push_back(Place(std::move(container)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    int maxDepth_;
    Json root_;
    std::vector<Json*> open_;
    std::string key_;
    std::string error_;
};

} // namespace

void QX_Save::ReportUnreadable(const std::string& _path, const std::exception& _error) {
    engine::Log::Warning("QX_Save: the file " + _path + " reads as nothing (" + _error.what() + ")");
}

std::string QX_Save::LoadStringLocalData(std::string_view _key, std::string_view _defaultValue) {
    std::string text = QX_PlayerPrefs::GetString(_key, _defaultValue);
    // A text equal to the default comes back empty, so callers see "" and not their default. With
    // the default "none", a stored "none" also gives "".
    return text == _defaultValue ? std::string() : text;
}

void QX_Save::SaveBinaryLocalData(const std::string& _path, const BinaryObject& _data) {
    // The type name travels beside the data; LoadBinaryLocalData refuses a file that lacks either
    // one.
    engine::json::Json envelope = engine::json::Json::object();
    envelope["type"] = _data.type;
    envelope["data"] = _data.data;
    const std::vector<std::uint8_t> bytes = engine::json::Json::to_cbor(envelope);
    WriteFile(_path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<QX_Save::BinaryObject> QX_Save::LoadBinaryLocalData(const std::string& _path) {
    std::error_code ec;
    // With the error code given, a failed query does not throw; it counts as no file, as does a
    // directory.
    if (!std::filesystem::is_regular_file(_path, ec)) return std::nullopt;
    std::ifstream in(_path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open the file " + _path);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    DepthLimitedBuilder builder(kMaxBinaryDepth);
    if (!engine::json::Json::sax_parse(bytes, &builder, engine::json::Json::input_format_t::cbor))
        throw std::runtime_error("the file " + _path + " is not a saved object: " + builder.error());
    engine::json::Json& envelope = builder.result();
    // The order matters: looking up a key needs an object, and indexing a missing key would add
    // it, so each key is tested for before it is read.
    if (!envelope.is_object() || !envelope.contains("type") || !envelope["type"].is_string() ||
        !envelope.contains("data"))
        throw std::runtime_error("the file " + _path + " is not a saved object");
    // The type is handed back as stored; comparing it with the expected one is left to the caller.
    return BinaryObject{envelope["type"].get<std::string>(), envelope["data"]};
}

void QX_Save::SaveLocalImg(const std::string& _path, const engine::Texture2D& _texture) {
    // Encoded before the file is opened, so a texture without valid pixels throws and leaves an
    // existing file as it was.
    const std::string png = PngCodec::Encode(_texture);
    if (png.empty()) throw std::runtime_error("the texture " + _texture.name + " has no valid pixels");
    WriteFile(_path, png);
}

void QX_Save::SaveDateTime(const std::string& key, const sys::DateTime& time) {
    engine::PlayerPrefs::SetString(key, std::to_string(time.ToBinary()));
    // Saved at once, so the time does not wait for some later save of the preferences.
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
    // 0 stands for "nothing saved", the text asked for when the key is absent, so it gives the
    // default without a warning. A time whose binary form is 0 therefore also reads as the
    // default.
    if (*binary == 0) return defaultValue;
    try {
        // A number can parse and still be no valid date-time, so this second check catches what
        // the text test lets through.
        return sys::DateTime::FromBinary(*binary);
    } catch (const std::out_of_range&) {
        engine::Log::Warning("The saved date-time \"" + key + "\" is out of range; the default is used.");
        return defaultValue;
    }
}
