// Base of a per-scene manager: the first one found or created in the scene, gone with the scene.
#pragma once

#include "platform/core/World.h"

namespace Corvan::Framework {

template <class T>
class SingletonNormal : public Engine::Behaviour {
public:
    // The live instance, else the first T in the loaded scenes (may be null).
    static T* Instance() {
        if (T* live = instance.Get()) return live;
        instance = Engine::World::Current().FindObjectOfType<T>();
        return instance.Get();
    }
    bool IsInstance() const { return instance.Get() == this; }

    static inline Engine::Handle<T> instance;

protected:
    void Awake() override {
        if (T* live = instance.Get(); live && live != this) {
            Engine::Destroy(node());
            return;
        }
        instance = static_cast<T*>(this);
    }
};

}  // namespace Corvan::Framework
