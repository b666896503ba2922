#pragma once
// A small in-memory image: RGBA, 8 bits per channel, rows from the top.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Texture2D {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes
};

} // namespace engine
