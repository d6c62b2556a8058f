/*
 * Answers the layout's text measurements from the window's own fonts, treating the text as a
 * single line.
 */
#include "desktop/FontMetrics.h"

namespace Desktop {

Face FaceOf(Engine::FontFace face) {
    switch (face) {
        case Engine::FontFace::Display: return Face::Display;
        case Engine::FontFace::Body: return Face::Body;
        case Engine::FontFace::Icon: return Face::Icon;
        case Engine::FontFace::Emoji: return Face::Emoji;
    }
    return Face::Body;
}

Engine::TextExtent FontMetrics::Measure(Engine::FontFace face, float size, std::string_view text) const {
    const float k = size / static_cast<float>(kMeasurePixels);
    const Face f = FaceOf(face);
    return {static_cast<float>(fonts.LineWidth(f, kMeasurePixels, text)) * k,
            static_cast<float>(fonts.LineHeight(f, kMeasurePixels)) * k};
}

}  // namespace Desktop
