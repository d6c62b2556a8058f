/*
 * Breaks a text into lines at one font size and, if asked, searches for a smaller size at which
 * the block fits the box. LayOut runs Break once for each size it tries; Break splits at newlines
 * and hands each paragraph to BreakParagraph. All of them write to the same line vector, so it
 * holds the lines of the latest attempt only.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine::TextLayoutRules {
namespace {

float Width(const TextMetrics& m, FontFace face, float size, std::string_view text, std::size_t begin, std::size_t end) {
    return m.Measure(face, size, text.substr(begin, end - begin)).width;
}

void AddLine(const TextMetrics& m, FontFace face, float size, std::string_view text, std::size_t begin,
             std::size_t end, std::vector<TextLine>& lines) {
    lines.push_back({begin, end - begin, Width(m, face, size, text, begin, end)});
}

// Greedy breaking at spaces: each line takes as many words as fit `maxWidth`; a word wider than a line
// stands on a line of its own. Explicit line breaks always break.
void BreakParagraph(const TextMetrics& m, FontFace face, float size, std::string_view text, std::size_t begin,
                    std::size_t end, bool wrap, float maxWidth, std::vector<TextLine>& lines) {
    if (!wrap) {
        AddLine(m, face, size, text, begin, end, lines);
        return;
    }
    std::size_t lineBegin = begin;
    std::size_t lineEnd = begin;  // end of the last word that fits
    std::size_t i = begin;
    while (i < end) {
        std::size_t wordEnd = text.find(' ', i);
        // The search runs over the whole text, so a space found beyond this paragraph is cut back
        // to its end.
        if (wordEnd == std::string_view::npos || wordEnd > end) wordEnd = end;
        // The first word of a line is taken without measuring, or a word that is too wide would
        // never be placed. At 5.5 units per character and a width of 30, "aa bb cc" keeps "aa bb"
        // (27.5), since adding " cc" makes 44. The next line starts at "cc", and the space between
        // belongs to neither line.
        if (lineEnd > lineBegin && Width(m, face, size, text, lineBegin, wordEnd) > maxWidth) {
            AddLine(m, face, size, text, lineBegin, lineEnd, lines);
            lineBegin = i;
        }
        lineEnd = wordEnd;
        i = wordEnd + 1;
    }
    // An empty paragraph skips the loop and still adds an empty line here, so blank lines keep
    // their height.
    AddLine(m, face, size, text, lineBegin, std::max(lineBegin, lineEnd), lines);
}

Result Break(const TextMetrics& m, const Request& r, float size, std::vector<TextLine>& lines) {
    lines.clear();
    std::size_t begin = 0;
    while (true) {
        std::size_t end = r.text.find('\n', begin);
        const bool last = end == std::string_view::npos;
        if (last) end = r.text.size();
        BreakParagraph(m, r.face, size, r.text, begin, end, r.wrap, r.box.x, lines);
        if (last) break;
        begin = end + 1;
    }
    // Measuring an empty text yields the line height alone.
    Result result{size, m.Measure(r.face, size, {}).lineHeight, {0.0f, 0.0f}};
    for (const TextLine& line : lines) result.size.x = std::max(result.size.x, line.width);
    result.size.y = result.lineHeight * static_cast<float>(lines.size());
    return result;
}

bool Fits(const Result& result, glm::vec2 box) { return result.size.x <= box.x && result.size.y <= box.y; }

}  // namespace

Result LayOut(const TextMetrics& metrics, const Request& request, std::vector<TextLine>& lines) {
    const Result full = Break(metrics, request, request.fontSize, lines);
    // A minimum above the given size is lowered to it, which rules out shrinking.
    const float smallest = std::min(request.minFontSize, request.fontSize);
    if (!request.shrinkToFit || Fits(full, request.box) || request.fontSize <= smallest) return full;
    // Whole sizes between the smallest and the given one: the largest that fits, or the smallest.
    int lo = static_cast<int>(std::ceil(smallest));
    // A whole given size has already been tried, so 40 starts the search at 39, while 40.5 starts
    // it at 40.
    int hi = static_cast<int>(std::floor(request.fontSize)) - (std::floor(request.fontSize) == request.fontSize);
    int best = lo;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        // The halving relies on every size below a fitting one fitting too. From 10 to 39 it tries
        // 24 first, then goes on in 25 to 39 or in 10 to 23.
        if (Fits(Break(metrics, request, static_cast<float>(mid), lines), request.box)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    // The last size tried need not be the best one, so the lines are broken again to match the
    // returned result.
    return Break(metrics, request, static_cast<float>(best), lines);
}

}  // namespace Engine::TextLayoutRules
