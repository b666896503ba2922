#pragma once
// Pools of plain objects, lists and dictionaries, for things that nearly every
// opening or server call makes (parameter bags, callback lists). An element is
// a shared object: the pool hands it out and takes it back; a holder that keeps
// it past its release sees it emptied and reused, never freed under it.
//
// A second release of an element that is already free is refused with the
// engine log's error line (handing it out twice would give two users one
// object).
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/Statics.h"

namespace Skerry {

template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action actionOnGet = nullptr, Action actionOnRelease = nullptr)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    // The element freed last, or a new T when none is free; the on-get
    // callback runs on it.
    std::shared_ptr<T> Get() {
        std::shared_ptr<T> element;
        if (m_Stack.empty()) {
            element = std::make_shared<T>();
            ++countAll;
        } else {
            element = std::move(m_Stack.back());
            m_Stack.pop_back();
        }
        if (m_ActionOnGet) m_ActionOnGet(*element);
        return element;
    }

    // Runs the on-release callback and keeps the element for the next Get.
    // Null is ignored.
    void Release(const std::shared_ptr<T>& element) {
        if (!element) return;
        if (std::find(m_Stack.begin(), m_Stack.end(), element) != m_Stack.end()) {
            engine::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (m_ActionOnRelease) m_ActionOnRelease(*element);
        m_Stack.push_back(element);
    }

    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return countAll - countInactive(); }

    // Elements ever made.
    int countAll = 0;

private:
    std::vector<std::shared_ptr<T>> m_Stack; // free elements, last freed at the back
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
};

namespace detail {
// One process-wide pool per collection type, emptied by the statics reset.
template <class Collection>
ObjectPool<Collection>& SharedCollectionPool() {
    static ObjectPool<Collection> pool(nullptr, [](Collection& c) { c.clear(); });
    static const bool registered = (engine::Statics::Register([] {
                                        pool = ObjectPool<Collection>(nullptr, [](Collection& c) { c.clear(); });
                                    }),
                                    true);
    (void)registered;
    return pool;
}
} // namespace detail

template <class T>
class ListPool {
public:
    using List = std::vector<T>;
    // An empty list.
    static std::shared_ptr<List> Get() { return detail::SharedCollectionPool<List>().Get(); }
    // Empties the list and keeps it for the next Get.
    static void Release(const std::shared_ptr<List>& toRelease) { detail::SharedCollectionPool<List>().Release(toRelease); }
    static void Clear(List& l) { l.clear(); }
};

template <class TKey, class TValue>
class DictionaryPool {
public:
    using Dictionary = std::map<TKey, TValue>;
    static std::shared_ptr<Dictionary> Get() { return detail::SharedCollectionPool<Dictionary>().Get(); }
    static void Release(const std::shared_ptr<Dictionary>& toRelease) {
        detail::SharedCollectionPool<Dictionary>().Release(toRelease);
    }
    static void Clear(Dictionary& d) { d.clear(); }
};

} // namespace Skerry
