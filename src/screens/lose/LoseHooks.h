// The dialogs of losing and replaying, as the board asks for them.
#pragma once

#include "board/gameplay/LoseScreens.h"

namespace Engine {
class World;
}

class LoseHooks : public LoseScreens {
public:
    // Gives the boards of `world` these dialogs.
    static void Install(Engine::World& world);

    void BlockInput() override;
    void UnblockInput() override;
    void ShowOutOfSpace(std::function<void()> onComplete) override;
    void ShowLuckyGift(std::function<void()> onClosed) override;
    void ShowRevival(int countTimesUsed, const DB_PopupConfig_Model& row, OnRevival onRevival) override;
    void ShowRevival_2(int percent, int countTimesUsed, const DB_PopupConfig_Model& row, OnRevival onRevival) override;
    void ShowFailed(int levelIndex, std::function<void()> onTryAgain) override;
    void ShowReplay(std::function<void()> onReplay) override;
};
