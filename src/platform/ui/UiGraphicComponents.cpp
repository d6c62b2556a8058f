// Template factories of the drawn components: Image and Text.
#include <array>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuiltinFactories.h"

namespace Engine {
namespace {

// The size in the array type must change with the list: more entries than 4 do not compile, fewer
// leave a value-initialised entry at the end. A template can choose only a face that has a name
// here.
constexpr std::array<UiName<FontFace>, 4> FontNames{{
    {"Display", FontFace::Display}, {"Body", FontFace::Body}, {"Icon", FontFace::Icon}, {"Emoji", FontFace::Emoji}}};

// Takes the base class, so Image and Text accept the same two keys under the same spelling. A key
// added here reaches both.
void ReadGraphic(Graphic& graphic, UiFields& f) {
    f.Color("color", graphic.color);
    f.Bool("raycastTarget", graphic.raycastTarget);
}

// The empty result only means that the factory itself has no objection. UiTemplate::Instantiate
// asks the UiFields for its Problem() straight afterwards, so a factory need not check after each
// read.
std::string AddImage(Node& node, UiFields& f) {
    Image& image = *node.AddComponent<Image>();
    ReadGraphic(image, f);
    f.Color("colorBottom", image.colorBottom);
    f.Bool("gradient", image.gradient);
    f.Float("cornerRadius", image.cornerRadius, 0);
    f.Float("borderWidth", image.borderWidth, 0);
    f.Color("borderColor", image.borderColor);
    f.Color("shadowColor", image.shadowColor);
    f.Vec2("shadowOffset", image.shadowOffset);
    f.Float("shadowSoftness", image.shadowSoftness, 0);
    f.String("sprite", image.sprite);
    f.Vec4("slice", image.slice);
    f.Bool("preserveAspect", image.preserveAspect);
    f.Float("fillAmount", image.fillAmount, 0, 1);
    return {};
}

std::string AddText(Node& node, UiFields& f) {
    Text& text = *node.AddComponent<Text>();
    ReadGraphic(text, f);
    f.String("text", text.text);
    f.String("term", text.term);
    f.Enum("font", text.font, FontNames);
    f.Float("fontSize", text.fontSize, 1, 1000);
    // The layout groups read "childAlignment" with this same name table, so a renamed anchor
    // changes templates of both kinds.
    f.Enum("alignment", text.alignment, UiTextAnchorNames);
    f.Color("outlineColor", text.outlineColor);
    f.Float("outlineWidth", text.outlineWidth, 0);
    f.Color("shadowColor", text.shadowColor);
    f.Vec2("shadowOffset", text.shadowOffset);
    f.Bool("wrap", text.wrap);
    f.Bool("shrinkToFit", text.shrinkToFit);
    f.Float("minFontSize", text.minFontSize, 1, 1000);
    return {};
}

}  // namespace

// The names are what templates write as "type". Renaming one makes Instantiate answer "unknown
// component" for each template that still uses the old name.
void RegisterGraphicComponents(UiComponentRegistry& registry) {
    registry.Register("Image", AddImage);
    registry.Register("Text", AddText);
}

}  // namespace Engine
