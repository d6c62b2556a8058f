// Find-or-create singleton base (global namespace, as the game names it): found in the loaded
// scenes, else created on a node "<Full.Class.Name> (Singleton)"; survives scene loads.
#pragma once

#include "framework/singleton/TypeName.h"
#include "platform/core/World.h"

template <class T>
class Singleton : public Engine::Behaviour {
public:
    static T* Instance() {
        if (T* live = _instance.Get()) return live;
        if (T* found = Engine::World::Current().FindObjectOfType<T>()) {
            _instance = found;
            return found;
        }
        Engine::Node::Create(Corvan::Framework::FullClassName<T>() + " (Singleton)")->template AddComponent<T>();
        return _instance.Get();
    }
    bool IsInstance() const { return _instance.Get() == this; }

    static inline Engine::Handle<T> _instance;

protected:
    void Awake() override {
        if (T* live = _instance.Get(); live && live != this) {
            Engine::Destroy(node());
            return;
        }
        _instance = static_cast<T*>(this);
        Engine::DontDestroyOnLoad(node());
    }
};
