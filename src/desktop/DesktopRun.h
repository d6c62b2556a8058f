// Runs a world in a desktop window (SDL2 + OpenGL 3.3 core): the mouse is the finger.
#pragma once

#include <functional>
#include <string>

namespace Engine {
class World;
}

struct DesktopOptions {
    int width = 540;             // window size in pixels, portrait 9:16
    int height = 960;
    int frames = 0;              // 0: until the window is closed or `finished`; else exit after this many frames
    std::string screenshotPath;  // with frames: write the last frame as PNG, stepping a fixed 1/60 s
    bool frameTimes = false;     // print the mean and 99th percentile of the frame and render times at exit
    std::function<bool()> finished;            // ends the run when it holds after a frame (a tool's walk)
    std::function<void()> beforeFrame;         // runs before each frame (a built-in player's look at the board)
    std::function<void(bool paused)> onPause;  // the window was minimised (true) or restored (false)
    std::function<void()> whileHidden;         // runs each time a free-running window, hidden or minimised, goes to sleep on its events
};

// Returns the process exit code: 0, or 1 when no window or GL context can be made or the interface's
// fonts and sprites cannot be loaded (the error names the setting, file or sprite).
int RunDesktop(Engine::World& world, const DesktopOptions& options);
