// The first revival offer: an extra parking bay for coins or a video.
#pragma once

#include "screens/lose/RevivalPopup.h"

class PopupRevival : public RevivalPopup<PopupRevival> {
public:
    static constexpr CoinOutPoint OutPoint = CoinOutPoint::revival_1;
    static constexpr RewardPoint VideoPoint = RewardPoint::revival_1;

    static PopupRevival* Show(int countTimesUsed, const DB_PopupConfig_Model& row, LoseScreens::OnRevival onRevival);

    // Answers before it dismisses.
    void OnClose();
};
