/*
 * Puts a reused item's node back to its neutral place and size; rotation is untouched.
 */
#include "screens/popup/BaseItem.h"

namespace Corvan::Framework {

void BaseItem::SetDefault() {
    node()->localPosition = glm::vec3(0.0f);
    node()->localScale = glm::vec3(1.0f);
}

}  // namespace Corvan::Framework
