// The interface's fonts and sprites made ready on a worker thread while the caller opens the window and
// its GL context, which takes longer: neither needs GL. Finish() waits for the worker and uploads on the
// caller's thread.
#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "desktop/UiResources.h"

namespace Desktop {

class UiPreparation {
public:
    // Reads the settings on this thread, then starts the worker; `scale` is the one the window is expected
    // to have. `ui` must outlive this.
    UiPreparation(UiResources& ui, const Engine::Settings& settings, float scale);

    // With a current GL context and world, on the thread that made this. `scale`: the window's own.
    bool Finish(float scale, std::string& error);
    // How long the worker's part took; known after Finish.
    std::chrono::steady_clock::duration WorkTime() const { return took; }

private:
    void Work();

    UiResources& ui;
    float scale;
    bool ready = false;
    std::string error;
    std::chrono::steady_clock::duration took{};
    std::jthread worker;  // last: it joins before the rest goes
};

}  // namespace Desktop
