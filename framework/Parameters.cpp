#include "framework/Parameters.h"

#include "engine/Statics.h"
#include "framework/ObjectPool.h"

namespace Skerry {

namespace {

// The bags live in one object pool; its release callback empties a bag, so a
// bag taken from it is always empty.
ObjectPool<Parameters>& s_DictPool() {
    static ObjectPool<Parameters> pool(nullptr, [](Parameters& bag) { ParametersPool::Clear(bag); });
    static const bool registered = (engine::Statics::Register([] {
                                        pool = ObjectPool<Parameters>(nullptr,
                                                                      [](Parameters& bag) { ParametersPool::Clear(bag); });
                                    }),
                                    true);
    (void)registered;
    return pool;
}

} // namespace

std::shared_ptr<Parameters> ParametersPool::Get() { return s_DictPool().Get(); }

void ParametersPool::Release(const std::shared_ptr<Parameters>& toRelease) { s_DictPool().Release(toRelease); }

const ParametersReader& ParametersReader::None() {
    static const Parameters empty;
    static const ParametersReader reader(empty);
    return reader;
}

int ParametersPool::CountAll() { return s_DictPool().countAll; }
int ParametersPool::CountInactive() { return s_DictPool().countInactive(); }

} // namespace Skerry
