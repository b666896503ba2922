#include "engine/services/PlatformCallbacks.h"

#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Statics.h"

namespace engine {

namespace {

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> callbacks;
    bool polled = false; // a frame poller is registered with the current world
};

Queue& queue() {
    static Queue q;
    return q;
}

const bool registered = [] {
    Statics::Register([] {
        // The engine's reset has dropped every frame poller already.
        std::lock_guard lock(queue().mutex);
        queue().callbacks.clear();
        queue().polled = false;
    });
    return true;
}();

} // namespace

void PlatformCallbacks::Post(std::function<void()> callback) {
    if (!callback) return;
    bool needPoller = false;
    {
        std::lock_guard lock(queue().mutex);
        queue().callbacks.push_back(std::move(callback));
        needPoller = !queue().polled;
        queue().polled = true;
    }
    // Registering touches the engine, which belongs to the main thread; a
    // post from elsewhere finds the poller there already (the stand-ins post
    // from the main thread, which registers it first).
    if (needPoller) Engine::Instance().AddFramePoller([] { PlatformCallbacks::Deliver(); });
}

void PlatformCallbacks::Deliver() {
    std::deque<std::function<void()>> ready;
    {
        std::lock_guard lock(queue().mutex);
        ready.swap(queue().callbacks);
    }
    for (auto& callback : ready) {
        try {
            callback();
        } catch (const std::exception& e) {
            Log::Error(std::string("platform callback failed: ") + e.what());
        } catch (...) {
            Log::Error("platform callback failed with an unknown exception");
        }
    }
}

std::size_t PlatformCallbacks::Pending() {
    std::lock_guard lock(queue().mutex);
    return queue().callbacks.size();
}

} // namespace engine
