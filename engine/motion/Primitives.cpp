/*
 * Builds a sphere object from a generated mesh and a new material. The vertex grid is computed on
 * the first call and kept as a template.
 */
#include "engine/motion/Primitives.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/motion/Mesh.h"
#include "engine/motion/MeshRenderer.h"

namespace engine {

namespace {

// A UV sphere of radius 0.5: `rings` bands from pole to pole, `segments` around.
std::shared_ptr<Mesh> SphereMesh() {
    // The template stays const and each caller gets a copy, so editing one sphere's mesh leaves
    // the others alone.
    static const std::shared_ptr<const Mesh> shared = [] {
        constexpr int rings = 8;
        constexpr int segments = 12;
        auto mesh = std::make_shared<Mesh>();
        mesh->name = "Sphere";
        for (int r = 0; r <= rings; ++r) {
            const float theta = std::numbers::pi_v<float> * static_cast<float>(r) / rings;
            // Runs to segments inclusive: the last column repeats the first one's positions with u
            // = 1 instead of 0, so the texture closes at the seam. That makes 9 rows of 13, or 117
            // vertices.
            for (int s = 0; s <= segments; ++s) {
                const float phi = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / segments;
                mesh->vertices.push_back(
                    {0.5f * std::sin(theta) * std::cos(phi), 0.5f * std::cos(theta), 0.5f * std::sin(theta) * std::sin(phi)});
                mesh->uv.push_back({static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings});
            }
        }
        for (int r = 0; r < rings; ++r)
            for (int s = 0; s < segments; ++s) {
                // A row holds segments + 1 vertices, so b lies directly below a. For r = 1, s = 2:
                // a = 15, b = 28, giving triangles 15, 28, 16 and 16, 28, 29.
                const int a = r * (segments + 1) + s;
                const int b = a + segments + 1;
                mesh->triangles.insert(mesh->triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
            }
        mesh->RecalculateNormals();
        return mesh;
    }();
    return std::make_shared<Mesh>(*shared);
}

} // namespace

GameObject* Primitives::CreateSphere(std::string name) {
    GameObject* go = GameObject::Create(std::move(name));
    go->AddComponent<MeshFilter>()->mesh = SphereMesh();
    auto* renderer = go->AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>();
    material->name = "Default-Material";
    material->shader = "Standard";
    renderer->materials.push_back(std::move(material));
    return go;
}

} // namespace engine
