#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Pool.h"

namespace engine {

// The process's named pools. Statics::ResetAll forgets them all.
class PoolRegistry {
public:
    // The pool of that name, made (with its group object) when missing.
    static Pool& GetOrCreate(const std::string& name);
    static Pool* Find(const std::string& name);
    // Removes the pool; its group object and the free copies in it go too.
    static void Remove(const std::string& name);
    // The first pool, in creation order, that spawned the copy; null when none.
    static Pool* Spawner(const GameObject* copy);
    static const std::vector<std::unique_ptr<Pool>>& Pools();
};

} // namespace engine
