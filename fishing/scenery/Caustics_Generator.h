#pragma once
// Keeps a light's projected caustics (the moving light pattern on the sea
// floor) up to date: each frame the source texture is rendered through the
// caustics material into the render texture that the light projects, once
// per frame for all generators sharing that texture (Caustics_Renderer).
// The pattern's motion is the material's shader's own.
#include <memory>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
struct Material;
struct RenderTexture;
struct Texture2D;
} // namespace engine

class Caustics_Generator : public engine::Component {
public:
    std::shared_ptr<const engine::Texture2D> causticTexture;
    std::shared_ptr<engine::RenderTexture> renderTexture;
    std::shared_ptr<engine::Material> causticsMaterial;

    void Start() override;
    void Update() override;

private:
    // Clears the registry's flags once every object's frame work is done.
    engine::Routine ResetAtEndOfFrame();
    bool registered_ = false;
};
