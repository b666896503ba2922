#pragma once
// PNG files of textures: writing (8-bit RGBA, no interlace) and reading the
// common non-interlaced forms (grey, grey with alpha, RGB, RGBA, palette; bit
// depths 1 to 16; the transparency chunk of palette, grey and RGB images).
// Images come from outside (downloaded pictures), so reading checks every
// chunk's CRC, the sizes and the filters, and refuses images larger than
// kMaxPngSide on a side or with more than kMaxPngPixels pixels. Memory follows
// the data actually there: a header announcing more image data than its
// compressed data can hold is refused before anything is set aside for it,
// and the data is inflated in bounded steps.
#include "engine/Texture2D.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class PngCodec {
public:
    static constexpr int kMaxPngSide = 8192;
    // 16 mega-pixels: a decoded image takes at most 64 MiB.
    static constexpr std::size_t kMaxPngPixels = std::size_t{4096} * 4096;

    // The PNG bytes of the texture, RGBA or, without `withAlpha`, 24-bit RGB
    // (the alpha dropped); an empty text for a texture whose pixel buffer
    // does not match its size.
    static std::string Encode(const engine::Texture2D& texture, bool withAlpha = true);
    // The decoded image (RGBA, rows from the top), or nullopt with the reason
    // in `error` when given.
    static std::optional<engine::Texture2D> Decode(std::string_view bytes, std::string* error = nullptr);
};
