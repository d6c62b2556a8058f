// Screenshots on request: game code asks for the next rendered frame to be written as a PNG; the
// window back end writes it after rendering. Without a window the request is dropped with a warning.
#pragma once

#include <filesystem>

namespace Engine::ScreenCapture {

void CaptureScreenshot(const std::filesystem::path& pngFile);

}  // namespace Engine::ScreenCapture
