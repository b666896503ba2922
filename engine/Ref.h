#pragma once
// A weak handle to a scene object, a component or a transform. It reads as
// empty (!ref, ref.get() == nullptr, ref == nullptr) once the engine has
// removed the object, as a destroyed engine object compares equal to null.
// It never keeps the object alive and never dangles.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // Anything with liveness(): Object subclasses and Transform.
    Ref(T* object) : ptr_(object), life_(object ? object->liveness() : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    // A handle to an object that lives exactly as long as `owner` (an interface
    // implemented by a component, for instance).
    Ref(T* object, const Object& owner) : ptr_(object), life_(object ? owner.liveness() : nullptr) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &operator*(); }
    T& operator*() const {
        T* p = get();
        if (!p) throw std::logic_error("engine::Ref: the object is absent or has been destroyed");
        return *p;
    }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return a.get() == b.get();
    }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    template <class U>
    friend class Ref;
    template <class To, class From>
    friend Ref<To> RefCast(const Ref<From>&);

    T* ptr_ = nullptr;
    std::shared_ptr<const detail::Liveness> life_;
};

// dynamic_cast through a handle: empty when absent or of another type.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
    Ref<To> to;
    if (auto* p = dynamic_cast<To*>(from.get())) {
        to.ptr_ = p;
        to.life_ = from.life_;
    }
    return to;
}

} // namespace engine
