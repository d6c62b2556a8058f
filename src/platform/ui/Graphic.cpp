/*
 * Looks up the rect component on the graphic's own node.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

RectTransform* Graphic::Rect() const { return node()->GetComponent<RectTransform>(); }

}  // namespace Engine
