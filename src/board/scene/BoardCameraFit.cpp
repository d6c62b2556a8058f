/*
 * Picks the smallest orthographic size that shows both the board's half height and half width.
 */
#include "board/scene/BoardCameraFit.h"

#include <algorithm>

#include "platform/scene/Camera.h"

void BoardCameraFit::Fit() {
    if (!camera) return;
    const float aspect = camera->Aspect();
    // A half width of 9 at aspect 0.5 needs size 18; the test avoids dividing by zero.
    camera->orthographicSize = aspect > 0.0f ? std::max(halfHeight, halfWidth / aspect) : halfHeight;
}
