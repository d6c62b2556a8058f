// Template factories of the widgets: ScrollView, Slider, Toggle and ToggleGroup.
#include <array>

#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuiltinFactories.h"

namespace Engine {
namespace {

// The texts f.Enum is given for movementType. A new MovementType needs a row here and a larger
// array size.
constexpr std::array<UiName<ScrollView::MovementType>, 3> MovementNames{{
    {"Unrestricted", ScrollView::MovementType::Unrestricted},
    {"Elastic", ScrollView::MovementType::Elastic},
    {"Clamped", ScrollView::MovementType::Clamped}}};

// Reads a rect reference into `out`, a field of a component of the tree.
void ReadRect(UiFields& f, const char* key, Handle<RectTransform>& out) {
    // The callback holds `out` by reference, so the handle must outlive every call of it; the
    // callers below pass fields of the component they have just added.
    f.ComponentRef<RectTransform>(key, "a rect", [&out](RectTransform* rect) { out = rect; });
}

std::string AddScrollView(Node& node, UiFields& f) {
    ScrollView& view = *node.AddComponent<ScrollView>();
    ReadRect(f, "content", view.content);
    ReadRect(f, "viewport", view.viewport);
    f.Bool("horizontal", view.horizontal);
    f.Bool("vertical", view.vertical);
    f.Enum("movementType", view.movementType, MovementNames);
    f.Float("elasticity", view.elasticity, 0, 10);
    f.Bool("inertia", view.inertia);
    f.Float("decelerationRate", view.decelerationRate, 0, 1);
    // Tests only that the key is present; what it refers to is handled by ReadRect above. The
    // ScrollView is already on the node when this text is returned.
    if (!f.Object().contains("content")) return "ScrollView.content: required: the path of the content node";
    return {};
}

std::string AddSlider(Node& node, UiFields& f) {
    Slider& slider = *node.AddComponent<Slider>();
    ReadSelectable(slider, f);
    f.Float("minValue", slider.minValue);
    f.Float("maxValue", slider.maxValue);
    f.Bool("wholeNumbers", slider.wholeNumbers);
    ReadRect(f, "fillRect", slider.fillRect);
    ReadRect(f, "handleRect", slider.handleRect);
    // Taken after minValue is read, so the value passed to f.Float starts at the template's
    // minimum, not the component's default one.
    float value = slider.minValue;
    f.Float("value", value);
    // Comes after the range and wholeNumbers, so the setter runs with the template's settings in
    // place.
    slider.SetValueWithoutNotify(value);
    return {};
}

std::string AddToggle(Node& node, UiFields& f) {
    Toggle& toggle = *node.AddComponent<Toggle>();
    ReadSelectable(toggle, f);
    // Capturing `toggle` by reference binds the component itself, not this function's local name,
    // so the callback stays valid after the return for as long as the component exists.
    f.ComponentRef<Graphic>("graphic", "an Image or a Text", [&toggle](Graphic* g) { toggle.graphic = g; });
    bool on = false;
    f.Bool("isOn", on);
    toggle.SetIsOnWithoutNotify(on);
    // Asked for after isOn is applied, so SetGroup gets a toggle that already has its template
    // state.
    f.ComponentRef<ToggleGroup>("group", "a ToggleGroup", [&toggle](ToggleGroup* group) { toggle.SetGroup(group); });
    return {};
}

std::string AddToggleGroup(Node& node, UiFields& f) {
    // Filled in place on the new component. The group reads no list of members: toggles join
    // through their own "group" key.
    f.Bool("allowSwitchOff", node.AddComponent<ToggleGroup>()->allowSwitchOff);
    return {};
}

}  // namespace

void RegisterWidgetComponents(UiComponentRegistry& registry) {
    // The factories are local to this file, so a new one can be reached only through a line here.
    registry.Register("ScrollView", AddScrollView);
    registry.Register("Slider", AddSlider);
    registry.Register("Toggle", AddToggle);
    registry.Register("ToggleGroup", AddToggleGroup);
}

}  // namespace Engine
