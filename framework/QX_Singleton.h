#pragma once
// The plain-object singleton: a T made with its parameterless constructor on
// first use and kept for the rest of the process (engine::Statics::ResetAll
// renews it). A class derives from QX_Singleton<itself>; a constructor that is
// not public needs `friend class QX_Singleton<T>;`.
#include "engine/Statics.h"

#include <memory>

template <class T>
class QX_Singleton {
public:
    static T& Instance() {
        if (!_instance) {
            static const bool registered = (engine::Statics::Register([] { _instance.reset(); }), true);
            (void)registered;
            _instance.reset(new T());
        }
        return *_instance;
    }

protected:
    QX_Singleton() = default;
    inline static std::unique_ptr<T> _instance;
};

namespace Skerry {

// The same plain-object singleton under the framework's namespace.
template <class T>
class Singleton : public QX_Singleton<T> {
protected:
    Singleton() = default;
};

} // namespace Skerry
