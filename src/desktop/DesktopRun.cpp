#include "desktop/DesktopRun.h"

#include <chrono>
#include <thread>

#include <fmt/format.h>

#include <SDL2/SDL.h>

#include "desktop/AudioDevice.h"
#include "desktop/FontMetrics.h"
#include "desktop/FramePacer.h"
#include "desktop/FrameTimes.h"
#include "desktop/GlRenderer.h"
#include "desktop/Screenshot.h"
#include "desktop/UiPreparation.h"
#include "platform/clock/ThreadCpuTime.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextMetrics.h"

namespace {

constexpr float kFixedDelta = 1.0f / 60.0f;
constexpr Uint32 kHiddenWaitMs = 500;  // a hidden window looks at the clock this seldom
// Mesa's software rasteriser costs the same for 2x as for 4x, on its worker threads, not the submitting one.
constexpr int kSamples = 4;

// Set while the program starts, before main: the first frame's log line counts from here.
// Half a second: the driver compiles its shaders as the first frames draw.
constexpr std::size_t kWarmUpFrames = 30;
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

using Milliseconds = std::chrono::duration<long long, std::milli>;
Milliseconds Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now() - start);
}

// Screen pixels per canvas unit of the interface on a drawable of this size.
float UiScale(int width, int height) {
    return Engine::Canvas::ScaleFactorFor({static_cast<float>(width), static_cast<float>(height)}, {1080.0f, 1920.0f}, 0.5f);
}

double Seconds(Uint64 counter) { return static_cast<double>(counter) / static_cast<double>(SDL_GetPerformanceFrequency()); }

struct SdlSession {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ~SdlSession() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

// `vsync`: the swap waits for the display; runs stepping a fixed time go as fast as they can instead.
bool Open(SdlSession& s, const DesktopOptions& options, bool vsync) {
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
    // 4× multisampling, resolved by the swap (and by a screenshot's read-back); without it, plain.
    for (const int samples : {kSamples, 0}) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        s.window = SDL_CreateWindow("Busyard", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (s.window) s.context = SDL_GL_CreateContext(s.window);
        if (s.context || samples == 0) break;
        Engine::Log::Info("No multisampling ({}): the scene is drawn without", SDL_GetError());
        if (s.window) SDL_DestroyWindow(s.window);
        s.window = nullptr;
    }
    if (!s.window) {
        Engine::Log::Error("No window: {}", SDL_GetError());
        return false;
    }
    if (!s.context) {
        Engine::Log::Error("No OpenGL 3.3 context: {}", SDL_GetError());
        return false;
    }
    if (int samples = 0; SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples) == 0 && samples > 0 && samples < kSamples)
        Engine::Log::Info("Multisampling {}x only: the driver offers no {}x", samples, kSamples);
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    Engine::Log::Info("Window {}x{} on the {} video driver", options.width, options.height, SDL_GetCurrentVideoDriver());
    return true;
}

// Feeds window events to the world, sized to the window's drawable.
class EventFeed {
public:
    EventFeed(Engine::World& world, SDL_Window* window, Desktop::GlRenderer& renderer, const DesktopOptions& options)
        : world(world), window(window), renderer(renderer), options(options) {}

    // Takes every waiting event. Returns false when the window is closed.
    bool Pump() {
        Resize();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (!Take(e)) return false;
        return true;
    }
    bool Hidden() const { return (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0; }
    // While the window is minimised or hidden, sleeps on its events: no step, no drawing. Returns false
    // when it is closed.
    bool WaitWhileHidden() {
        while (Hidden()) {
            if (options.whileHidden) options.whileHidden();
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, kHiddenWaitMs) && !Take(e)) return false;
        }
        return true;
    }

private:
    void Resize() {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GL_GetDrawableSize(window, &pw, &ph);
        world.screen = {pw, ph};
        renderer.SetViewport(pw, ph);
        sx = w ? static_cast<float>(pw) / w : 1.0f;
        sy = h ? static_cast<float>(ph) / h : 1.0f;
    }
    glm::vec2 ToScreen(int x, int y) const { return {x * sx, ph - y * sy}; }  // bottom-left origin

    bool Take(const SDL_Event& e) {
        using Phase = Engine::PointerEvent::Phase;
        switch (e.type) {
            case SDL_QUIT: return false;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) world.input.Inject({Phase::Down, ToScreen(e.button.x, e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) world.input.Inject({Phase::Up, ToScreen(e.button.x, e.button.y)});
                break;
            case SDL_MOUSEMOTION: world.input.Inject({Phase::Move, ToScreen(e.motion.x, e.motion.y)}); break;
            case SDL_WINDOWEVENT:
                if (options.onPause && e.window.event == SDL_WINDOWEVENT_MINIMIZED) options.onPause(true);
                if (options.onPause && e.window.event == SDL_WINDOWEVENT_RESTORED) options.onPause(false);
                break;
            default: break;
        }
        return true;
    }

    Engine::World& world;
    SDL_Window* window;
    Desktop::GlRenderer& renderer;
    const DesktopOptions& options;
    int pw = 0, ph = 0;
    float sx = 1, sy = 1;
};

}  // namespace

int RunDesktop(Engine::World& world, const DesktopOptions& options) {
    // Runs that end by themselves (a frame count, a tool's walk) step a fixed time, so they repeat.
    const bool fixedStep = options.frames > 0 || options.finished;
    const auto opening = std::chrono::steady_clock::now();
    SdlSession session;
    Desktop::UiResources ui;  // after the session: its textures go while the context is there
    // The window's drawable is expected to be its size in pixels; where a display scales it, the
    // sprites are rendered again for the scale it has.
    Desktop::UiPreparation preparing(ui, world.settings, UiScale(options.width, options.height));
    if (!Open(session, options, !fixedStep)) return 1;
    const Milliseconds window = Since(opening);
    int pw = 0, ph = 0;
    SDL_GL_GetDrawableSize(session.window, &pw, &ph);
    if (std::string error; !preparing.Finish(UiScale(pw, ph), error)) {
        Engine::Log::Error("The interface cannot be drawn: {}", error);
        return 1;
    }
    Engine::Log::Info("Start: {} ms before the window, window in {} ms, fonts and sprites in {} ms beside it",
                      std::chrono::duration_cast<Milliseconds>(opening - kProgramStart).count(), window.count(),
                      std::chrono::duration_cast<Milliseconds>(preparing.WorkTime()).count());
    Engine::TextMetrics::Install(world, std::make_unique<Desktop::FontMetrics>(ui.fonts));
    int exitCode = 0;
    {
        const Desktop::AudioDevice sound(world.audio);
        Desktop::GlRenderer renderer(ui);
        world.renderer = &renderer;
        Desktop::FrameTimes times(1 << 16, kWarmUpFrames);
        EventFeed events(world, session.window, renderer, options);
        Desktop::FramePacer pacer(kFixedDelta);
        Uint64 last = SDL_GetPerformanceCounter();
        for (int frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
            if (!fixedStep && events.Hidden()) {
                if (!events.WaitWhileHidden()) break;
                last = SDL_GetPerformanceCounter();  // the paused time is no game time
                pacer.Restart(Seconds(last));
            }
            const Uint64 start = SDL_GetPerformanceCounter();
            if (!events.Pump()) break;
            const Uint64 now = SDL_GetPerformanceCounter();
            const auto real = static_cast<float>(Seconds(now - last));
            last = now;
            const bool lastFrame = options.frames > 0 && frame + 1 == options.frames;
            if (lastFrame && !options.screenshotPath.empty()) world.screenshotRequests.emplace_back(options.screenshotPath);
            if (options.beforeFrame) options.beforeFrame();
            const Uint64 stepStart = SDL_GetPerformanceCounter();
            const double stepCpuStart = Engine::ThreadCpuSeconds();
            world.Step(fixedStep ? kFixedDelta : real);
            const double stepCpu = Engine::ThreadCpuSeconds() - stepCpuStart;
            const Uint64 stepEnd = SDL_GetPerformanceCounter();
            for (const auto& file : world.screenshotRequests)
                if (!Desktop::SaveScreenshot(world.screen.width, world.screen.height, file.string())) exitCode = 1;
            world.screenshotRequests.clear();
            SDL_GL_SwapWindow(session.window);
            if (frame == 0) Engine::Log::Info("First frame after {} ms", Since(kProgramStart).count());
            if (options.frameTimes)
                times.Add({Seconds(SDL_GetPerformanceCounter() - start), Seconds(stepEnd - stepStart), stepCpu,
                           world.profile.seconds[Engine::FrameProfile::Render], renderer.DrawCalls(), renderer.Triangles(),
                           renderer.ShadowTriangles()});
            if (options.finished && options.finished()) break;
            if (fixedStep) continue;
            const bool probing = pacer.Probing();
            const double wait = pacer.Wait(Seconds(SDL_GetPerformanceCounter()));
            if (probing && !pacer.Probing() && pacer.Pacing()) Engine::Log::Info("The swap does not wait for the display: frames are paced to 60 a second");
            if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
        world.renderer = nullptr;
        if (options.frameTimes) fmt::print("{}\n", times.Summary());
    }
    Engine::TextMetrics::Install(world, nullptr);  // the fonts go with this run
    return exitCode;
}
