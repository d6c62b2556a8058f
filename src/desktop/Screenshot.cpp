/*
 * Reads the bound framebuffer back into memory, turns the rows over and has SDL_image write the
 * PNG. It must run while the finished picture is still in that framebuffer.
 */
#include "desktop/Screenshot.h"

#include <algorithm>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "desktop/Gl.h"
#include "platform/core/Log.h"

namespace Desktop {

bool SaveScreenshot(int width, int height, const std::string& path) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run bottom-up; PNG rows top-down.
    std::vector<unsigned char> flipped(pixels.size());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(&pixels[static_cast<size_t>(height - 1 - y) * row], row, &flipped[static_cast<size_t>(y) * row]);
    // The surface borrows flipped's memory instead of copying it, so flipped must outlive it.
    // ABGR8888 names the bits from the top, which on a little-endian machine is the byte order R,
    // G, B, A that GL delivered.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(flipped.data(), width, height, 32, static_cast<int>(row), SDL_PIXELFORMAT_ABGR8888);
    const bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (surface) SDL_FreeSurface(surface);
    if (ok)
        Engine::Log::Info("Screenshot {}x{} written to {}", width, height, path);
    else
        Engine::Log::Error("Screenshot to {} failed: {}", path, SDL_GetError());
    return ok;
}

}  // namespace Desktop
