#include "desktop/DesktopRun.h"

#include <fmt/format.h>

#include <SDL2/SDL.h>

#include "desktop/AudioDevice.h"
#include "desktop/FontMetrics.h"
#include "desktop/FrameTimes.h"
#include "desktop/GlRenderer.h"
#include "desktop/Screenshot.h"
#include "desktop/UiResources.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextMetrics.h"

namespace {

constexpr float kFixedDelta = 1.0f / 60.0f;

struct SdlSession {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ~SdlSession() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

bool Open(SdlSession& s, const DesktopOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        Engine::Log::Error("No window: SDL_Init failed: {}", SDL_GetError());
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    // Ask for 8-bit RGBA explicitly: EGL also offers 10-10-10-2, which reads back wrongly.
    for (auto a : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) SDL_GL_SetAttribute(a, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    s.window = SDL_CreateWindow("Busyard", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!s.window) {
        Engine::Log::Error("No window: {}", SDL_GetError());
        return false;
    }
    s.context = SDL_GL_CreateContext(s.window);
    if (!s.context) {
        Engine::Log::Error("No OpenGL 3.3 context: {}", SDL_GetError());
        return false;
    }
    SDL_GL_SetSwapInterval(1);
    Engine::Log::Info("Window {}x{} on the {} video driver", options.width, options.height, SDL_GetCurrentVideoDriver());
    return true;
}

// Feeds window events to the world. Returns false when the window is closed.
bool PumpEvents(Engine::World& world, SDL_Window* window, Desktop::GlRenderer& renderer, const DesktopOptions& options) {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    world.screen = {pw, ph};
    renderer.SetViewport(pw, ph);
    const float sx = w ? static_cast<float>(pw) / w : 1.0f, sy = h ? static_cast<float>(ph) / h : 1.0f;
    auto toScreen = [&](int x, int y) { return glm::vec2(x * sx, ph - y * sy); };  // bottom-left origin
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        using Phase = Engine::PointerEvent::Phase;
        switch (e.type) {
            case SDL_QUIT: return false;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) world.input.Inject({Phase::Down, toScreen(e.button.x, e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) world.input.Inject({Phase::Up, toScreen(e.button.x, e.button.y)});
                break;
            case SDL_MOUSEMOTION: world.input.Inject({Phase::Move, toScreen(e.motion.x, e.motion.y)}); break;
            case SDL_WINDOWEVENT:
                if (options.onPause && e.window.event == SDL_WINDOWEVENT_MINIMIZED) options.onPause(true);
                if (options.onPause && e.window.event == SDL_WINDOWEVENT_RESTORED) options.onPause(false);
                break;
            default: break;
        }
    }
    return true;
}

}  // namespace

int RunDesktop(Engine::World& world, const DesktopOptions& options) {
    SdlSession session;
    if (!Open(session, options)) return 1;
    int pw = 0, ph = 0;
    SDL_GL_GetDrawableSize(session.window, &pw, &ph);
    Desktop::UiResources ui;
    std::string error;
    const float scale = Engine::Canvas::ScaleFactorFor({static_cast<float>(pw), static_cast<float>(ph)}, {1080.0f, 1920.0f}, 0.5f);
    if (!ui.Load(world.settings, scale, error)) {
        Engine::Log::Error("The interface cannot be drawn: {}", error);
        return 1;
    }
    Engine::TextMetrics::Install(world, std::make_unique<Desktop::FontMetrics>(ui.fonts));
    int exitCode = 0;
    {
        const Desktop::AudioDevice sound(world.audio);
        Desktop::GlRenderer renderer(ui);
        world.renderer = &renderer;
        Desktop::FrameTimes times;
        // Runs that end by themselves (a frame count, a tool's walk) step a fixed time, so they repeat.
        const bool fixedStep = options.frames > 0 || options.finished;
        Uint64 last = SDL_GetPerformanceCounter();
        for (int frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
            const Uint64 start = SDL_GetPerformanceCounter();
            if (!PumpEvents(world, session.window, renderer, options)) break;
            const Uint64 now = SDL_GetPerformanceCounter();
            const float real = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
            last = now;
            const bool lastFrame = options.frames > 0 && frame + 1 == options.frames;
            if (lastFrame && !options.screenshotPath.empty()) world.screenshotRequests.emplace_back(options.screenshotPath);
            if (options.beforeFrame) options.beforeFrame();
            world.Step(fixedStep ? kFixedDelta : real);
            for (const auto& file : world.screenshotRequests)
                if (!Desktop::SaveScreenshot(world.screen.width, world.screen.height, file.string())) exitCode = 1;
            world.screenshotRequests.clear();
            SDL_GL_SwapWindow(session.window);
            if (options.frameTimes) {
                const double seconds = static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
                times.Add(seconds, world.profile.seconds[Engine::FrameProfile::Render]);
            }
            if (options.finished && options.finished()) break;
        }
        world.renderer = nullptr;
        if (options.frameTimes) fmt::print("{}\n", times.Summary());
    }
    Engine::TextMetrics::Install(world, nullptr);  // the fonts go with this run
    return exitCode;
}
