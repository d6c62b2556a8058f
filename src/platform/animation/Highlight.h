// The outline-and-glow look of a node for the renderer: an outline of a colour and width round the
// node's meshes, a glow that pulses while on, and a short hit flash on top. Only data and its clock:
// the window back end draws it.
#pragma once

#include <glm/vec4.hpp>

#include "platform/scene/Behaviour.h"

namespace Engine {

class Highlight : public Behaviour {
public:
    glm::vec4 outlineColor{1, 1, 1, 1};
    float outlineWidth = 0;       // screen pixels; 0 draws no outline
    glm::vec4 glowColor{1, 0.95f, 0.6f, 1};
    bool glow = false;
    float pulseHertz = 1.5f;      // glow pulses per second
    float glowMin = 0.35f, glowMax = 1;
    float flashSeconds = 0.25f;   // how long a Flash takes to fade
    bool useRealTime = false;

    void SetGlow(bool on) { glow = on; }
    // A hit flash: full glow at once, fading over `flashSeconds`.
    void Flash() { flashLeft = flashSeconds; }
    // The glow to draw now, 0..1: the pulse while on, the flash fading, whichever is brighter.
    float GlowIntensity() const;
    bool IsVisible() const { return outlineWidth > 0 || GlowIntensity() > 0; }
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float clock = 0;
    float flashLeft = 0;
};

}  // namespace Engine
