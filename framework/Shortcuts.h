#pragma once
// Creating scene objects under a parent.
#include "engine/GameObject.h"

#include <optional>
#include <string>

namespace Skerry {

class Shortcuts {
public:
    // A copy named `name` (the original's name when none) under `parent`, at
    // local position zero and scale one; its world rotation is kept.
    static engine::GameObject* Instantiate(const engine::GameObject& origial, engine::Transform* parent,
                                           const std::optional<std::string>& name = std::nullopt);
    // An empty object of that name under `parent` at local position zero.
    static engine::GameObject* NewWorldObject(engine::Transform* parent, const std::string& name);
};

class SceneBehaviourHelper {
public:
    // Makes `go` a child of `parent` (or a root object) keeping its local
    // position, rotation and scale.
    static engine::GameObject* AddChild(engine::GameObject* parent, engine::GameObject* go);
    static engine::GameObject* CreateChild(engine::GameObject* parent, const engine::GameObject* blueprint);
    // The template at the resource path, made and added as a child.
    // std::invalid_argument when the path holds no template.
    static engine::GameObject* CreateChildFromResources(engine::GameObject* parent, const std::string& assetPath);
};

} // namespace Skerry
