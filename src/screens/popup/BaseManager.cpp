/*
 * Settles the container node first, so an override of GetAllChilds finds Group already set.
 */
#include "screens/popup/BaseManager.h"

namespace Corvan::Framework {

void BaseManager::Awake() {
    if (!Group) Group = node();
    GetAllChilds();
}

}  // namespace Corvan::Framework
