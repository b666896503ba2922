#pragma once
// The scene-object singleton that reports when it has to be made: the
// instance of T is found in the loaded scenes or created (with two log lines)
// on first use, and kept across scene changes unless a DontDestroyObject
// marker above it keeps it already.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "framework/DontDestroyObject.h"
#include "framework/TypeName.h"

template <class T>
class SingletonSceneBehaviour : public engine::Component {
public:
    // Never null.
    static T* Instance() {
        if (T* live = s_Instance.get()) return live;
        s_Instance = engine::FindObjectOfType<T>();
        if (!s_Instance) {
            const std::string name = FullTypeName<T>();
            engine::Log::Info("An instance of " + name + " is needed in the scene, but there is none.");
            s_Instance = engine::GameObject::Create(name)->AddComponent<T>();
            engine::Log::Info("An instance of " + name + " singleton was created");
        }
        T* instance = s_Instance.get();
        if (!instance->gameObject().template GetComponentInParent<DontDestroyObject>(true))
            engine::DontDestroyOnLoad(&instance->transform().root().gameObject());
        return instance;
    }

    // Removes the instance's scene object at once; nothing when there is none.
    virtual void ForceDestroy() {
        if (T* live = s_Instance.get()) {
            s_Instance.reset();
            engine::DestroyImmediate(&live->gameObject());
        }
    }
    virtual void Init() {}

    bool IsDebug() const { return m_isDebug; }
    void SetIsDebug(bool value) { m_isDebug = value; }

protected:
    inline static engine::Ref<T> s_Instance;
    bool m_isDebug = false;
};
