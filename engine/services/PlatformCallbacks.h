#pragma once
#include <cstddef>
#include <functional>
#include <memory>

namespace engine {

// The way platform services answer: a callback posted here runs on the main
// thread at the input stage of the next frame (an engine frame poller), never
// inside the call that asked and never on the thread that posted it. Posting
// is the one thing that may happen on another thread (a platform SDK's own
// callback thread); it is the only lock in the engine. Statics::ResetAll drops
// what is still queued.
class PlatformCallbacks {
public:
    static void Post(std::function<void()> callback);
    // Runs the callbacks queued before this call, in posting order; those
    // posted meanwhile wait for the next delivery. An exception escaping one
    // is logged as an error and the others still run.
    static void Deliver();
    static std::size_t Pending();

    // Posts on behalf of one object: what it posted is skipped once the
    // object (holding its Scope as a member) is gone.
    class Scope {
    public:
        Scope() = default;
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        void Post(std::function<void()> callback) const {
            std::weak_ptr<int> alive = token_;
            PlatformCallbacks::Post([alive, callback = std::move(callback)] {
                if (!alive.expired()) callback();
            });
        }

    private:
        std::shared_ptr<int> token_ = std::make_shared<int>(0);
    };
};

} // namespace engine
