#pragma once
// The subscriptions of each owner (a screen, a list cell, a scene object), to
// reactive values and to the broker, disposed together: an owner calls
// Dispose with itself before it subscribes again and when it is hidden,
// released or destroyed. Owners compare by identity.
#include <map>
#include <vector>

#include "engine/reactive/Disposable.h"

namespace Skerry {

class DisposableManager {
public:
    static void Add(const void* obj, engine::Disposable disposable);
    // Disposes the owner's subscriptions in the order they were added and
    // forgets them; nothing for an owner without any.
    static void Dispose(const void* obj);
    // How many subscriptions the owner has kept.
    static int Count(const void* obj);
};

} // namespace Skerry
