// How a bus looks: its colour, its layers, the stripped-down model and the tutorial highlight.
#include "board/car/Car.h"

#include "board/level/GameSetting.h"
#include "board/level/Layers.h"
#include "board/scene/BoardContext.h"
#include "board/scene/ColourMarks.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float GrowSeconds = 0.2f;
}

// The theme's colour is copied into each renderer, so a later theme change shows only when this is
// called again. The stored index is what passengers are matched against.
void Car::SetColorIndex(int color) {
    const glm::vec4 look = BoardContext::Current().carManager.GetCarColor(color);
    for (Engine::MeshRenderer* renderer : carRenders) renderer->color = look;
    ColourMarks::Apply(colourMark, color);
    colorIndex = color;
}

void Car::SetLayer(int layer) {
    node()->layer = layer;
    for (Engine::MeshRenderer* renderer : carRenders) renderer->node()->layer = layer;
}

// Scales from the recorded start scale and not the current one, so a second call does not
// compound: a model of scale 1 ends at 1.2 both times.
void Car::RemoveParts() {
    for (Engine::Node* part : removeParts) part->SetActive(false);
    if (model) Engine::Tween::Scale(model, modelScaleAtStart * CarScale, GrowSeconds).SetEase(Engine::Ease::Linear);
}

void Car::ActiveForTutorial(bool active) {
    if (!model) return;
    SetLayerRecursive(model, active ? Layers::BoosterVfx : Layers::Default);
    if (!active) return;
    // The authored curve is the model's scale factor over the highlight.
    const GameSetting& setting = BoardContext::Current().setting;
    // Without a curve the highlight is the layer change alone.
    if (setting.tutorialCurve.Empty()) return;
    Engine::Node* look = model;
    // Each tween step multiplies this fixed base. Reading the current scale inside the callback
    // would compound the factors; with a base of 1.2, a factor of 1.1 gives 1.32 however many
    // steps came before.
    const glm::vec3 base = model->localScale;
    Engine::Tween::Value(0.0f, 1.0f, setting.carTutorialScaleDuration,
                         [look, base](float factor) { look->localScale = base * factor; })
        .SetEase(setting.tutorialCurve)
        .SetTarget(model);
}

// Sets the root as well as its whole subtree, unlike SetLayer, which touches only the bus node and
// the listed body parts.
void Car::SetLayerRecursive(Engine::Node* root, int layer) {
    root->layer = layer;
    for (const auto& child : root->Children()) SetLayerRecursive(child.get(), layer);
}
