// The board's short notices ("parking space full", "one space left"): a popup of pooled toast
// elements, each shown for its own two seconds. The elements come from the template
// "Popups/ToastElement"; BakeToast prepares them with the scene so the first toast makes none.
#pragma once

#include <string>
#include <vector>

#include "screens/popup/PopupClass.h"

namespace Corvan::Framework {
class Pool;
}

class PopupGameplayToast : public Corvan::Framework::PopupClass<PopupGameplayToast> {
public:
    static constexpr const char* ElementTemplate = "Popups/ToastElement";
    static constexpr int PreparedToasts = 4;

    // Opens the popup if needed and shows `message` on a toast element from the pool.
    static void Show(const std::string& message);
    // Opens the popup with its pool prepared and no toast on screen.
    static void Bake();
    // The texts of the toasts on screen, the newest first.
    static std::vector<std::string> ShownTexts();

    void Bind(Corvan::Framework::PopupBinder& binder) override;
    // Prepares the pool once per popup.
    void InitToastPool();

    Corvan::Framework::Pool* toastPool = nullptr;
    Engine::Node* toastParent = nullptr;

private:
    bool poolReady = false;
};
