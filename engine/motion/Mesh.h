#pragma once
// Meshes built in code or shared by skinned renderers, and the component
// that holds an object's mesh.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> triangles; // three vertex indexes a triangle
    std::vector<Vector3> normals;
    // The bones a skin of this mesh is bound to, in bone order.
    std::vector<std::string> boneNames;

    // Each vertex's normal: the normalised sum of the faces it belongs to.
    void RecalculateNormals();
};

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

} // namespace engine
