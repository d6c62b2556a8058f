// How the board's lose sequence and replay reach the dialogs above this layer. The app installs one per
// world (BoardContext); without it a lost board just stays lost and the replay runs at once, as in the
// level tools.
#pragma once

#include <functional>

struct DB_PopupConfig_Model;

// A revival offer's answer: whether the player revived, and whether a video paid for it.
struct RevivalAnswer {
    bool isSuccess = false;
    bool isRevivalByVideo = false;
};

class LoseScreens {
public:
    using OnRevival = std::function<void(RevivalAnswer)>;

    virtual ~LoseScreens() = default;

    // The input-blocking overlay, up until the out-of-space notice has closed.
    virtual void BlockInput() = 0;
    virtual void UnblockInput() = 0;
    // The notice plays once and closes itself, then `onComplete`.
    virtual void ShowOutOfSpace(std::function<void()> onComplete) = 0;
    // The Lucky-gift offer before the first revival; `onClosed` when it goes.
    virtual void ShowLuckyGift(std::function<void()> onClosed) = 0;
    // The two revival offers; each answers exactly once.
    virtual void ShowRevival(int countTimesUsed, const DB_PopupConfig_Model& row, OnRevival onRevival) = 0;
    virtual void ShowRevival_2(int percent, int countTimesUsed, const DB_PopupConfig_Model& row, OnRevival onRevival) = 0;
    // The level was lost for good: the offer sequencer's bookkeeping, then the failed screen.
    virtual void ShowFailed(int levelIndex, std::function<void()> onTryAgain) = 0;
    // The HUD's replay confirmation; `onReplay` once the player confirmed.
    virtual void ShowReplay(std::function<void()> onReplay) = 0;
};
