/*
 * Reports the loss dialog on screen as JSON by asking each popup class in turn through Shown and
 * stopping at the first visible one. The two revival offers share Offer for their common figures,
 * and the second adds its percent.
 */
#include "screens/lose/LoseDialogFigures.h"

#include "platform/ui/Text.h"
#include "screens/lose/PopupFailed.h"
#include "screens/lose/PopupHardLevel.h"
#include "screens/lose/PopupOutOfSpace.h"
#include "screens/lose/PopupReplay.h"
#include "screens/lose/PopupRevival.h"
#include "screens/lose/PopupRevival_2.h"

namespace {

template <class X>
const X* Shown() {
    // A popup that is already hiding counts as closed, even while its node is still active.
    const X* popup = X::Instance();
    return popup && popup->node()->ActiveInHierarchy() && !popup->IsHiding() ? popup : nullptr;
}

nlohmann::ordered_json Offer(const std::string& key, const RevivalOffer& offer) {
    // The price and the limit come from the config row, while "video" and "video_count" are read
    // from the nodes and so give what Fill put on screen. "video_count" is therefore text, which
    // may be empty.
    return {{"key", key},
            {"price", offer.DB_PopupConfig_Model_.coin},
            {"video", offer.objVideo->ActiveSelf()},
            {"video_count", offer.txtTimesUseVideo->text},
            {"used_by_video", offer.countTimesUsed},
            {"video_limit", offer.DB_PopupConfig_Model_.number}};
}

}  // namespace

nlohmann::ordered_json LoseDialogFigures() {
    if (const auto* offer = Shown<PopupRevival>()) return Offer(PopupRevival::KeyName(), *offer);
    if (const auto* offer = Shown<PopupRevival_2>()) {
        nlohmann::ordered_json figures = Offer(PopupRevival_2::KeyName(), *offer);
        figures["percent"] = offer->percent;
        return figures;
    }
    // levelIndex is 0-based, so index 4 is reported as level 5, matching the number
    // PopupFailed::Init puts in its text.
    if (const auto* failed = Shown<PopupFailed>())
        return {{"key", PopupFailed::KeyName()}, {"level", failed->levelIndex + 1}, {"text", failed->txtDes->text}};
    if (Shown<PopupOutOfSpace>()) return {{"key", PopupOutOfSpace::KeyName()}};
    if (Shown<PopupReplay>()) return {{"key", PopupReplay::KeyName()}};
    if (Shown<PopupHardLevel>()) return {{"key", PopupHardLevel::KeyName()}};
    return nullptr;
}
