// The root of an interface tree. Its rect covers the whole window in canvas units; the scale factor
// turns canvas units into screen pixels, matching the reference resolution's width, height or a log
// blend of both (matchWidthOrHeight 0 = width, 1 = height), so a layout keeps its proportions on any
// screen. Root canvases draw and take input in order of sortingOrder, then in the order they were
// enabled; a canvas below another one is laid out as a plain rect of its parent's tree. A nested canvas
// that overrides sorting is still laid out (and faded and clipped) by its parents, but draws and takes
// input as a layer of its own at its sortingOrder, so it can show over its parents' later siblings.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

struct ScreenSize;

class Canvas : public Behaviour {
public:
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested only: a layer of its own at sortingOrder (a root always is one)

    // Canvas units to screen pixels for the current screen.
    float ScaleFactor() const;
    // The canvas rect in canvas units, relative to its centre.
    UiRect Rect() const;
    // True when no canvas is above this one.
    bool IsRootCanvas() const;
    // A root, or a nested canvas that overrides sorting: the walks start a layer here.
    bool IsLayer() const { return overrideSorting || IsRootCanvas(); }
    // The root canvas this one stands in (itself for a root).
    const Canvas& RootCanvas() const;
    // The frame children of a root canvas are laid out in.
    const UiFrame& Frame() const;

    // The scale factor a canvas with these settings has on a screen of this size.
    static float ScaleFactorFor(glm::vec2 screen, glm::vec2 reference, float matchWidthOrHeight);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Inputs {
        glm::vec2 screen, reference, safeMin, safeMax;
        float match;
        friend bool operator==(const Inputs&, const Inputs&) = default;
    };
    mutable Inputs cachedInputs{};
    mutable UiFrame cache;
};

}  // namespace Engine
