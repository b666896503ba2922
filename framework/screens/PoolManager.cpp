/*
 * Loads templates into the engine's named pools from a list of records and hands out and takes
 * back copies. LoadAsync passes each record to LoadPool, which gets its pool from
 * GetAndCreateSpawnPool; Spawn creates no pool and loads nothing, so the template has to be there
 * first. The pools live in the engine's registry, which QX_PoolManager uses too, so one name means
 * the same pool to both.
 */
#include "framework/screens/PoolManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/PoolRegistry.h"
#include "framework/screens/QX_PoolManager.h"

namespace Skerry {

// The records are taken by value because the routine outlives the call and reads them after each
// wait. The count goes up for a failed or already loaded record as well, so three records end at 3
// whatever was found.
engine::Routine PoolManager::LoadAsync(std::vector<tbl_pool> records) {
    loaded_ = 0;
    for (const tbl_pool& record : records) {
        LoadPool(record);
        ++loaded_;
        co_await engine::NextFrame();
    }
}

void PoolManager::LoadPool(const tbl_pool& record) {
    engine::Pool& pool = GetAndCreateSpawnPool(record.category, record.bNeedCanvas);
    // This test comes before the load, so repeated records cost no second load and the first
    // record's settings stay.
    if (pool.HasTemplate(record.blueprintName)) return;
    // The two parts are joined without a separator, so the record's path has to end with its own.
    const std::string path = record.path + record.blueprintName;
    auto source = QX_PoolManager::LoadTemplate(path);
    if (!source) {
        engine::Log::Error("PoolManager: the pool record " + std::to_string(record.index) + " names the template " +
                           path + ", which the resources lack");
        return;
    }
    engine::PoolTemplateSettings settings;
    settings.preloadAmount = record.preloadAmount;
    settings.limitInstances = record.bLimiInstances;
    settings.limitAmount = record.limitAmount;
    settings.limitFIFO = record.bLimitFIFO;
    pool.AddTemplate(record.blueprintName, std::move(source), settings);
}

engine::Pool& PoolManager::GetAndCreateSpawnPool(const std::string& poolName, bool) {
    // A pool that exists already keeps its present parent and position.
    if (engine::Pool* found = engine::PoolRegistry::Find(poolName)) return *found;
    engine::Pool& pool = engine::PoolRegistry::GetOrCreate(poolName);
    pool.group()->SetParent(&transform(), false);
    pool.group()->SetLocalPosition(engine::Vector3::zero());
    return pool;
}

engine::Transform* PoolManager::Spawn(const std::string& category, const std::string& name,
                                      engine::Transform* parent) {
    engine::Pool* pool = engine::PoolRegistry::Find(category);
    if (!pool || !pool->HasTemplate(name)) {
        engine::Log::Error("PoolManager: the pool " + category + " has no template " + name);
        return nullptr;
    }
    return pool->Spawn(name, engine::Vector3::zero(), engine::Quaternion::identity(), parent);
}

void PoolManager::Despawn(engine::Transform* copy, float seconds) {
    if (!copy) return;
    engine::Pool* pool = engine::PoolRegistry::Spawner(&copy->gameObject());
    if (!pool) return;
    // The copy moves under the pool's group before the delay starts, so it no longer follows its
    // former parent while it waits.
    copy->SetParent(pool->group(), false);
    pool->Despawn(&copy->gameObject(), seconds);
}

} // namespace Skerry
