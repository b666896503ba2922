#pragma once
// A widget that shows a whole texture.
#include <memory>

#include "engine/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    std::shared_ptr<const Texture2D> texture;
};

} // namespace engine
