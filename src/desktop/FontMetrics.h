// Text measures from the window's fonts, so wrapping and shrink-to-fit agree with what is drawn.
#pragma once

#include "desktop/FontLibrary.h"
#include "platform/ui/TextMetrics.h"

namespace Desktop {

Face FaceOf(Engine::FontFace face);

class FontMetrics final : public Engine::TextMetrics {
public:
    explicit FontMetrics(FontLibrary& fonts) : fonts(fonts) {}
    // Measured at a fixed pixel size and scaled: hinting makes widths only nearly linear in the size,
    // well inside the room a layout leaves.
    Engine::TextExtent Measure(Engine::FontFace face, float size, std::string_view text) const override;

    static constexpr int kMeasurePixels = 64;

private:
    FontLibrary& fonts;
};

}  // namespace Desktop
