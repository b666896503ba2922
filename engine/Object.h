#pragma once
// The base of scene objects and components: an identity and the liveness flag
// that weak handles (engine::Ref) read. The engine owns every Object; the flag
// turns false when the engine removes the object (see GameObject.h for when).
#include <memory>

namespace engine {

namespace detail {
struct Liveness {
    bool alive = true;
};
} // namespace detail

class Object {
public:
    Object();
    // A copy is a new object: it gets its own identity and liveness.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    // False once the engine has removed the object.
    bool alive() const { return life_->alive; }
    const std::shared_ptr<detail::Liveness>& liveness() const { return life_; }

private:
    std::shared_ptr<detail::Liveness> life_;
    int instanceId_;
};

} // namespace engine
