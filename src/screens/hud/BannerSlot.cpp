/*
 * Holds the one shared Hooks object, built empty on first use.
 */
#include "screens/hud/BannerSlot.h"

namespace BannerSlot {

Hooks& Current() {
    static Hooks hooks;
    return hooks;
}

}  // namespace BannerSlot
