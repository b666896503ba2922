#pragma once
// A template of scene objects: a builder that fills a new root object with its
// components and children. Instantiate makes the root (named after the last
// segment of the template's path plus "(Clone)"), runs the builder, and then
// wakes the new objects (Awake, OnEnable), as loading a template does.
#include <functional>
#include <string>
#include <utility>

namespace engine {

class GameObject;
class Transform;

class ObjectTemplate {
public:
    using Builder = std::function<void(GameObject& root)>;
    ObjectTemplate(std::string path, Builder builder) : path_(std::move(path)), builder_(std::move(builder)) {}

    const std::string& path() const { return path_; }
    std::string name() const; // last path segment
    const Builder& builder() const { return builder_; }

private:
    std::string path_;
    Builder builder_;
};

// Under `parent` (local values from the builder) or at the root of the active
// scene. Never null.
GameObject* Instantiate(const ObjectTemplate& original, Transform* parent = nullptr);

} // namespace engine
