// One scenery object of one scenery type; ThemeManager shows it when its type is active.
#pragma once

#include "platform/scene/Behaviour.h"
#include "tables/ThemeType.h"

class ThemeItem : public Engine::Behaviour {
public:
    ThemeType type = ThemeType::Paris;
};
