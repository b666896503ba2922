#pragma once
// JPEG images of textures through libjpeg: encoding (RGB, alpha dropped) at
// a quality of 1 to 100 (75, the usual default, when not given) and decoding
// of baseline and progressive files. Decoding refuses images larger than
// kMaxJpegSide on a side, or more pixels than kMaxPixelsPerByte times
// the file's size, and never throws: damaged data gives nullopt.
#include "engine/Texture2D.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class JpegCodec {
public:
    static constexpr int kMaxJpegSide = 8192;
    // The most pixels a file may unpack into per byte of its own: even a
    // picture of one colour takes a byte per few dozen pixels, so a header
    // announcing far more (a few hundred damaged bytes claiming 8192 x 8192)
    // is refused before its pixels are set aside.
    static constexpr std::size_t kMaxPixelsPerByte = 1024;
    static constexpr int kDefaultQuality = 75;

    // "" for a texture whose pixel buffer does not match its size.
    static std::string Encode(const engine::Texture2D& texture, int quality = kDefaultQuality);
    static std::optional<engine::Texture2D> Decode(std::string_view bytes, std::string* error = nullptr);
};
