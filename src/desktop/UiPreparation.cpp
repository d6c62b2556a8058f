/*
 * Locating runs in the constructor and preparing on the worker; Finish joins before it reads ready
 * and error, so the two threads never touch them at once.
 */
#include "desktop/UiPreparation.h"

#include <system_error>

namespace Desktop {

UiPreparation::UiPreparation(UiResources& ui, const Engine::Settings& settings, float scale) : ui(ui), scale(scale) {
    // No worker starts after a failure; ready stays false and Finish hands out this error.
    if (!ui.Locate(settings, error)) return;
    try {
        worker = std::jthread([this] { Work(); });
    } catch (const std::system_error&) {
        Work();  // no thread to be had: the same work, only not beside the window's
    }
}

void UiPreparation::Work() {
    const auto start = std::chrono::steady_clock::now();
    ready = ui.Prepare(scale, error);
    took = std::chrono::steady_clock::now() - start;
}

bool UiPreparation::Finish(float windowScale, std::string& out) {
    if (worker.joinable()) worker.join();
    if (!ready) {
        out = error;
        return false;
    }
    return ui.Finish(windowScale, out);
}

}  // namespace Desktop
