// Texts: wrapping at the rect's width and shrinking to fit through the world's metrics, the term shown
// through the localisation hook, and a layout that follows every change.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMetrics.h"

namespace {

using namespace Engine;

class Texts : public UiFixture {
protected:
    Text* Label(const std::string& value, glm::vec2 size) {
        Text* text = Rect("Label", nullptr, size)->node()->AddComponent<Text>();
        text->text = value;
        return text;
    }
    static std::vector<std::string> Lines(const Text& text) {
        std::vector<std::string> out;
        for (const TextLine& line : text.Layout().lines) out.push_back(text.text.substr(line.begin, line.length));
        return out;
    }
};

TEST_F(Texts, HeadlessMetricsCountCodePointsNotBytes) {
    const TextExtent e = TextMetrics::Of(world).Measure(FontFace::Body, 40, "Zoë 5");
    EXPECT_FLOAT_EQ(e.width, 5 * 0.55f * 40);
    EXPECT_FLOAT_EQ(e.lineHeight, 1.2f * 40);
}

TEST_F(Texts, WrapBreaksAtSpacesAndLineBreaksWithinTheRectsWidth) {
    // At size 40 each code point is 22 units wide: 9 fit in 200.
    Text* text = Label("hello world foo\nbar", {200, 400});
    EXPECT_EQ(Lines(*text), (std::vector<std::string>{"hello world foo", "bar"})) << "no wrap: only line breaks";
    text->wrap = true;
    EXPECT_EQ(Lines(*text), (std::vector<std::string>{"hello", "world foo", "bar"}));
    EXPECT_FLOAT_EQ(text->Layout().size.y, 3 * 48.0f);
    text->text = "unbreakablewordhere x";
    EXPECT_EQ(Lines(*text), (std::vector<std::string>{"unbreakablewordhere", "x"})) << "a long word keeps its line";
    text->node()->GetComponent<RectTransform>()->sizeDelta = {1000, 400};
    EXPECT_EQ(Lines(*text), (std::vector<std::string>{"unbreakablewordhere x"})) << "a wider rect";
}

TEST_F(Texts, ShrinkToFitFindsTheLargestWholeSizeThatFitsDownToTheMinimum) {
    Text* text = Label("abcdefghij", {200, 100});  // 10 code points: 220 wide at 40
    EXPECT_FLOAT_EQ(text->Layout().fontSize, 40);
    text->shrinkToFit = true;
    EXPECT_FLOAT_EQ(text->Layout().fontSize, 36) << "10 × 0.55 × 36 = 198 fits, 37 does not";
    text->minFontSize = 38;
    EXPECT_FLOAT_EQ(text->Layout().fontSize, 38) << "never below the minimum";
    text->minFontSize = 10;
    text->wrap = true;
    text->text = "abcde abcde abcde abcde";  // four words of 5: wraps, then must also fit 100 high
    const TextLayout layout = text->Layout();
    EXPECT_LE(layout.size.y, 100.0f);
    EXPECT_LE(layout.size.x, 200.0f);
    // Two words a line fit up to 33 (11 × 0.55 × 33 = 199.65); larger, a word a line is too tall.
    EXPECT_FLOAT_EQ(layout.fontSize, 33);
    EXPECT_EQ(layout.lines.size(), 2u);
}

TEST_F(Texts, LinesArePlacedInTheRectByTheAlignment) {
    Text* text = Label("ab\nabcd", {200, 200});  // lines 44 and 88 wide, 48 high; the block 96 high
    const UiRect rect = text->node()->GetComponent<RectTransform>()->Rect();  // -100 … 100 both ways
    struct Row {
        TextAnchor alignment;
        glm::vec2 first, second;
    };
    const Row rows[] = {
        {TextAnchor::UpperLeft, {-100, 52}, {-100, 4}},
        {TextAnchor::MiddleCenter, {-22, 0}, {-44, -48}},
        {TextAnchor::LowerRight, {56, -52}, {12, -100}},
    };
    const TextLayout layout = text->Layout();
    for (const Row& row : rows) {
        EXPECT_EQ(LineOrigin(layout, 0, rect, row.alignment), row.first) << static_cast<int>(row.alignment);
        EXPECT_EQ(LineOrigin(layout, 1, rect, row.alignment), row.second) << static_cast<int>(row.alignment);
    }
}

// Metrics of a face twice as wide, as a window back end might install.
class WideMetrics final : public TextMetrics {
public:
    TextExtent Measure(FontFace, float size, std::string_view text) const override {
        return {1.1f * size * static_cast<float>(text.size()), size};
    }
};

TEST_F(Texts, InstalledMetricsReplaceTheHeadlessOnes) {
    Text* text = Label("abcd", {1000, 100});
    EXPECT_FLOAT_EQ(text->Layout().size.x, 4 * 22.0f);
    TextMetrics::Install(world, std::make_unique<WideMetrics>());
    EXPECT_FLOAT_EQ(text->Layout().size.x, 4 * 44.0f);
}

TEST_F(Texts, ATermShowsTheLanguagesTextOrAnInstalledLookupsOnEachEnable) {
    Text* text = Label("", {400, 100});
    text->term = "Game/txt_level";
    text->node()->SetActive(false);
    text->node()->SetActive(true);
    EXPECT_EQ(text->text, "Level {0}") << "the English table's text";
    TextServices::Of(world).localize = [](std::string_view term) { return "Level (" + std::string(term) + ")"; };
    text->node()->SetActive(false);
    text->node()->SetActive(true);
    EXPECT_EQ(text->text, "Level (Game/txt_level)");
    text->SetText("Level 7");
    EXPECT_EQ(text->text, "Level 7");
}

}  // namespace
