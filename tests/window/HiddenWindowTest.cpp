// A free-running window that is hidden sleeps on its events: no frame is stepped or drawn until it
// shows again, and then the run goes on.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "desktop/DesktopRun.h"
#include "support/BoardHarness.h"

namespace {

void Quit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

class HiddenWindow : public BoardHarness {};

TEST_F(HiddenWindow, StepsNoFrameUntilItShowsAgain) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    Boot(MakeLevel({BusEntry(0, 1, 0, -1)}, {1, 1, 1, 1}));
    DesktopOptions options;  // no frame count: only a window that runs until closed sleeps while hidden
    options.width = 180;
    options.height = 320;
    int frames = 0, framesWhileHidden = 0, sleeps = 0;
    bool hidden = false;
    options.beforeFrame = [&] {
        ++frames;
        if (hidden) {
            ++framesWhileHidden;
            Quit();  // a run that does not sleep would otherwise step on, hidden, for ever
        }
        if (frames == 3) {
            SDL_HideWindow(SDL_GL_GetCurrentWindow());
            hidden = true;
        }
        if (frames == 6) Quit();
    };
    options.whileHidden = [&] {
        ++sleeps;
        SDL_ShowWindow(SDL_GL_GetCurrentWindow());
        hidden = false;
    };
    ASSERT_EQ(RunDesktop(world, options), 0);
    EXPECT_EQ(framesWhileHidden, 0);
    EXPECT_EQ(sleeps, 1);
    EXPECT_EQ(frames, 6) << "shown again, the run goes on";
}

}  // namespace
