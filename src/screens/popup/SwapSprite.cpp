/*
 * Sets two nodes to opposite active states, skipping a null one.
 */
#include "screens/popup/SwapSprite.h"

namespace Corvan::Framework {

void SwapSprite::ChangeSprite(bool isOn) {
    if (objOn) objOn->SetActive(isOn);
    if (objOff) objOff->SetActive(!isOn);
}

}  // namespace Corvan::Framework
