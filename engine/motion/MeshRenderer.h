#pragma once
// Renderers of 3D models, as state: whether they draw and the materials they
// draw with. A material holds its main texture.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Texture2D.h"

namespace engine {

struct Material {
    std::string name;
    std::shared_ptr<const Texture2D> mainTexture;

    // The shader's name, its colour and its named properties.
    std::string shader;
    Color color = Color::white();
    std::map<std::string, std::shared_ptr<const Texture2D>> textures;
    std::map<std::string, float> floats;

    void SetTexture(const std::string& property, std::shared_ptr<const Texture2D> texture) {
        textures[property] = std::move(texture);
    }
    std::shared_ptr<const Texture2D> GetTexture(const std::string& property) const {
        const auto found = textures.find(property);
        return found == textures.end() ? nullptr : found->second;
    }
    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    // 0 for a property never set.
    float GetFloat(const std::string& property) const {
        const auto found = floats.find(property);
        return found == floats.end() ? 0.0f : found->second;
    }
    bool HasFloat(const std::string& property) const { return floats.count(property) != 0; }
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
