#pragma once
// Renderers of 3D models, as state: whether they draw and the materials they
// draw with. A material holds its shader's name, its main texture, other
// named textures, named floats and its colour.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/motion/Mesh.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"

namespace engine {

struct Material {
    Material() = default;
    explicit Material(std::string name_, std::shared_ptr<const Texture2D> texture = nullptr)
        : name(std::move(name_)), mainTexture(std::move(texture)) {}

    std::string name;
    std::shared_ptr<const Texture2D> mainTexture;
    std::string shader;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // Textures and floats by property name ("_MainTex" is mainTexture).
    std::map<std::string, std::shared_ptr<const Texture2D>> textures;
    std::map<std::string, float> floats;

    void SetTexture(const std::string& property, std::shared_ptr<const Texture2D> texture) {
        if (property == "_MainTex") mainTexture = texture;
        else textures[property] = std::move(texture);
    }
    std::shared_ptr<const Texture2D> GetTexture(const std::string& property) const {
        if (property == "_MainTex") return mainTexture;
        auto it = textures.find(property);
        return it == textures.end() ? nullptr : it->second;
    }
    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    // 0 for a property never set.
    float GetFloat(const std::string& property) const {
        auto it = floats.find(property);
        return it == floats.end() ? 0.0f : it->second;
    }
    bool HasFloat(const std::string& property) const { return floats.count(property) != 0; }
    // Colours by property name ("_Color" is color); white for one never set.
    std::map<std::string, Color> colors;
    void SetColor(const std::string& property, Color value) {
        if (property == "_Color") color = value;
        else colors[property] = value;
    }
    Color GetColor(const std::string& property) const {
        if (property == "_Color") return color;
        auto it = colors.find(property);
        return it == colors.end() ? Color{1.0f, 1.0f, 1.0f, 1.0f} : it->second;
    }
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

// A skinned mesh: the mesh it shares, the bone transforms its skin follows
// (one per mesh bone, in order; an absent bone stays empty) and the root
// bone its bounds follow. A copied renderer keeps the bones it had: whoever
// puts a copy on another skeleton binds the bones again.
class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<const Mesh> sharedMesh;
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
};

} // namespace engine
