/*
 * Switches safe-area fitting on its node's RectTransform through a flag that FrameUnder reads at
 * the next layout query.
 */
#include "platform/ui/SafeArea.h"

#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

void SafeArea::OnEnable() {
    if (auto* rect = node()->GetComponent<RectTransform>()) rect->fitsSafeArea = true;
}

void SafeArea::OnDisable() {
    if (auto* rect = node()->GetComponent<RectTransform>()) rect->fitsSafeArea = false;
}

}  // namespace Engine
