#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"

namespace engine {

class Transform;

// How a template's copies are kept: made in advance, capped, and whether a
// capped template recycles its oldest copy.
struct PoolTemplateSettings {
    int preloadAmount = 0;
    bool limitInstances = false;
    int limitAmount = 100;
    // With the cap reached, a spawn takes back the copy spawned longest ago
    // (first in, first out); without it the spawn gives nothing.
    bool limitFIFO = false;
};

// The copies of one template in a pool. A template is a registered object
// template or an existing scene object. Copies are made under the pool's
// group object and are named exactly as the template is. A copy destroyed
// by anyone else simply drops out of the books.
class PoolTemplate {
public:
    PoolTemplate(std::string name, std::shared_ptr<const ObjectTemplate> source, PoolTemplateSettings settings);
    PoolTemplate(std::string name, Ref<GameObject> source, PoolTemplateSettings settings);

    const std::string& name() const { return name_; }
    const PoolTemplateSettings& settings() const { return settings_; }

    std::size_t spawnedCount() const;
    std::size_t despawnedCount() const;
    std::size_t totalCount() const { return spawnedCount() + despawnedCount(); }
    // The spawned copies, oldest spawn first.
    std::vector<GameObject*> spawned() const;
    bool IsSpawned(const GameObject& copy) const;

private:
    friend class Pool;

    struct Copy {
        Ref<GameObject> object;
        // Bumped by every spawn and despawn, so that a delayed despawn armed
        // before the copy was despawned and spawned again does not take the
        // new use away.
        std::uint64_t generation = 0;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    // A new inactive copy under `group`; null when the source is gone.
    std::shared_ptr<Copy> Make(Transform& group);
    void Prune();

    std::string name_;
    std::shared_ptr<const ObjectTemplate> template_;
    Ref<GameObject> original_;
    PoolTemplateSettings settings_;
    std::vector<std::shared_ptr<Copy>> spawned_;   // oldest spawn first
    std::vector<std::shared_ptr<Copy>> despawned_; // last despawned at the back
};

} // namespace engine
