/*
 * Passes a component's requests to the one World, which runs the routines and timed calls and
 * switches components on and off. The component itself keeps two tables from names to callables,
 * filled by the Register calls and copied to clones. Its counters of live routines and pending
 * calls let the stop and cancel methods return early when there is nothing to end.
 */
#include "engine/Component.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

// Members not listed here take their defaults, so a copy starts with no object, not awoken and
// with zero counts. Until it is attached, transform(), name() and tag() must not be called, as
// they dereference gameObject_.
Component::Component(const Component& other)
    : Object(other), enabled_(other.enabled_), methods_(other.methods_), routines_(other.routines_) {}

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
    if (!alive()) return;
    detail::TheWorld().SetEnabled(*this, enabled);
}

bool Component::isActiveAndEnabled() const {
    // alive() comes first so that a destroyed component answers false without its object being
    // touched.
    return alive() && enabled_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return detail::TheWorld().Start(*this, std::move(routine), {});
}

RoutineHandle Component::StartCoroutine(const std::string& methodName) {
    for (const auto& r : routines_) {
        if (r.name != methodName) continue;
        if (!alive() || destroying_ || !gameObject_->activeInHierarchy()) break; // Start reports it
        // Each start calls the factory for a new routine, and the name goes along so that
        // StopCoroutine can find it by name.
        return detail::TheWorld().Start(*this, r.make(*this), methodName);
    }
    Log::Error("Routine '" + methodName + "' couldn't be started on " + detail::DescribeComponent(*this) +
               ": no routine of that name is registered");
    return {};
}

void Component::StopCoroutine(const RoutineHandle& routine) {
    auto rec = detail::RoutineAccess::Record(routine).lock();
    // An expired or empty handle does nothing, and neither does one for a routine that another
    // component owns.
    if (rec && rec->owner == this) detail::TheWorld().Stop(*rec);
}

void Component::StopCoroutine(const std::string& methodName) {
    if (routineCount_ > 0) detail::TheWorld().StopAll(*this, &methodName);
}

void Component::StopAllCoroutines() {
    // A null name stands for every routine; CancelInvoke and IsInvoking use the same convention
    // for timed calls.
    if (routineCount_ > 0) detail::TheWorld().StopAll(*this, nullptr);
}

void Component::Invoke(const std::string& methodName, float delay) {
    detail::TheWorld().Schedule(*this, methodName, delay, 0);
}

void Component::InvokeRepeating(const std::string& methodName, float delay, float rate) {
    // Written as a negation so that NaN is refused too. Zero must not pass, because Invoke uses a
    // rate of 0 for a single call.
    if (!(rate > 0)) {
        Log::Error("InvokeRepeating " + methodName + " of " + detail::DescribeComponent(*this) +
                   ": the repeat rate must be greater than 0");
        return;
    }
    detail::TheWorld().Schedule(*this, methodName, delay, rate);
}

void Component::CancelInvoke() {
    if (invokeCount_ > 0) detail::TheWorld().Cancel(*this, nullptr);
}

void Component::CancelInvoke(const std::string& methodName) {
    if (invokeCount_ > 0) detail::TheWorld().Cancel(*this, &methodName);
}

bool Component::IsInvoking() const { return detail::TheWorld().Invoking(*this, nullptr); }
bool Component::IsInvoking(const std::string& methodName) const {
    return detail::TheWorld().Invoking(*this, &methodName);
}

void Component::RegisterMethod(std::string name, std::function<void()> method) {
    // The wrapper drops the component argument, so a clone's copy of the function cannot tell
    // which component it runs for.
    RegisterMethodImpl(std::move(name), [method = std::move(method)](Component&) { method(); });
}

void Component::RegisterRoutine(std::string name, std::function<Routine()> factory) {
    RegisterRoutineImpl(std::move(name), [factory = std::move(factory)](Component&) { return factory(); });
}

void Component::RegisterMethodImpl(std::string name, std::function<void(Component&)> call) {
    // Registering a name again replaces its entry, which keeps names unique. A derived constructor
    // runs after its base's and can so override a base method by name.
    for (auto& m : methods_)
        if (m.name == name) {
            m.call = std::move(call);
            return;
        }
    methods_.push_back({std::move(name), std::move(call)});
}

void Component::RegisterRoutineImpl(std::string name, std::function<Routine(Component&)> make) {
    for (auto& r : routines_)
        if (r.name == name) {
            r.make = std::move(make);
            return;
        }
    routines_.push_back({std::move(name), std::move(make)});
}

} // namespace engine
