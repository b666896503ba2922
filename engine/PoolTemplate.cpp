/*
 * Keeps the books for one template's copies and makes new ones from either kind of source. An
 * entry outlives its object: when the object is destroyed its Ref reads empty, the counts and
 * queries skip it, and Prune later removes it from both lists.
 */
#include "engine/PoolTemplate.h"

#include <algorithm>

#include "engine/Transform.h"

namespace engine {

PoolTemplate::PoolTemplate(std::string name, std::shared_ptr<const ObjectTemplate> source, PoolTemplateSettings settings)
    : name_(std::move(name)), template_(std::move(source)), settings_(settings) {}

PoolTemplate::PoolTemplate(std::string name, Ref<GameObject> source, PoolTemplateSettings settings)
    : name_(std::move(name)), original_(std::move(source)), settings_(settings) {}

void PoolTemplate::Prune() {
    auto gone = [](const std::shared_ptr<Copy>& c) { return !c->object; };
    std::erase_if(spawned_, gone);
    std::erase_if(despawned_, gone);
}

// Being const, this skips dead entries instead of removing them: three entries with one object
// destroyed count as 2.
std::size_t PoolTemplate::spawnedCount() const {
    return static_cast<std::size_t>(
        std::count_if(spawned_.begin(), spawned_.end(), [](const auto& c) { return static_cast<bool>(c->object); }));
}

std::size_t PoolTemplate::despawnedCount() const {
    return static_cast<std::size_t>(
        std::count_if(despawned_.begin(), despawned_.end(), [](const auto& c) { return static_cast<bool>(c->object); }));
}

std::vector<GameObject*> PoolTemplate::spawned() const {
    std::vector<GameObject*> out;
    for (const auto& c : spawned_)
        if (GameObject* go = c->object.get()) out.push_back(go);
    return out;
}

bool PoolTemplate::IsSpawned(const GameObject& copy) const {
    return std::any_of(spawned_.begin(), spawned_.end(), [&](const auto& c) { return c->object.get() == &copy; });
}

// Exactly one source is set by the constructors. The entry remembers the placement that
// Pool::Spawn uses when the caller gives none.
std::shared_ptr<PoolTemplate::Copy> PoolTemplate::Make(Transform& group) {
    GameObject* made = nullptr;
    Vector3 position, scale;
    Quaternion rotation;
    if (template_) {
        made = Instantiate(*template_, nullptr);
        // Where the template puts its root is where an unplaced spawn goes.
        position = made->transform().localPosition();
        rotation = made->transform().localRotation();
        scale = made->transform().localScale();
    } else if (GameObject* original = original_.get()) {
        made = Instantiate(*original, nullptr);
        // World position and rotation are read from the original at this moment, so moving it
        // later affects only copies made after that; existing entries keep their old placement.
        position = original->transform().position();
        rotation = original->transform().rotation();
        scale = original->transform().localScale();
    } else {
        return nullptr;
    }
    made->SetName(name_);
    // The new copy waits inactive; Pool::Spawn activates it once it is placed.
    made->SetActive(false);
    made->transform().SetParent(&group, true);
    auto copy = std::make_shared<Copy>();
    copy->object = Ref<GameObject>(made);
    copy->position = position;
    copy->rotation = rotation;
    copy->scale = scale;
    return copy;
}

} // namespace engine
