/*
 * Holds a passenger's colour and state and plays its arrival on a seat. Seat attaches it to the
 * seat point and sets a scaling rate; Update applies that rate each frame until scaleDuration has
 * passed, then snaps to the final size and sets off the flash, sound and vibration. OnEnable
 * clears the state of the walk, so a pooled passenger starts afresh, but its colour remains until
 * SetColor is called.
 */
#include "passengers/queue/Stickman.h"

#include "board/level/Layers.h"
#include "board/routing/TurnHelper.h"
#include "board/scene/BoardContext.h"
#include "board/scene/ColourMarks.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/VibrateController.h"
#include "passengers/emoji/EmojiManager.h"
#include "passengers/queue/StickmanAnimation.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

namespace {

// Seated passengers end at this local scale: the inverse of the bus model's stripped scale (1.2), so
// they keep their size on the grown bus.
constexpr float seatedScale = 0.8333333f;
// Time for the highlight to fade from 1 to 0 after seating.
constexpr float hitFlashSeconds = 0.25f;

void SetLayerRecursive(Engine::Node& node, int layer) {
    node.layer = layer;
    for (const auto& child : node.Children()) SetLayerRecursive(*child, layer);
}

}  // namespace

void Stickman::Awake() { mTrasform = node(); }

void Stickman::OnEnable() {
    isTurned = false;
    SeatIndex = 0;
    IsLastPlace = false;
    isSeated = false;
    PlaceArea = nullptr;
    node()->layer = Layers::Default;
}

// Body, sleeves and colour-blind mark change together here; setting colorIndex directly would
// leave the looks behind.
void Stickman::SetColor(int color) {
    const glm::vec4 shade = BoardContext::Current().carManager.GetStickmanColor(color);
    if (render) render->color = shade;
    for (Engine::MeshRenderer* sleeve : sleeves)
        if (sleeve) sleeve->color = shade;
    ColourMarks::Apply(colourMark, color);
    colorIndex = color;
}

void Stickman::UpdateTurn(glm::vec3 direction) { TurnHelper::Turn(mTrasform, direction, TurnSpeed); }

void Stickman::Seat(Engine::Node* seatPoint) {
    mTrasform->SetParent(seatPoint, true);
    mTrasform->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    isSeated = true;
    seatTime = 0.0f;
    // Read after SetParent, because the local scale is relative to the new parent. From a local
    // scale of 1.0 the rate is (0.833 - 1.0) / 0.1, about -1.67 per second. Only x is read, so the
    // scale is taken to be uniform.
    scaleAmount = (seatedScale - mTrasform->localScale.x) / scaleDuration;
    if (highlightEffect) highlightEffect->highlight = 0.0f;
}

void Stickman::Update() {
    // isSeated is true only while the scaling runs, so an arrived passenger costs nothing more
    // here and the effects below play once per seating.
    if (!isSeated) return;
    const float dt = Engine::Time::deltaTime();
    seatTime += dt;
    mTrasform->localScale += glm::vec3(dt * scaleAmount);
    if (seatTime <= scaleDuration) return;
    // The last step overshoots by up to a frame's worth: end on the seated size.
    mTrasform->localScale = glm::vec3(seatedScale);
    isSeated = false;
    if (highlightEffect) {
        highlightEffect->highlight = 1.0f;
        // The tween's functions capture the renderer itself rather than this passenger, and the
        // renderer is also the tween's target.
        Engine::MeshRenderer* flash = highlightEffect;
        Engine::Tween::To([flash] { return flash->highlight; }, [flash](float v) { flash->highlight = v; }, 0.0f,
                          hitFlashSeconds)
            .SetTarget(flash);
    }
    Corvan::Framework::AudioManager::Play("Seat");
    Corvan::Framework::VibrateController::StickmanCollect();
}

// Does nothing without an EmojiManager. If the anchor is not set, the emoji appears at the
// passenger's own node.
void Stickman::EmojiHappy() {
    if (EmojiManager* emoji = EmojiManager::Instance())
        emoji->ShowHappy((emojiPointOnCar ? emojiPointOnCar : node())->Position());
}

// The emoji and the body's animation are independent: either one still plays if the other's object
// is absent.
void Stickman::EmojiAngry() {
    if (EmojiManager* emoji = EmojiManager::Instance()) emoji->ShowSad((emojiPoint ? emojiPoint : node())->Position());
    if (stickAnimation) stickAnimation->Angry();
}

void Stickman::SetLayer(int layer) {
    if (render) render->node()->layer = layer;
}

// Covers every node below the passenger, not just the body. Switching off puts them all on
// Default, which also replaces a layer given earlier through SetLayer.
void Stickman::ActiveForTutorial(bool on) { SetLayerRecursive(*node(), on ? Layers::BoosterVfx : Layers::Default); }
