#include "platform/ui/UiCallbackList.h"

namespace Engine {

void UiCallbackList::AddListener(std::function<void()> callback) {
    if (!callback) return;
    // Growing the list during a run would move the callback that is running.
    (running > 0 ? pending : listeners).push_back(std::move(callback));
}

void UiCallbackList::RemoveAllListeners() {
    pending.clear();
    if (running > 0) cleared = true;
    else listeners.clear();
}

void UiCallbackList::Invoke() {
    ++running;
    const std::size_t count = listeners.size();
    for (std::size_t i = 0; i < count && !cleared; ++i) listeners[i]();
    if (--running > 0) return;
    if (cleared) listeners.clear();
    cleared = false;
    for (auto& callback : pending) listeners.push_back(std::move(callback));
    pending.clear();
}

}  // namespace Engine
