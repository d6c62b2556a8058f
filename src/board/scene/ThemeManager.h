// Shows the scenery of one type around the lot and hides the rest. At creation the type follows the
// level index (index mod 4: none, Paris, Boat, Market); at board start the theme table decides.
#pragma once

#include <vector>

#include "board/scene/ThemeItem.h"
#include "platform/scene/Behaviour.h"

class ThemeManager : public Engine::Behaviour {
public:
    std::vector<ThemeItem*> items;  // missing entries are skipped

    // Shows every item of `type` and hides every other. A type without scenery of its own (the later
    // themes) logs a line and shows Paris.
    void ActiveTheme(ThemeType type);
    ThemeType Shown() const { return shown; }

protected:
    void Awake() override;

private:
    bool HasScenery(ThemeType type) const;
    ThemeType shown = ThemeType::None;
};
