#pragma once
// The per-type pool of endpoint objects. Spawn<T>() hands out an idle T (a
// new one when none is idle); the request pipeline gives it back with
// Despawn<T>() once per call when the call ends. Idle objects are stacked
// last in, first out, so the object returned last is handed out first. The
// pool owns every object it made; none is ever destroyed (until the statics
// are renewed) and there is no upper bound.
//
// An object's request record is never cleared between uses: a field a caller
// leaves alone is sent with the value of the object's previous use (the
// server may rely on it).
//
// Despawn only takes back objects that this pool handed out and that are in
// use, so a second return of one call, or an object the pool never made, is
// ignored instead of being handed out twice.
#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Rivercast {

class ProtocolServicePool {
public:
    template <class T>
    static std::shared_ptr<T> Spawn() {
        Stack<T>& stack = StackOf<T>();
        if (stack.idle.empty()) stack.idle.push_back(std::make_shared<T>());
        std::shared_ptr<T> object = std::move(stack.idle.back());
        stack.idle.pop_back();
        stack.inUse.emplace(object.get(), object);
        return object;
    }

    // True when the object was in use and is idle again.
    template <class T>
    static bool Despawn(T* inst) {
        Stack<T>& stack = StackOf<T>();
        const auto it = stack.inUse.find(inst);
        if (it == stack.inUse.end()) return false;
        stack.idle.push_back(std::move(it->second));
        stack.inUse.erase(it);
        return true;
    }

    // The owning pointer of an object in use (empty for one the pool did not
    // hand out): the pipeline holds it while the call runs.
    template <class T>
    static std::shared_ptr<T> Lease(T* inst) {
        Stack<T>& stack = StackOf<T>();
        const auto it = stack.inUse.find(inst);
        return it == stack.inUse.end() ? nullptr : it->second;
    }

    template <class T>
    static std::size_t IdleCount() {
        return StackOf<T>().idle.size();
    }
    template <class T>
    static std::size_t InUseCount() {
        return StackOf<T>().inUse.size();
    }

private:
    struct StackBase {
        virtual ~StackBase() = default;
    };
    template <class T>
    struct Stack : StackBase {
        std::vector<std::shared_ptr<T>> idle;
        std::unordered_map<T*, std::shared_ptr<T>> inUse;
    };

    // Never destroyed, so a call ended during the process's exit still finds it.
    static std::unordered_map<std::type_index, std::unique_ptr<StackBase>>& Pools();

    template <class T>
    static Stack<T>& StackOf() {
        auto& slot = Pools()[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<Stack<T>>();
        return static_cast<Stack<T>&>(*slot);
    }
};

} // namespace Rivercast
