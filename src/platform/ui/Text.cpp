/*
 * Lays out a component's text on demand and places the resulting lines in its rect. Enabling may
 * first replace the text by that of its term. Layout then compares the current text, style, box
 * and metrics with those of the last run and breaks the text again only when one differs.
 * LineOrigin turns such a layout into a position for each line.
 */
#include "platform/ui/Text.h"

#include "platform/core/World.h"
#include "platform/text/Localization.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"

namespace Engine {

glm::vec2 LineOrigin(const TextLayout& layout, std::size_t index, const UiRect& rect, TextAnchor alignment) {
    // For a rect at y 0 of height 100 and two lines of 24, the middle anchor gives 100 - 52 * 0.5
    // = 74. The lines then start at 50 and 26, which leaves 26 units free above and below.
    const float blockTop = rect.y + rect.height - (rect.height - layout.size.y) * (1.0f - VerticalFraction(alignment));
    // An index past the last line counts as a line of no width.
    const float width = index < layout.lines.size() ? layout.lines[index].width : 0.0f;
    return {rect.x + (rect.width - width) * HorizontalFraction(alignment),
            blockTop - static_cast<float>(index + 1) * layout.lineHeight};
}

void Text::OnEnable() {
    // Without a term the text stays untouched; with one, each enabling overwrites what SetText
    // stored before.
    if (term.empty()) return;
    const TextServices* services = World::Current().services.Find<TextServices>();
    text = services && services->localize ? services->localize(term) : Localize(term);
}

TextLayout Text::Layout() const {
    const RectTransform* rect = Rect();
    const glm::vec2 box = rect ? rect->Size() : glm::vec2(0.0f);
    const TextMetrics& metrics = TextMetrics::Of(World::Current());
    const bool same = cacheValid && cachedInputs.text == text && cachedInputs.font == font &&
                      cachedInputs.fontSize == fontSize && cachedInputs.minFontSize == minFontSize &&
                      cachedInputs.wrap == wrap && cachedInputs.shrinkToFit == shrinkToFit &&
                      cachedInputs.rectSize == box && cachedInputs.metrics == &metrics;
    if (!same) {
        const auto result = TextLayoutRules::LayOut(
            metrics, {text, font, fontSize, minFontSize, wrap, shrinkToFit, box}, lines);
        layoutFontSize = result.fontSize;
        layoutLineHeight = result.lineHeight;
        layoutSize = result.size;
        cachedInputs.text = text;
        cachedInputs.font = font;
        cachedInputs.fontSize = fontSize;
        cachedInputs.minFontSize = minFontSize;
        cachedInputs.wrap = wrap;
        cachedInputs.shrinkToFit = shrinkToFit;
        cachedInputs.rectSize = box;
        cachedInputs.metrics = &metrics;
        cacheValid = true;
    }
    // The span views this component's own vector, so the next recomputation overwrites what an
    // earlier result points to.
    return {lines, layoutFontSize, layoutLineHeight, layoutSize};
}

}  // namespace Engine
