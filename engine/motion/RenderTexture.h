#pragma once
// Textures a camera or a blit draws into, as state, and the counted blit.
// Drawing is headless: a render texture keeps its description and how many
// times it was drawn into, which is what the game's rendering rules are
// about (who draws into what, and how often).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Texture2D.h"

namespace engine {

struct Material;

enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2 };
enum class RenderTextureReadWrite { Default = 0, Linear = 1, sRGB = 2 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

// A render texture is a texture too: a material can show it.
struct RenderTexture : Texture2D {
    int depth = 0; // bits of the depth buffer: 0, 16 or 24
    RenderTextureFormat format = RenderTextureFormat::ARGB32;
    RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default;
    bool useMipMap = false;
    FilterMode filterMode = FilterMode::Bilinear;
    int anisoLevel = 1;
    // Draws into this texture so far (blits and camera frames).
    std::uint64_t renderCount = 0;

    RenderTexture() = default;
    RenderTexture(int w, int h, int depthBits, RenderTextureFormat f = RenderTextureFormat::ARGB32,
                  RenderTextureReadWrite rw = RenderTextureReadWrite::Default) {
        width = w;
        height = h;
        depth = depthBits;
        format = f;
        readWrite = rw;
    }
};

class Graphics {
public:
    // Renders `source` into the whole of `dest` through every pass of
    // `material` (none: a plain copy). A null target draws nothing and is not
    // counted.
    static void Blit(const std::shared_ptr<const Texture2D>& source, const std::shared_ptr<RenderTexture>& dest,
                     const Material* material);
    // Blits since the last reset of the world, into any target.
    static std::uint64_t blitCount();
};

} // namespace engine
