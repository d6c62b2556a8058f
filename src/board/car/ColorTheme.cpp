/*
 * Looks up theme colours by index; the three getters share one template whose bound is each
 * array's own size, so index 11 is valid for passengers only.
 */
#include "board/car/ColorTheme.h"

#include "platform/core/Log.h"

namespace {

template <size_t N>
glm::vec4 At(const std::array<glm::vec4, N>& colors, int color) {
    if (color < 0 || color >= static_cast<int>(N)) {
        Engine::Log::Error("Wrong: {}", color);
        return colors[0];
    }
    return colors[static_cast<size_t>(color)];
}

}  // namespace

glm::vec4 ColorTheme::GetCarMaterial(int color) const { return At(carMaterials, color); }
glm::vec4 ColorTheme::GetGaraMaterial(int color) const { return At(GaraMaterials, color); }
glm::vec4 ColorTheme::GetStickmanMaterial(int color) const { return At(stickmanMaterials, color); }
