#include "engine/Json.h"

namespace engine::json {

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
    try {
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const Json::exception& e) {
        error = e.what();
        return false;
    }
}

} // namespace engine::json
