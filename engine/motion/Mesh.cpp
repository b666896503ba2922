/*
 * Builds smooth vertex normals by summing the normals of adjoining triangles.
 */
#include "engine/motion/Mesh.h"

#include <cstddef>

namespace engine {

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3());
    const auto vertex = [this](int i) { return i >= 0 && static_cast<std::size_t>(i) < vertices.size(); };
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // A triangle with an index outside the vertex list is skipped whole, so it adds to no
        // normal.
        if (!vertex(a) || !vertex(b) || !vertex(c)) continue;
        // Left unnormalised: its length is twice the triangle's area, so larger faces weigh more
        // in the sum.
        const Vector3 face = Vector3::Cross(vertices[static_cast<std::size_t>(b)] - vertices[static_cast<std::size_t>(a)],
                                            vertices[static_cast<std::size_t>(c)] - vertices[static_cast<std::size_t>(a)]);
        for (int i : {a, b, c}) normals[static_cast<std::size_t>(i)] = normals[static_cast<std::size_t>(i)] + face;
    }
    for (Vector3& n : normals) n = n.normalized();
}

} // namespace engine
