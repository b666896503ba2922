#pragma once
// Renderers of 3D models, as state: whether they draw and the materials they
// draw with. A material holds its main texture.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Texture2D.h"

namespace engine {

struct Material {
    std::string name;
    std::shared_ptr<const Texture2D> mainTexture;
};

class Renderer : public Component {
public:
    // A renderer's materials are its own: a copied object gets copies.
    std::vector<std::shared_ptr<Material>> materials;

    Renderer() = default;
    Renderer(const Renderer& other) : Component(other) {
        for (const auto& m : other.materials) materials.push_back(m ? std::make_shared<Material>(*m) : nullptr);
    }
    // The first material; null when there is none.
    Material* material() const { return materials.empty() ? nullptr : materials.front().get(); }
};

class MeshRenderer : public Renderer {};

class SkinnedMeshRenderer : public Renderer {};

} // namespace engine
