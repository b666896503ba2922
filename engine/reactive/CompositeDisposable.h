#pragma once
#include <cstddef>
#include <vector>

#include "engine/reactive/Disposable.h"

namespace engine {

// The subscriptions of one owner, ended together. Disposing it ends every
// member in the order they were added; a handle added after that is ended at
// once. It is disposed when destroyed too, so a component that keeps its
// subscriptions in a member cannot be called back after its destruction.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    CompositeDisposable(CompositeDisposable&& other) noexcept
        : items_(std::move(other.items_)), disposed_(other.disposed_) {
        other.items_.clear();
    }
    CompositeDisposable& operator=(CompositeDisposable&& other) noexcept {
        if (this != &other) {
            Dispose();
            items_ = std::move(other.items_);
            disposed_ = other.disposed_;
            other.items_.clear();
        }
        return *this;
    }
    ~CompositeDisposable() { Dispose(); }

    void Add(Disposable item) {
        if (disposed_) {
            item.Dispose();
            return;
        }
        items_.push_back(std::move(item));
    }

    // Ends every member; later additions are ended at once.
    void Dispose() {
        disposed_ = true;
        EndAll();
    }

    // Ends every member but stays open for new ones (an owner that subscribes
    // anew each time it is shown).
    void Clear() { EndAll(); }

    bool IsDisposed() const { return disposed_; }
    std::size_t Count() const { return items_.size(); }

private:
    void EndAll() {
        // A member's disposal may add to or clear this group; work on a copy.
        std::vector<Disposable> items;
        items.swap(items_);
        for (const auto& item : items) item.Dispose();
    }

    std::vector<Disposable> items_;
    bool disposed_ = false;
};

inline Disposable Disposable::AddTo(CompositeDisposable& group) const {
    group.Add(*this);
    return *this;
}

} // namespace engine
