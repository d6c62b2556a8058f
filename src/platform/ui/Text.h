// A text on its node's rect: font face and size (canvas units), colour, alignment, an outline or a
// shadow, wrapping at the rect's width and shrinking to fit the rect down to minFontSize. With a term
// set, the text is the term's localised text each time the component is enabled.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/UiRect.h"

namespace Engine {

// One laid-out line: a byte range of the text and its width in canvas units.
struct TextLine {
    std::size_t begin = 0;
    std::size_t length = 0;
    float width = 0;
};

// The text as it fits its rect: the lines and the font size they were measured at.
struct TextLayout {
    std::span<const TextLine> lines;
    float fontSize = 0;
    float lineHeight = 0;
    glm::vec2 size{0.0f};  // the block of lines, canvas units
};

// The lower left corner of line `index` of `layout` in the local rect `rect`, placed by `alignment`: the
// block of lines sits at the rect's top, middle or bottom, each line at its left, centre or right.
glm::vec2 LineOrigin(const TextLayout& layout, std::size_t index, const UiRect& rect, TextAnchor alignment);

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;  // UTF-8
    FontFace font = FontFace::Body;
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 0;  // 0: no outline
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 shadowOffset{0.0f};  // (0, 0): no shadow
    bool wrap = false;
    bool shrinkToFit = false;
    float minFontSize = 10;
    std::string term;  // a localisation key; empty: `text` is shown as it is

    void SetText(std::string value) { text = std::move(value); }
    // The lines and final font size for the current text, rect and metrics; recomputed only when one
    // of them changed.
    TextLayout Layout() const;

protected:
    void OnEnable() override;

private:
    struct Inputs {
        std::string text;
        FontFace font;
        float fontSize, minFontSize;
        bool wrap, shrinkToFit;
        glm::vec2 rectSize;
        const void* metrics;
    };
    mutable Inputs cachedInputs{};
    mutable bool cacheValid = false;
    mutable std::vector<TextLine> lines;
    mutable float layoutFontSize = 0;
    mutable float layoutLineHeight = 0;
    mutable glm::vec2 layoutSize{0.0f};
};

}  // namespace Engine
