/*
 * Creates or copies scene objects and hangs them under a parent. The two classes differ in what
 * survives the move: Shortcuts resets local position, and for copies the scale too, while
 * SceneBehaviourHelper restores the local values the object had. Both create functions of the
 * helper end in AddChild.
 */
#include "framework/Shortcuts.h"

#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"

#include <stdexcept>

namespace Skerry {

engine::GameObject* Shortcuts::Instantiate(const engine::GameObject& origial, engine::Transform* parent,
                                           const std::optional<std::string>& name) {
    engine::GameObject* copy = engine::Instantiate(origial);
    copy->SetName(name ? *name : origial.name());
    // Read while the copy has no new parent yet: SetParent with false keeps the local values, so a
    // turned parent would turn the copy as well. Writing the world rotation back afterwards undoes
    // that.
    const engine::Quaternion rotation = copy->transform().rotation();
    copy->transform().SetParent(parent, false);
    copy->transform().SetRotation(rotation);
    copy->transform().SetLocalPosition(engine::Vector3::zero());
    copy->transform().SetLocalScale(engine::Vector3::one());
    return copy;
}

engine::GameObject* Shortcuts::NewWorldObject(engine::Transform* parent, const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform().SetParent(parent, false);
    object->transform().SetLocalPosition(engine::Vector3::zero());
    return object;
}

engine::GameObject* SceneBehaviourHelper::AddChild(engine::GameObject* parent, engine::GameObject* go) {
    if (!go) throw std::invalid_argument("SceneBehaviourHelper.AddChild: no object");
    engine::Transform& t = go->transform();
    // Saved first because SetParent with true keeps the world pose and rewrites these. A root
    // object at (1,0,0) moved under an unturned, unscaled parent at (5,0,0) would get local
    // position (-4,0,0); restoring (1,0,0) puts it at (6,0,0) in the world.
    const engine::Vector3 position = t.localPosition();
    const engine::Quaternion rotation = t.localRotation();
    const engine::Vector3 scale = t.localScale();
    t.SetParent(parent ? &parent->transform() : nullptr, true);
    t.SetLocalPosition(position);
    t.SetLocalRotation(rotation);
    t.SetLocalScale(scale);
    return go;
}

engine::GameObject* SceneBehaviourHelper::CreateChild(engine::GameObject* parent, const engine::GameObject* blueprint) {
    // Checked before the copy is made, so a failure leaves no stray object in the scene.
    if (!blueprint) throw std::invalid_argument("SceneBehaviourHelper.CreateChild: there is nothing to copy");
    return AddChild(parent, engine::Instantiate(*blueprint));
}

engine::GameObject* SceneBehaviourHelper::CreateChildFromResources(engine::GameObject* parent,
                                                                   const std::string& assetPath) {
    const auto blueprint = engine::Resources::Load<engine::ObjectTemplate>(assetPath);
    if (!blueprint)
        throw std::invalid_argument("SceneBehaviourHelper.CreateChildFromResources: no template at " + assetPath);
    return AddChild(parent, engine::Instantiate(*blueprint));
}

} // namespace Skerry
