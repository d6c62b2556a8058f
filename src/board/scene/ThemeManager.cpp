/*
 * Switches whole scenery groups on or off by comparing each item's type with the chosen one; None
 * has no group, so it hides them all.
 */
#include "board/scene/ThemeManager.h"

#include <algorithm>

#include "board/gameplay/Gameplay.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"

// The second remainder keeps the result within 0 to 3 for levels below 1: level 0 gives -1, then
// 3.
void ThemeManager::Awake() { ActiveTheme(static_cast<ThemeType>(((Gameplay::LevelNumber() - 1) % 4 + 4) % 4)); }

bool ThemeManager::HasScenery(ThemeType type) const {
    return std::ranges::any_of(items, [type](const ThemeItem* item) { return item && item->type == type; });
}

void ThemeManager::ActiveTheme(ThemeType type) {
    if (type != ThemeType::None && !HasScenery(type)) {
        Engine::Log::Warning("No scenery for theme {}; showing Paris", static_cast<int>(type));
        type = ThemeType::Paris;
    }
    shown = type;
    for (ThemeItem* item : items)
        if (item) item->node()->SetActive(item->type == type);
}
