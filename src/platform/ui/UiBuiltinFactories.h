// The engine's template component factories, registered in groups by the files that make them.
#pragma once

#include <array>

#include "platform/ui/TextStyle.h"
#include "platform/ui/UiComponentRegistry.h"

namespace Engine {

// The nine alignments as templates name them (texts and layout groups).
inline constexpr std::array<UiName<TextAnchor>, 9> UiTextAnchorNames{{
    {"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter}, {"UpperRight", TextAnchor::UpperRight},
    {"MiddleLeft", TextAnchor::MiddleLeft}, {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter}, {"LowerRight", TextAnchor::LowerRight}}};

class Selectable;

// The fields every Selectable has (interactable, the three tints, targetGraphic), for the factories of
// Button and its kin in this layer and above.
void ReadSelectable(Selectable& selectable, UiFields& fields);

void RegisterGraphicComponents(UiComponentRegistry& registry);   // Image, Text
void RegisterInputComponents(UiComponentRegistry& registry);     // Button, CanvasGroup, RectMask, SafeArea
void RegisterWidgetComponents(UiComponentRegistry& registry);    // ScrollView, Slider, Toggle, ToggleGroup
void RegisterLayoutComponents(UiComponentRegistry& registry);    // the layout groups

}  // namespace Engine
