// How wide a run of text is and how tall its lines are, in canvas units. One per world: the window
// back end installs one that measures its fonts; without it the headless default measures 0.55 × size
// per code point and 1.2 × size per line, so headless and window layouts differ only inside texts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/TextStyle.h"

namespace Engine {

class World;

struct TextExtent {
    float width = 0;
    float lineHeight = 0;
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // One line of UTF-8 text (no line breaks) in `face` at `size` canvas units.
    virtual TextExtent Measure(FontFace face, float size, std::string_view text) const = 0;

    // The world's metrics: the installed ones, else the headless default.
    static const TextMetrics& Of(const World& world);
    static void Install(World& world, std::unique_ptr<TextMetrics> metrics);
};

class HeadlessTextMetrics final : public TextMetrics {
public:
    static constexpr float kAdvance = 0.55f;     // × size per code point
    static constexpr float kLineHeight = 1.2f;   // × size per line
    TextExtent Measure(FontFace face, float size, std::string_view text) const override;
};

// What texts of a world use besides their own fields: the metrics and the lookup of a term.
struct TextServices {
    std::unique_ptr<TextMetrics> metrics;
    // The text shown for a term; unset, the term itself shows.
    std::function<std::string(std::string_view term)> localize;

    static TextServices& Of(World& world);
};

}  // namespace Engine
