// Where the HUD meets the banner advertisement: whether a banner service exists, and showing or hiding
// it. The ads service fills these in; until it does there is no banner, and the HUD lays out without.
#pragma once

#include <functional>

namespace BannerSlot {

struct Hooks {
    std::function<bool()> available;    // a banner can be shown at all
    std::function<void(bool)> setShown;  // show (true) or hide the banner
};
// The hooks in use; the ads service sets them.
Hooks& Current();

inline bool Available() { return Current().available && Current().available(); }
inline void SetShown(bool shown) {
    if (Current().setShown) Current().setShown(shown);
}

}  // namespace BannerSlot
