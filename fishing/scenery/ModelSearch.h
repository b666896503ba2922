#pragma once
// Finding the bones and parts of a model by name.
#include <string_view>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Rivercast {

// The first object named `name` under `root` (root included, depth first in
// sibling order) that is active in the hierarchy; inactive objects and what
// lies under them are not searched. Null when none.
engine::GameObject* FindActiveByName(engine::Transform& root, std::string_view name);

} // namespace Rivercast
