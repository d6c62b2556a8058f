/*
 * Builds two colour themes from packed RGB tables and picks the one that answers colour look-ups.
 * Every look-up goes through the same choice, so buses, garages and passengers agree on the theme.
 * A newly drawn theme index affects look-ups made after it; it does not repaint anything by
 * itself.
 */
#include "board/car/CarManager.h"

#include <algorithm>

#include "board/gameplay/Gameplay.h"
#include "platform/core/Random.h"

namespace {

// Splits 0xRRGGBB into channels from 0 to 1, with full alpha: 0xfb8c00 is 251, 140, 0 and becomes
// about 0.98, 0.55, 0.
constexpr glm::vec4 Rgb(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, 1.0f};
}

// Twelve hues that stay apart for common colour blindness: the first eleven are the bus colours.
constexpr std::array<unsigned, 12> Palette{0xe53935, 0x1e88e5, 0x43a047, 0xfdd835, 0x8e24aa, 0xfb8c00,
                                           0x00acc1, 0xec407a, 0x6d4c41, 0x7cb342, 0x3949ab, 0xf5f5f5};
// The second theme: the same hues, softer.
constexpr std::array<unsigned, 12> Pastel{0xef9a9a, 0x90caf9, 0xa5d6a7, 0xfff59d, 0xce93d8, 0xffcc80,
                                          0x80deea, 0xf48fb1, 0xbcaaa4, 0xc5e1a5, 0x9fa8da, 0xffffff};

// Garages get the bus hue at 80 percent brightness with alpha kept at 1. The theme's arrays set
// the loop lengths, so neither may be longer than the twelve hues.
ColorTheme MakeTheme(const std::array<unsigned, 12>& hues) {
    ColorTheme theme;
    for (size_t i = 0; i < theme.carMaterials.size(); ++i) {
        theme.carMaterials[i] = Rgb(hues[i]);
        theme.GaraMaterials[i] = Rgb(hues[i]) * glm::vec4(0.8f, 0.8f, 0.8f, 1.0f);
    }
    for (size_t i = 0; i < theme.stickmanMaterials.size(); ++i) theme.stickmanMaterials[i] = Rgb(hues[i]);
    return theme;
}

}  // namespace

CarManager CarManager::WithBuiltInThemes() { return CarManager{{MakeTheme(Palette), MakeTheme(Pastel)}, 0}; }

// Returns a reference into `themes`, which must not be empty and must not be resized while the
// reference is in use. With two themes, an index of 5 is clamped to 1.
const ColorTheme& CarManager::Theme() const {
    const Gameplay* board = Gameplay::Instance();
    if ((board ? board->playingLevel : Gameplay::LevelNumber()) == 1) return themes.front();
    return themes[static_cast<size_t>(std::clamp(themeIndex, 0, static_cast<int>(themes.size()) - 1))];
}

// With two themes this draws 0 or 1, so the current theme can come up again.
void CarManager::RefreshTheme() { themeIndex = Engine::Random::Range(0, static_cast<int>(themes.size())); }
