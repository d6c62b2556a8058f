// Breaking a text into lines and finding the font size at which it fits a box, through TextMetrics.
// Internal to Text.
#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/Text.h"
#include "platform/ui/TextMetrics.h"

namespace Engine::TextLayoutRules {

struct Request {
    std::string_view text;
    FontFace face = FontFace::Body;
    float fontSize = 0;
    float minFontSize = 0;
    bool wrap = false;
    bool shrinkToFit = false;
    glm::vec2 box{0.0f};  // canvas units
};

// Fills `lines` (reusing its storage) and returns the final font size and the block's size.
struct Result {
    float fontSize = 0;
    float lineHeight = 0;
    glm::vec2 size{0.0f};
};
Result LayOut(const TextMetrics& metrics, const Request& request, std::vector<TextLine>& lines);

}  // namespace Engine::TextLayoutRules
