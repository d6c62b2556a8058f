// The alpha property: the popup's group opacity, faded with the show and the hide.
#include "screens/popup/BasePopup.h"

namespace Corvan::Framework {

void BasePopup::AddCanvasGroup() {}

void BasePopup::SetAlpha(float value) { alphaValue = value; }

}  // namespace Corvan::Framework
