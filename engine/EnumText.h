#pragma once
// Member-name texts of enumerations. Many texts in the game are enum member
// names (scene names, template names, pool categories, sound groups), so each
// enumeration declares its table once, next to its definition:
//
//   enum class eScene { Entry = 0, Gdpr = 1 };
//   RC_ENUM_TEXT(eScene, {eScene::Entry, "Entry"}, {eScene::Gdpr, "Gdpr"});
//
// EnumName(value) gives the member name, or the decimal number for a value
// that has no member (as a C# enum's ToString does). ParseEnum accepts a
// member name or a decimal number.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

template <class E>
struct EnumText; // specialised by RC_ENUM_TEXT

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumText<E>::entries; };

template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& [v, name] : EnumText<E>::entries)
        if (v == value) return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    for (const auto& [v, name] : EnumText<E>::entries)
        if (name == text) return v;
    using U = std::underlying_type_t<E>;
    U number{};
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (!text.empty() && *first == '+') ++first;
    auto [end, ec] = std::from_chars(first, last, number);
    if (ec == std::errc() && end == last && first != last) return static_cast<E>(number);
    return std::nullopt;
}

} // namespace engine

#define RC_ENUM_TEXT(E, ...)                                                   \
    template <>                                                                \
    struct engine::EnumText<E> {                                               \
        static constexpr std::pair<E, std::string_view> entries[] = {__VA_ARGS__}; \
    }
