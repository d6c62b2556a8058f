// The colour themes of buses, garages and passengers, and which one is active.
#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "board/car/ColorTheme.h"

class CarManager {
public:
    std::vector<ColorTheme> themes;
    int themeIndex = 0;

    // The built-in themes, the first one active. Each board world keeps its own (BoardContext).
    static CarManager WithBuiltInThemes();

    // On level 1 (the board's, else the stored index 0) always the first theme; otherwise themeIndex
    // clamped to the themes.
    const ColorTheme& Theme() const;
    glm::vec4 GetCarColor(int color) const { return Theme().GetCarMaterial(color); }
    glm::vec4 GetStickmanColor(int color) const { return Theme().GetStickmanMaterial(color); }
    glm::vec4 GetGaraMaterials(int color) const { return Theme().GetGaraMaterial(color); }
    // A uniformly random theme from now on.
    void RefreshTheme();
};
