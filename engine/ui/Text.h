#pragma once
// A text label.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    bool richText = true;
};

} // namespace engine
