#pragma once
#include <algorithm>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/reactive/Disposable.h"
#include "engine/reactive/Observer.h"

namespace engine {

// The subscribers of one source (a subject, a reactive value, a broker
// channel). A notification reaches the subscribers present when it started;
// subscribing or disposing during it is safe: a subscriber disposed midway is
// not called afterwards, one added midway hears from the next notification.
// Subscriptions refer to the list weakly, so disposing one after its source
// is gone does nothing.
// What every subscriber list can do without knowing its value type.
class ObserverListBase {
public:
    virtual ~ObserverListBase() = default;
    // The source is being destroyed: its subscribers are dropped without a
    // call, since they may belong to objects already gone.
    virtual void Drop() = 0;
};

template <class T>
class ObserverList : public ObserverListBase, public std::enable_shared_from_this<ObserverList<T>> {
public:
    Disposable Add(Observer<T> observer) {
        if (ended_) {
            if (error_) observer.Error(error_);
            else observer.Completed();
            return {};
        }
        auto entry = std::make_shared<Entry>(Entry{std::move(observer), true});
        entries_.push_back(entry);
        std::weak_ptr<ObserverList> list = this->shared_from_this();
        std::weak_ptr<Entry> weakEntry = entry;
        return Disposable::Create([list, weakEntry] {
            auto e = weakEntry.lock();
            if (!e) return;
            e->alive = false;
            if (auto l = list.lock()) l->Remove(e);
        });
    }

    void Next(const T& value) {
        if (ended_) return;
        auto keep = this->shared_from_this(); // a subscriber may drop the source
        auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (e->alive) e->observer.Next(value);
    }

    void Error(std::exception_ptr error) {
        if (ended_) return;
        error_ = error;
        End([error](const Observer<T>& o) { o.Error(error); });
    }

    void Completed() {
        if (ended_) return;
        End([](const Observer<T>& o) { o.Completed(); });
    }

    void Drop() override {
        for (const auto& e : entries_) e->alive = false;
        entries_.clear();
        ended_ = true;
    }

    bool HasObservers() const { return !entries_.empty(); }
    bool IsEnded() const { return ended_; }

private:
    struct Entry {
        Observer<T> observer;
        bool alive;
    };

    // Ends the list and tells each subscriber present, once.
    template <class Tell>
    void End(Tell tell) {
        ended_ = true;
        auto keep = this->shared_from_this(); // a subscriber may drop the source
        auto snapshot = std::move(entries_);
        entries_.clear();
        for (const auto& e : snapshot)
            if (e->alive) {
                e->alive = false;
                tell(e->observer);
            }
    }

    void Remove(const std::shared_ptr<Entry>& entry) {
        entries_.erase(std::remove(entries_.begin(), entries_.end(), entry), entries_.end());
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    std::exception_ptr error_;
    bool ended_ = false;
};

} // namespace engine
