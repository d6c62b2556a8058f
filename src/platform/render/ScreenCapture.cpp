/*
 * Queues the PNG path on the current world, or logs a warning and drops it when that world has no
 * renderer.
 */
#include "platform/render/ScreenCapture.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace Engine::ScreenCapture {

void CaptureScreenshot(const std::filesystem::path& pngFile) {
    World& world = World::Current();
    if (!world.renderer) {
        Log::Warning("No window draws this run: screenshot {} skipped", pngFile.string());
        return;
    }
    world.screenshotRequests.push_back(pngFile);
}

}  // namespace Engine::ScreenCapture
