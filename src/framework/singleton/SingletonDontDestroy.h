// Base of the long-lived managers: one instance for the whole run, surviving scene loads.
#pragma once

#include "framework/singleton/TypeName.h"
#include "platform/core/World.h"

namespace Corvan::Framework {

// Derived classes that override Awake call SingletonDontDestroy<T>::Awake() first and return when
// IsInstance() is false (a duplicate is already on its way out).
template <class T>
class SingletonDontDestroy : public Engine::Behaviour {
public:
    // The live instance; when there is none, a node "<Class>_Singleton" is created carrying a new T.
    static T* Instance() {
        if (T* live = instance.Get()) return live;
        Engine::Node::Create(ClassName<T>() + "_Singleton")->template AddComponent<T>();
        return instance.Get();
    }
    static bool HasInstance() { return static_cast<bool>(instance); }
    bool IsInstance() const { return instance.Get() == this; }

    static inline Engine::Handle<T> instance;

protected:
    void Awake() override {
        if (T* live = instance.Get(); live && live != this) {
            Engine::Destroy(node());  // a scene loaded again keeps the first copy
            return;
        }
        instance = static_cast<T*>(this);
        Engine::DontDestroyOnLoad(node());
    }
};

}  // namespace Corvan::Framework
