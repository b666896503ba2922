/*
 * Keeps the named pools in one list, in creation order, and searches it linearly. The list owns
 * each pool through a unique_ptr, so a Pool reference stays valid while the list grows, until
 * Remove or a reset drops that pool.
 */
#include "engine/PoolRegistry.h"

#include "engine/Statics.h"
#include "engine/Transform.h"

namespace engine {

namespace {

std::vector<std::unique_ptr<Pool>>& pools() {
    static std::vector<std::unique_ptr<Pool>> all;
    return all;
}

const bool registered = [] {
    Statics::Register([] { pools().clear(); });
    return true;
}();

} // namespace

Pool& PoolRegistry::GetOrCreate(const std::string& name) {
    if (Pool* p = Find(name)) return *p;
    return *pools().emplace_back(std::make_unique<Pool>(name));
}

Pool* PoolRegistry::Find(const std::string& name) {
    for (const auto& p : pools())
        if (p->name() == name) return p.get();
    return nullptr;
}

void PoolRegistry::Remove(const std::string& name) {
    // Spawned copies that were placed under another parent are not in the group, so they outlive
    // the pool.
    if (Pool* p = Find(name)) Destroy(&p->group()->gameObject());
    std::erase_if(pools(), [&](const auto& p) { return p->name() == name; });
}

Pool* PoolRegistry::Spawner(const GameObject* copy) {
    for (const auto& p : pools())
        if (p->IsSpawned(copy)) return p.get();
    return nullptr;
}

const std::vector<std::unique_ptr<Pool>>& PoolRegistry::Pools() { return pools(); }

} // namespace engine
