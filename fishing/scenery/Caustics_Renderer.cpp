/*
 * Holds four parallel lists in which one index describes one registration. Setup appends to all
 * four, UpdateTexture renders an entry whose flag is still false, and Reset lowers the flags so
 * that the next frame renders again.
 */
#include "fishing/scenery/Caustics_Renderer.h"

#include <algorithm>

#include "engine/Statics.h"
#include "engine/motion/MeshRenderer.h"
#include "engine/motion/RenderTexture.h"

std::vector<std::shared_ptr<engine::RenderTexture>> Caustics_Renderer::renderTextures;
std::vector<std::shared_ptr<const engine::Texture2D>> Caustics_Renderer::causticTextures;
std::vector<std::shared_ptr<engine::Material>> Caustics_Renderer::causticsMaterials;
std::vector<bool> Caustics_Renderer::updates;

namespace {
// Registers the cleanup during static initialisation. All four lists must be cleared together, or
// their indexes would no longer match.
const bool g_registered = [] {
    engine::Statics::Register([] {
        Caustics_Renderer::renderTextures.clear();
        Caustics_Renderer::causticTextures.clear();
        Caustics_Renderer::causticsMaterials.clear();
        Caustics_Renderer::updates.clear();
    });
    return true;
}();
} // namespace

void Caustics_Renderer::Setup(std::shared_ptr<const engine::Texture2D> source, std::shared_ptr<engine::RenderTexture> render,
                              std::shared_ptr<engine::Material> material) {
    (void)g_registered;
    // Compares pointers, so sharing means holding the same texture object.
    if (std::find(renderTextures.begin(), renderTextures.end(), render) != renderTextures.end()) return;
    renderTextures.push_back(std::move(render));
    causticTextures.push_back(std::move(source));
    causticsMaterials.push_back(std::move(material));
    updates.push_back(false);
}

void Caustics_Renderer::UpdateTexture(const std::shared_ptr<engine::RenderTexture>& render) {
    for (std::size_t i = 0; i < renderTextures.size(); ++i) {
        // With three generators on one texture, the first call blits and the other two find the
        // flag set. An unregistered texture matches nothing.
        if (renderTextures[i] != render || updates[i]) continue;
        engine::Graphics::Blit(causticTextures[i], renderTextures[i], causticsMaterials[i].get());
        updates[i] = true;
    }
}

void Caustics_Renderer::Reset() { std::fill(updates.begin(), updates.end(), false); }
