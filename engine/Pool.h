#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ObjectTemplate.h"
#include "engine/PoolTemplate.h"
#include "engine/Ref.h"

namespace engine {

class Transform;

// A named pool of template pools. Free copies wait, inactive, under the
// pool's group object (named after the pool, kept across scene changes until
// it is put under another object). A spawn takes the copy freed longest ago,
// else makes one, else (at the template's cap) recycles the oldest spawned
// copy with first-in-first-out or gives nothing without it.
class Pool {
public:
    explicit Pool(std::string name);
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool();

    const std::string& name() const { return name_; }
    // The group object; made anew when something destroyed it (the free
    // copies it held are gone with it and are made again when needed).
    Transform* group();

    // Adds a template pool and makes its preloaded copies (at most the cap
    // when copies are capped). A name that is already there is a broken
    // invariant (std::invalid_argument).
    PoolTemplate& AddTemplate(const std::string& name, std::shared_ptr<const ObjectTemplate> source,
                              PoolTemplateSettings settings = {});
    // An existing scene object as the template, pooled under its own name.
    PoolTemplate& AddTemplate(GameObject& original, PoolTemplateSettings settings = {});
    bool HasTemplate(const std::string& name) const { return FindTemplate(name) != nullptr; }
    PoolTemplate* FindTemplate(const std::string& name) const;

    // A copy placed where the template puts it, under the group. A template
    // this pool does not have is an error (std::out_of_range); null when the
    // cap is reached without recycling.
    Transform* Spawn(const std::string& name);
    // A copy at a world position and rotation, under `parent` (the group when
    // null).
    Transform* Spawn(const std::string& name, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

    // Returns a copy this pool spawned, at once: deactivated and put back
    // under the group. False (and nothing done) for anything else.
    bool Despawn(GameObject* copy);
    // The same after `seconds` of game time (at once for 0 or less). A copy
    // that is despawned or spawned again meanwhile is left alone then.
    bool Despawn(GameObject* copy, float seconds);
    void DespawnAll();
    bool IsSpawned(const GameObject* copy) const;

    const std::vector<std::unique_ptr<PoolTemplate>>& templates() const { return templates_; }

private:
    GameObject* MakeGroup();
    Transform* Take(PoolTemplate& t);
    PoolTemplate* Owner(const GameObject* copy) const;
    void Return(PoolTemplate& t, std::shared_ptr<PoolTemplate::Copy> copy);
    PoolTemplate& Add(std::unique_ptr<PoolTemplate> t);

    std::string name_;
    Ref<GameObject> group_;
    std::vector<std::unique_ptr<PoolTemplate>> templates_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0); // for delayed despawns
};

} // namespace engine
