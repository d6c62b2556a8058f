/*
 * Turns an ease name into its enumerator by a linear search through a fixed table, with an exact,
 * case-sensitive comparison, so "linear" finds nothing.
 */
#include "platform/tween/EaseName.h"

#include <array>
#include <utility>

namespace Engine {

std::optional<Ease> ParseEase(std::string_view name) {
    // An enumerator without a row here cannot be parsed, and the array size has to grow with each
    // row added.
    static constexpr std::array<std::pair<std::string_view, Ease>, 17> kNames{{
        {"Linear", Ease::Linear},       {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine}, {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad}, {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic}, {"InBack", Ease::InBack},       {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack}, {"Flash", Ease::Flash},           {"InFlash", Ease::InFlash},
        {"OutFlash", Ease::OutFlash},   {"InOutFlash", Ease::InOutFlash},
    }};
    for (const auto& [text, ease] : kNames)
        if (text == name) return ease;
    return std::nullopt;
}

}  // namespace Engine
