// One colour theme: the colours of buses, garages and passengers by colour index.
#pragma once

#include <array>

#include <glm/vec4.hpp>

struct ColorTheme {
    std::array<glm::vec4, 11> carMaterials{};       // buses, colours 0..10
    std::array<glm::vec4, 11> GaraMaterials{};      // garages, 0..10
    std::array<glm::vec4, 12> stickmanMaterials{};  // passengers, 0..11

    // The colour at that index. Outside the valid range (negative included) an error "Wrong: " and the
    // index, and the colour of index 0: a damaged level still draws, in a colour the player knows.
    glm::vec4 GetCarMaterial(int color) const;
    glm::vec4 GetGaraMaterial(int color) const;
    glm::vec4 GetStickmanMaterial(int color) const;
};
