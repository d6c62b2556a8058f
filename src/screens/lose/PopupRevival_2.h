// The second revival offer: a free sort of the waiting line, for coins or a video, with how much of the
// board is left.
#pragma once

#include "screens/lose/RevivalPopup.h"

class PopupRevival_2 : public RevivalPopup<PopupRevival_2> {
public:
    static constexpr CoinOutPoint OutPoint = CoinOutPoint::revival_2;
    static constexpr RewardPoint VideoPoint = RewardPoint::revival_2;

    int percent = 0;
    Engine::Text* txtPercent = nullptr;

    static PopupRevival_2* Show(int percent, int countTimesUsed, const DB_PopupConfig_Model& row,
                                LoseScreens::OnRevival onRevival);

    void Init() override;
    void Bind(Corvan::Framework::PopupBinder& binder) override;
    // Dismisses before it answers.
    void OnClose();
};
