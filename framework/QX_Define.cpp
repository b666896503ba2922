/*
 * Hands engine::Statics a callback that returns the start-up values to zero or absent;
 * RegisterReset returns true so that a static member's initialiser can run it.
 */
#include "framework/QX_Define.h"

#include "engine/Statics.h"

namespace Skerry {

bool QX_Define::RegisterReset() {
    engine::Statics::Register([] {
        DEFAULT_INVENTORY_SLOT_COUNT = 0;
        MAX_INVENTORY_SLOT_COUNT = 0;
        ADD_INVENTORY_SLOT_COUNT.reset();
        ADD_INVENTORY_SLOT_COST_INDEX.reset();
        ADD_INVENTORY_SLOT_COST.reset();
        HOOK_CHARGE_TIME = 0;
    });
    return true;
}

} // namespace Skerry
