#pragma once
// A second, simpler front over the engine's pools: it loads templates into
// named pools from pool records and spawns copies under a parent. Nothing in
// the game calls its loading; QX_PoolManager is the front the game uses.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "framework/SceneBehaviourSingleton.h"

namespace engine {
class GameObject;
class Pool;
} // namespace engine

namespace Skerry {

// One pool record; only the category, path, template name, preload, the two
// switches and the limit are read.
struct tbl_pool {
    bool hasValue = false;
    int index = 0;
    std::string category; // the pool's name
    std::string path;
    std::string blueprintName;
    int preloadAmount = 0;
    bool bLimiInstances = false;
    int limitAmount = 0;
    bool bLimitFIFO = false;
    std::string parentName;
    bool bNeedCanvas = false;
};

// Marks a pooled object; it has no behaviour.
class PoolObject : public engine::Component {
public:
    std::string poolName;
    bool isPooled = false;
};

class PoolManager : public SceneBehaviourSingleton<PoolManager> {
public:
    bool isInited = false;

    void Initalize() {}
    // One record after the other, a frame between two; LoadedCount() counts them.
    engine::Routine LoadAsync(std::vector<tbl_pool> records);
    int LoadedCount() const { return loaded_; }
    // Loads the record's template into its pool unless the pool has it. A
    // template the resources lack is an error in the engine log naming it.
    void LoadPool(const tbl_pool& record);
    // The pool, made (its group under this manager, at local position zero)
    // when missing. The canvas flag is not read.
    engine::Pool& GetAndCreateSpawnPool(const std::string& poolName, bool needCanvas = false);

    // A copy at the origin with no rotation under `parent`; null (and an
    // error line) when the pool lacks the template.
    engine::Transform* Spawn(const std::string& category, const std::string& name, engine::Transform* parent);
    template <class T>
    T* Spawn(const std::string& category, const std::string& name, engine::Transform* parent) {
        engine::Transform* copy = Spawn(category, name, parent);
        return copy ? copy->gameObject().GetComponent<T>() : nullptr;
    }
    // The first pool that spawned the copy takes it back (after `seconds`)
    // and puts it under its own object at once; anything else is ignored.
    void Despawn(engine::Transform* copy, float seconds);

private:
    int loaded_ = 0;
};

} // namespace Skerry
