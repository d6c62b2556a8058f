// Template factories of the components that shape input and drawing of a subtree: Button, CanvasGroup,
// RectMask, SafeArea.
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/UiBuiltinFactories.h"

namespace Engine {

// Stands outside the unnamed namespace, unlike the factories below, so other source files can link
// to it and read the same keys for their own Selectable types.
void ReadSelectable(Selectable& selectable, UiFields& f) {
    f.Bool("interactable", selectable.interactable);
    f.Color("normalColor", selectable.normalColor);
    f.Color("pressedColor", selectable.pressedColor);
    f.Color("disabledColor", selectable.disabledColor);
    // The setter captures the component, not a local of this function, so it can still run after
    // the factory has returned, as long as the component lives.
    f.ComponentRef<Graphic>("targetGraphic", "an Image or a Text", [&selectable](Graphic* g) { selectable.targetGraphic = g; });
}

namespace {

std::string AddButton(Node& node, UiFields& f) {
    ReadSelectable(*node.AddComponent<Button>(), f);
    return {};
}

std::string AddCanvasGroup(Node& node, UiFields& f) {
    CanvasGroup& group = *node.AddComponent<CanvasGroup>();
    f.Float("alpha", group.alpha, 0, 1);
    f.Bool("interactable", group.interactable);
    f.Bool("blocksRaycasts", group.blocksRaycasts);
    f.Bool("ignoreParentGroups", group.ignoreParentGroups);
    return {};
}

// Factory for components without settings of their own: the UiFields parameter is unnamed and no
// key is read. A component that gains a field needs a factory of its own.
template <class T>
std::string AddPlain(Node& node, UiFields&) {
    node.AddComponent<T>();
    return {};
}

}  // namespace

// AddPlain is instantiated once per component type, which gives each registered name its own plain
// function.
void RegisterInputComponents(UiComponentRegistry& registry) {
    registry.Register("Button", AddButton);
    registry.Register("CanvasGroup", AddCanvasGroup);
    registry.Register("RectMask", AddPlain<RectMask>);
    registry.Register("SafeArea", AddPlain<SafeArea>);
}

}  // namespace Engine
