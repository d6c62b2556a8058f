// A hidden window with an OpenGL 3.3 core context on SDL's offscreen driver (EGL, no display), and
// read-back of what was drawn.
#pragma once

#include <array>
#include <vector>

#include <SDL2/SDL.h>

#include "desktop/Gl.h"

// Declare it before anything that owns GL objects: destruction runs in reverse, so they go while
// the context still exists.
class GlTestContext {
public:
    // Any failure leaves `context` null, so check `Ready()` before making GL calls. The driver
    // hint has to precede `SDL_Init`, and the attributes have to precede the window, which is
    // created with them.
    GlTestContext(int width, int height) : width(width), height(height) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        for (auto a : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) SDL_GL_SetAttribute(a, 8);
        window = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window) context = SDL_GL_CreateContext(window);
    }
    ~GlTestContext() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    // A copy would delete the same context and window twice.
    GlTestContext(const GlTestContext&) = delete;
    GlTestContext& operator=(const GlTestContext&) = delete;

    bool Ready() const { return context != nullptr; }
    void Clear() {
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The pixel at (x, y) from the bottom left, as RGBA bytes.
    std::array<int, 4> Pixel(int x, int y) const {
        unsigned char p[4] = {};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return {p[0], p[1], p[2], p[3]};
    }
    // Rows run from the bottom up: pixel (x, y) starts at byte 4 * (y * width + x).
    std::vector<unsigned char> Pixels() const {
        std::vector<unsigned char> all(static_cast<size_t>(width) * height * 4);
        // The buffer has no room for row padding, which a larger alignment set elsewhere could
        // add.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, all.data());
        return all;
    }

    const int width, height;

private:
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};
