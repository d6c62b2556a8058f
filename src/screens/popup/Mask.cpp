/*
 * Switches an image between its own colour and a transparent copy when the opacity event fires.
 * The colours are captured once, in Awake, so a later change to the image's colour is overwritten
 * by the next event.
 */
#include "screens/popup/Mask.h"

#include "framework/events/FrameworkEvents.h"
#include "framework/events/Server.h"
#include "platform/scene/Node.h"

namespace Corvan::Framework {

void Mask::Awake() {
    image = node()->GetComponent<Engine::Image>();
    if (!image) return;
    defaultColor = image->color;
    hideColor = {defaultColor.r, defaultColor.g, defaultColor.b, 0.0f};
}

void Mask::OnEnable() { Server::Get<OnOpacityMaskChanged>().AddListener({this, &Mask::OpacityChanged}); }

void Mask::OnDisable() { Server::Get<OnOpacityMaskChanged>().RemoveListener({this, &Mask::OpacityChanged}); }

void Mask::OpacityChanged(bool visible) {
    if (image) image->color = visible ? defaultColor : hideColor;
}

}  // namespace Corvan::Framework
