#include "engine/Statics.h"

#include <vector>

namespace engine {

namespace {
struct Registry {
    std::vector<std::function<void()>> resets;
    void (*renewWorld)() = nullptr;
};
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
} // namespace

void Statics::Register(std::function<void()> reset) {
    if (reset) TheRegistry().resets.push_back(std::move(reset));
}

void Statics::ResetAll() {
    Registry& r = TheRegistry();
    if (r.renewWorld) r.renewWorld();
    // By index: a reset may register further resets (run in this pass too).
    for (std::size_t i = 0; i < r.resets.size(); ++i) {
        auto reset = r.resets[i];
        reset();
    }
}

void Statics::SetWorldReset(void (*renewWorld)()) { TheRegistry().renewWorld = renewWorld; }

} // namespace engine
