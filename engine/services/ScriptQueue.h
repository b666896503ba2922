#pragma once
#include <deque>
#include <utility>

namespace engine {

// The scripted answers of a stand-in: a test queues the outcomes of the next
// requests; a request with nothing queued gets the default outcome.
template <class Outcome>
class ScriptQueue {
public:
    explicit ScriptQueue(Outcome fallback) : fallback_(std::move(fallback)) {}

    void Push(Outcome outcome) { queued_.push_back(std::move(outcome)); }
    void SetDefault(Outcome outcome) { fallback_ = std::move(outcome); }
    Outcome Next() {
        if (queued_.empty()) return fallback_;
        Outcome o = std::move(queued_.front());
        queued_.pop_front();
        return o;
    }
    bool Empty() const { return queued_.empty(); }

private:
    Outcome fallback_;
    std::deque<Outcome> queued_;
};

} // namespace engine
