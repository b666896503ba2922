#pragma once
// HTML colour texts: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hexadecimal
// digits, either case) and the common colour names ("red", "white", ...).
#include <optional>
#include <string_view>

#include "engine/Math.h"

namespace engine {

class ColorUtility {
public:
    // The colour of the text; nullopt when it is no HTML colour.
    static std::optional<Color> TryParseHtmlString(std::string_view text);
};

} // namespace engine
