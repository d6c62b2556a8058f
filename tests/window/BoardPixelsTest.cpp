// The real game drawn in its window (SDL's offscreen driver, Mesa's software GL) for a few fixed steps:
// where the camera puts a bus, the screenshot shows the bus's colour, lit; and the frame is a picture,
// not one flat fill.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "board/car/Car.h"
#include "board/scene/BoardContext.h"
#include "desktop/DesktopRun.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Node.h"
#include "support/BoardHarness.h"

namespace {

constexpr int kWidth = 360, kHeight = 640;

// Hue in degrees and saturation (0..1) of an RGB colour in 0..1.
glm::vec2 HueSaturation(glm::vec3 c) {
    const float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b}), range = high - low;
    if (range < 1e-4f) return {0.0f, 0.0f};
    float hue = high == c.r ? std::fmod((c.g - c.b) / range, 6.0f) : high == c.g ? (c.b - c.r) / range + 2 : (c.r - c.g) / range + 4;
    hue *= 60.0f;
    return {hue < 0 ? hue + 360 : hue, range / high};
}

float HueDistance(float a, float b) {
    const float d = std::fabs(a - b);
    return std::min(d, 360 - d);
}

struct Picture {
    SDL_Surface* surface = nullptr;
    explicit Picture(const std::filesystem::path& png) {
        if (SDL_Surface* loaded = IMG_Load(png.c_str())) {
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(surface); }
    // Top-left origin, 0..1.
    glm::vec3 At(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return glm::vec3(p[0], p[1], p[2]) / 255.0f;
    }
};

class BoardPixels : public BoardHarness {};

TEST_F(BoardPixels, ABusShowsItsColourWhereTheCameraPutsItAmongOtherColours) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    Boot(MakeLevel({BusEntry(0, 1, 0, -1), BusEntry(0, 3, -3, -4), BusEntry(0, 5, 3, -4)},
                   {1, 1, 1, 1, 3, 3, 3, 3, 5, 5, 5, 5}));
    const glm::vec4 paint = BoardContext::Of(world).carManager.GetCarColor(Bus(0).colorIndex);
    const glm::vec2 expected = HueSaturation(glm::vec3(paint));
    ASSERT_GT(expected.y, 0.4f) << "the test needs a colour with a hue";

    const std::filesystem::path shot = dataDir.Path() / "board.png";
    DesktopOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.frames = 5;
    options.screenshotPath = shot.string();
    ASSERT_EQ(RunDesktop(world, options), 0);
    const Picture picture(shot);
    ASSERT_NE(picture.surface, nullptr) << IMG_GetError();
    ASSERT_EQ(picture.surface->w, kWidth);

    // Over the bus's footprint on screen a good share is its paint: a glass roof may show seats in the
    // middle, but the body round them is painted. The empty lot beside it has none of it.
    const Engine::Camera* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto paintShare = [&](glm::vec3 centre) {
        const glm::vec3 low = camera->WorldToScreenPoint(centre - glm::vec3(0.45f, 0, 0.9f));
        const glm::vec3 high = camera->WorldToScreenPoint(centre + glm::vec3(0.45f, 0, 0.9f));
        int painted = 0, samples = 0;
        for (int y = static_cast<int>(low.y); y <= static_cast<int>(high.y); ++y)
            for (int x = static_cast<int>(low.x); x <= static_cast<int>(high.x); ++x, ++samples) {
                EXPECT_TRUE(x >= 0 && x < kWidth && y >= 0 && y < kHeight) << "off screen at " << x << "," << y;
                const glm::vec2 seen = HueSaturation(picture.At(std::clamp(x, 0, kWidth - 1), std::clamp(kHeight - 1 - y, 0, kHeight - 1)));
                if (seen.y > 0.25f && HueDistance(seen.x, expected.x) < 25.0f) ++painted;
            }
        return samples ? static_cast<float>(painted) / static_cast<float>(samples) : 0.0f;
    };
    const glm::vec3 bus = Bus(0).node()->Position() + glm::vec3(0, 0.4f, 0);
    EXPECT_GT(paintShare(bus), 0.15f) << "the bus's paint, hue " << expected.x;
    EXPECT_LT(paintShare(bus + glm::vec3(0, 0, 2.5f)), 0.02f) << "the lot above it";

    // A picture: many colours, none covering nearly all of it.
    std::map<int, int> counts;
    int most = 0;
    for (int y = 0; y < kHeight; y += 4)
        for (int x = 0; x < kWidth; x += 4) {
            const glm::ivec3 q = glm::ivec3(picture.At(x, y) * 15.0f + 0.5f);
            const int key = q.r * 256 + q.g * 16 + q.b;
            most = std::max(most, ++counts[key]);
        }
    EXPECT_GE(counts.size(), 12u);
    EXPECT_LT(most, (kWidth / 4) * (kHeight / 4) * 4 / 5) << "one colour fills nearly all the frame";
}

}  // namespace
