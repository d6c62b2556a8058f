// The static face of a popup class X: X::Show(...) opens it, X::Dismiss() hides it, X::Instance() is the
// shown instance. X derives from PopupClass<X> and writes its Show as one call to Open.
#pragma once

#include <string>

#include "framework/singleton/TypeName.h"
#include "screens/popup/BasePopup.h"
#include "screens/popup/PopupManager.h"

namespace Corvan::Framework {

template <class T>
class PopupClass : public BasePopup {
public:
    // The shown instance, or null (also once its scene is gone).
    static T* Instance() { return instance.Get(); }

    // Hides the shown instance; nothing when it is not shown. Instance reads null before the hide
    // starts, so a show from inside the hide opens it again.
    static void Dismiss() {
        T* shown = instance.Get();
        if (!shown) return;
        instance.Reset();
        shown->Hide();
    }

    static const std::string& KeyName() {
        static const std::string key = ClassName<T>();
        return key;
    }
    std::string_view Key() const override { return KeyName(); }

protected:
    // The common show: the instance (created from the template on first use, not moved while shown),
    // `store(popup)` with the arguments, activation, Init. Null when the scene has no manager or the
    // template cannot be built (logged).
    template <class Store>
    static T* Open(Store&& store) {
        if (!instance) {
            PopupManager* manager = PopupManager::Instance();
            if (!manager) {
                PopupManager::LogNoManager(KeyName());
                return nullptr;
            }
            Engine::Node* node = manager->CreatePopup(KeyName(), &Add);
            instance = node ? node->GetComponent<T>() : nullptr;
            if (!instance) return nullptr;
        }
        T& popup = *instance.Get();
        store(popup);
        popup.node()->SetActive(true);
        popup.Init();
        return &popup;
    }

private:
    static BasePopup* Add(Engine::Node& node) { return node.AddComponent<T>(); }
    static inline Engine::Handle<T> instance;
};

}  // namespace Corvan::Framework
