// Draws the interface after the scene: every graphic of the frame's draw list in order, panels and
// sprites through the signed-distance batch, texts from the text cache, masks as scissor rectangles.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/UiBatch.h"
#include "desktop/UiResources.h"
#include "desktop/UiTextCache.h"
#include "platform/ui/UiDrawList.h"

namespace Engine {
class Image;
class Text;
class World;
}  // namespace Engine

namespace Desktop {

class UiDrawer {
public:
    explicit UiDrawer(UiResources& resources);
    void Draw(Engine::World& world, int width, int height);

    const UiTextCache& Texts() const { return texts; }
    int DrawCalls() const { return batch.DrawCalls(); }

private:
    void DrawImage(const Engine::UiDrawItem& item, const Engine::Image& image);
    void DrawSprite(const QuadFrame& frame, const Engine::UiDrawItem& item, const Engine::Image& image);
    void DrawText(const Engine::UiDrawItem& item, const Engine::Text& text);

    UiResources& resources;
    UiBatch batch;
    UiTextCache texts;
    Engine::UiDrawList list;
    std::vector<std::string_view> lines;  // scratch, kept between frames
    std::set<std::string, std::less<>> missingSprites;  // logged once each
};

}  // namespace Desktop
