// The colour themes of buses, garages and passengers, and which one is active.
#pragma once

#include <array>
#include <vector>

#include <glm/vec4.hpp>

// One colour theme: RGBA by colour index. Buses and garages use 0..10, passengers 0..11.
struct ColorTheme {
    std::array<glm::vec4, 11> carMaterials{};
    std::array<glm::vec4, 11> GaraMaterials{};
    std::array<glm::vec4, 12> stickmanMaterials{};

    // The colour at that index; outside the valid range an error "Wrong: " + index and grey.
    glm::vec4 GetCarMaterial(int color) const;
    glm::vec4 GetGaraMaterial(int color) const;
    glm::vec4 GetStickmanMaterial(int color) const;
};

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
