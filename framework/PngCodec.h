#pragma once
// PNG files of textures: writing (8-bit RGBA, no interlace) and reading the
// common non-interlaced forms (grey, grey with alpha, RGB, RGBA, palette; bit
// depths 1 to 16). Images come from outside (downloaded pictures), so reading
// checks every chunk's CRC, the sizes and the filters, and refuses images
// larger than kMaxPngSide on a side.
#include "engine/Texture2D.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class PngCodec {
public:
    static constexpr int kMaxPngSide = 8192;

    // The PNG bytes of the texture; an empty text for a texture whose pixel
    // buffer does not match its size.
    static std::string Encode(const engine::Texture2D& texture);
    // The decoded image (RGBA, rows from the top), or nullopt with the reason
    // in `error` when given.
    static std::optional<engine::Texture2D> Decode(std::string_view bytes, std::string* error = nullptr);
};
