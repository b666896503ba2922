#include "engine/Json.h"

#include <unordered_map>
#include <utility>

namespace engine::json {

namespace {

// Builds the document from the parser's events in time linear in its size.
// The library's own builder inserts each member through the ordered object's
// search for an equal key, which makes an object of n members cost n*n/2
// comparisons (50,000 members: seconds). Here a member is appended; an
// object that grows past a few members gets a hash index of its keys, so a
// repeated key is still found (it keeps its first place and takes the last
// value, as the library's builder does). Member order is the text's.
class LinearBuilder {
public:
    explicit LinearBuilder(Json& root) : root_(root) {}

    bool null() { return Value(Json(nullptr)); }
    bool boolean(bool v) { return Value(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return Value(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Value(Json(v)); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return Value(Json(v)); }
    bool string(Json::string_t& v) { return Value(Json(std::move(v))); }
    bool binary(Json::binary_t& v) { return Value(Json::binary(std::move(v))); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Json::string_t& name) {
        Frame& frame = stack_.back();
        auto& members = frame.value->get_ref<Json::object_t&>();
        if (Json* existing = Find(frame, members, name)) {
            *existing = Json();
            member_ = existing;
            return true;
        }
        if (frame.index) frame.index->emplace(name, members.size());
        members.emplace_back(std::move(name), Json());
        member_ = &members.back().second;
        if (!frame.index && members.size() > kScanLimit) {
            frame.index = std::make_unique<std::unordered_map<std::string, std::size_t>>();
            frame.index->reserve(members.size() * 2);
            for (std::size_t i = 0; i < members.size(); ++i) frame.index->emplace((members.begin() + static_cast<std::ptrdiff_t>(i))->first, i);
        }
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& e) {
        error = e.what();
        return false;
    }

    std::string error;

private:
    // Objects up to this size are searched member by member.
    static constexpr std::size_t kScanLimit = 16;

    struct Frame {
        Json* value;
        std::unique_ptr<std::unordered_map<std::string, std::size_t>> index;
    };

    static Json* Find(const Frame& frame, Json::object_t& members, const std::string& name) {
        if (frame.index) {
            const auto it = frame.index->find(name);
            return it == frame.index->end() ? nullptr : &(members.begin() + static_cast<std::ptrdiff_t>(it->second))->second;
        }
        for (auto& [key, value] : members)
            if (key == name) return &value;
        return nullptr;
    }

    // Where the next value goes: the top level, the open array's end, or the
    // member whose key came last.
    Json* Place(Json&& v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Json& top = *stack_.back().value;
        if (top.is_array()) {
            auto& items = top.get_ref<Json::array_t&>();
            items.push_back(std::move(v));
            return &items.back();
        }
        *member_ = std::move(v);
        return member_;
    }
    bool Value(Json&& v) {
        Place(std::move(v));
        return true;
    }
    bool Open(Json&& container) {
        stack_.push_back({Place(std::move(container)), nullptr});
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }

    Json& root_;
    std::vector<Frame> stack_;
    Json* member_ = nullptr;
};

} // namespace

bool Reader::Fail(const Json& got, std::string_view expected) {
    error_ = "at " + Path() + ": expected " + std::string(expected) + ", got " + std::string(got.type_name());
    return false;
}

bool Reader::FailWith(std::string text) {
    error_ = "at " + Path() + ": " + std::move(text);
    return false;
}

std::string Reader::Path() const {
    if (path_.empty()) return "the top level";
    std::string out;
    for (const auto& s : path_) {
        if (!out.empty() && s.front() != '[') out += '.';
        out += s;
    }
    return out;
}

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool Parse(std::string_view text, Json& out, std::string& error) {
    Json root;
    LinearBuilder builder(root);
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const Json::exception& e) {
        builder.error = e.what();
    }
    if (!ok) {
        error = builder.error.empty() ? std::string("the text is not JSON") : builder.error;
        return false;
    }
    out = std::move(root);
    return true;
}

} // namespace engine::json
