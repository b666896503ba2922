/*
 * Hands out the shared messenger and ends registrations by flagging entries before erasing them,
 * since a Send in progress walks its own snapshot and learns of a removal only through the flag.
 */
#include "engine/reactive/Messenger.h"

#include <algorithm>

#include "engine/Statics.h"

namespace engine {

Messenger& Messenger::Default() {
    static Messenger messenger;
    static const bool reset = [] {
        Statics::Register([] { messenger.Reset(); });
        return true;
    }();
    (void)reset;
    return messenger;
}

void Messenger::RemoveFrom(Route& route, const void* identity) {
    for (auto& e : route)
        if (e->recipient.Identity() == identity) e->removed = true;
    route.erase(std::remove_if(route.begin(), route.end(), [](const auto& e) { return e->removed; }),
                route.end());
}

void Messenger::Unregister(const MessageRecipient& recipient) {
    for (auto& [type, route] : routes_) RemoveFrom(route, recipient.Identity());
}

// Sweeps every route, not just the one Send found dead recipients in.
void Messenger::Compact() {
    for (auto& [type, route] : routes_)
        route.erase(std::remove_if(route.begin(), route.end(), [](const auto& e) { return e->removed; }),
                    route.end());
}

void Messenger::Reset() {
    // Clearing the map alone would leave a running Send calling the rest of its snapshot.
    for (auto& [type, route] : routes_)
        for (auto& e : route) e->removed = true;
    routes_.clear();
}

} // namespace engine
