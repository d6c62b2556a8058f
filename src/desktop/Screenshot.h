// The current GL framebuffer as a PNG file.
#pragma once

#include <string>

namespace Desktop {

// Reads the `width` × `height` pixels drawn so far and writes them to `path`; logs the outcome.
bool SaveScreenshot(int width, int height, const std::string& path);

}  // namespace Desktop
