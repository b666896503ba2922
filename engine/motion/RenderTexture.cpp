/*
 * Counts blits per target and in total, without drawing; a reset zeroes the total but leaves each
 * texture's renderCount as it is.
 */
#include "engine/motion/RenderTexture.h"

#include "engine/Statics.h"

namespace engine {

namespace {
std::uint64_t g_blits = 0;
const bool g_registered = [] {
    Statics::Register([] { g_blits = 0; });
    return true;
}();
} // namespace

void Graphics::Blit(const std::shared_ptr<const Texture2D>&, const std::shared_ptr<RenderTexture>& dest, const Material*) {
    (void)g_registered;
    if (!dest) return;
    ++dest->renderCount;
    ++g_blits;
}

std::uint64_t Graphics::blitCount() { return g_blits; }

} // namespace engine
