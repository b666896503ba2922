#pragma once
// Multicast events. Add returns a token that Remove takes. Invoke calls the
// subscribers present when it started, in subscription order; one removed
// before its turn is skipped, one added during Invoke is first called by the
// next Invoke. Adding, removing and nested invoking during Invoke are safe.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventToken = std::uint64_t; // 0 is never a valid token

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Add(Handler handler) {
        if (!handler) return 0;
        const EventToken token = ++lastToken_;
        entries_.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    // True when the token named a present subscriber.
    bool Remove(EventToken token) {
        for (auto& entry : entries_) {
            if (entry.token == token && entry.handler) {
                entry.handler.reset();
                dirty_ = true;
                Compact();
                return true;
            }
        }
        return false;
    }

    void Clear() {
        for (auto& entry : entries_) entry.handler.reset();
        dirty_ = true;
        Compact();
    }

    void Invoke(Args... args) {
        struct Depth {
            Event& e;
            explicit Depth(Event& ev) : e(ev) { ++e.depth_; }
            ~Depth() {
                --e.depth_;
                e.Compact();
            }
        } depth(*this);
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // A copy keeps the handler alive while it runs, even if it removes itself.
            std::shared_ptr<Handler> handler = entries_[i].handler;
            if (handler) (*handler)(args...);
        }
    }

    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& entry : entries_) n += entry.handler ? 1 : 0;
        return n;
    }
    bool empty() const { return size() == 0; }

private:
    struct Entry {
        EventToken token;
        std::shared_ptr<Handler> handler;
    };

    void Compact() {
        if (depth_ > 0 || !dirty_) return;
        std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
        dirty_ = false;
    }

    std::vector<Entry> entries_;
    EventToken lastToken_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

} // namespace engine
