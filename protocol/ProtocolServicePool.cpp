/*
 * Builds the map of per-type stacks on first use and hands the same one to every caller.
 */
#include "protocol/ProtocolServicePool.h"

#include "engine/Statics.h"

namespace Rivercast {

std::unordered_map<std::type_index, std::unique_ptr<ProtocolServicePool::StackBase>>& ProtocolServicePool::Pools() {
    static auto* _pools = new std::unordered_map<std::type_index, std::unique_ptr<StackBase>>();
    // The comma expression makes registration run once; the hook empties the map but leaves it
    // allocated.
    static const bool registered = (engine::Statics::Register([] { _pools->clear(); }), true);
    (void)registered;
    return *_pools;
}

} // namespace Rivercast
