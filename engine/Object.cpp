/*
 * Numbers objects from 1 and clears the shared liveness flag on destruction, so handles outliving
 * an object can tell.
 */
#include "engine/Object.h"

namespace engine {

namespace {
int NextInstanceId() {
    static int next = 0;
    return ++next;
}
} // namespace

Object::Object() : life_(std::make_shared<detail::Liveness>()), instanceId_(NextInstanceId()) {}
Object::Object(const Object&) : Object() {}
Object::~Object() { life_->alive = false; }

} // namespace engine
