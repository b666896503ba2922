#pragma once
// The core of the persistent scene-object singletons (QX_Singleton_SceneBehaviour
// and Skerry::SceneBehaviourSingleton): the instance of T is found in the
// loaded scenes or created on first use, the first copy to announce itself
// wins and is kept across scene changes, and later copies remove their scene
// objects. A destroyed instance counts as none, so the next use makes another.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "framework/TypeName.h"

template <class T>
class PersistentSingleton : public engine::Component {
public:
    // Never null.
    static T* Instance() {
        if (T* live = _instance.get()) return live;
        _instance = engine::FindObjectOfType<T>();
        if (!_instance) {
            engine::GameObject* object = engine::GameObject::Create(ShortTypeName<T>());
            T* made = object->AddComponent<T>(); // its creation notice registers it
            if (!_instance) _instance = made;
        }
        return _instance.get();
    }
    static bool IsDestroyed() { return !_instance; }
    static bool HasInstance() { return !IsDestroyed(); }

protected:
    // The creation notice: a persistent copy becomes the instance unless one
    // is registered already (then its object is removed); a copy that is not
    // persistent replaces the instance and stays with its scene.
    void Register(bool persistent) {
        T* self = static_cast<T*>(this);
        if (persistent) {
            if (_instance && _instance.get() != self) {
                engine::Destroy(&gameObject());
                return;
            }
            _instance = self;
            engine::DontDestroyOnLoad(&transform().root().gameObject());
        } else {
            _instance = self;
        }
    }

    inline static engine::Ref<T> _instance;
};
