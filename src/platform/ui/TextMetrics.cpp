/*
 * Finds the text measurer of a world and supplies a font-free default that works from the number
 * of code points.
 */
#include "platform/ui/TextMetrics.h"

#include "platform/core/World.h"

namespace Engine {
namespace {

std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so "é", stored as C3 A9,
    // counts once.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

TextExtent HeadlessTextMetrics::Measure(FontFace, float size, std::string_view text) const {
    // Three code points at size 40 measure 66 wide and 48 high.
    return {kAdvance * size * static_cast<float>(CodePoints(text)), kLineHeight * size};
}

const TextMetrics& TextMetrics::Of(const World& world) {
    static const HeadlessTextMetrics headless;
    const TextServices* services = world.services.Find<TextServices>();
    if (services && services->metrics) return *services->metrics;
    return headless;
}

void TextMetrics::Install(World& world, std::unique_ptr<TextMetrics> metrics) {
    // The metrics installed before are destroyed here, so references from Of must not be kept
    // across this call.
    TextServices::Of(world).metrics = std::move(metrics);
}

TextServices& TextServices::Of(World& world) {
    if (TextServices* services = world.services.Find<TextServices>()) return *services;
    return world.services.Emplace<TextServices>();
}

}  // namespace Engine
