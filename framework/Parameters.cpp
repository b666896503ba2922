#include "framework/Parameters.h"

#include "engine/Statics.h"

#include <algorithm>

namespace Skerry {

namespace {

struct Pool {
    std::vector<std::shared_ptr<Parameters>> free;
    int made = 0;
};
Pool& ThePool() {
    static Pool pool;
    static const bool registered = (engine::Statics::Register([] { pool = Pool{}; }), true);
    (void)registered;
    return pool;
}

} // namespace

std::shared_ptr<Parameters> ParametersPool::Get() {
    Pool& pool = ThePool();
    if (pool.free.empty()) {
        ++pool.made;
        return std::make_shared<Parameters>();
    }
    auto bag = std::move(pool.free.back());
    pool.free.pop_back();
    return bag;
}

void ParametersPool::Release(const std::shared_ptr<Parameters>& toRelease) {
    if (!toRelease) return;
    Pool& pool = ThePool();
    Clear(*toRelease);
    // Releasing the same bag twice would hand it out twice.
    if (std::find(pool.free.begin(), pool.free.end(), toRelease) != pool.free.end()) return;
    pool.free.push_back(toRelease);
}

int ParametersPool::CountAll() { return ThePool().made; }
int ParametersPool::CountInactive() { return static_cast<int>(ThePool().free.size()); }

} // namespace Skerry
