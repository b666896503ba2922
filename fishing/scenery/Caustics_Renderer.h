#pragma once
// The registry that keeps each caustics render texture up to date once a
// frame, however many generators share it. Registrations live for the
// process (a destroyed generator's entries stay), as the content expects;
// a renewed world clears them.
#include <memory>
#include <vector>

namespace engine {
struct Material;
struct RenderTexture;
struct Texture2D;
} // namespace engine

class Caustics_Renderer {
public:
    // Entry i of each list belongs to one registration.
    static std::vector<std::shared_ptr<engine::RenderTexture>> renderTextures;
    static std::vector<std::shared_ptr<const engine::Texture2D>> causticTextures;
    static std::vector<std::shared_ptr<engine::Material>> causticsMaterials;
    static std::vector<bool> updates; // rendered in the current frame

    // Registers a render texture once: a second registration of the same
    // texture keeps the first one's source and material.
    static void Setup(std::shared_ptr<const engine::Texture2D> source, std::shared_ptr<engine::RenderTexture> render,
                      std::shared_ptr<engine::Material> material);
    // Renders the source into the render texture through the material,
    // unless that was done in this frame.
    static void UpdateTexture(const std::shared_ptr<engine::RenderTexture>& render);
    // Clears every flag (at the end of each frame).
    static void Reset();
};
