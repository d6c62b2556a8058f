// The lose sequence: the out-of-space notice, then the revival offers, then the failed screen.
#include "board/gameplay/Gameplay.h"

#include "board/scene/BoardContext.h"
#include "framework/audio/AudioManager.h"
#include "framework/wait/WaitForCallback.h"
#include "passengers/bays/ExitArea.h"
#include "passengers/bays/PlaceArea.h"
#include "passengers/queue/NumberDisplayBoard.h"
#include "platform/core/Log.h"
#include "playerdata/data/DataManager.h"
#include "tables/DataConnector.h"
#include "tables/analytics/FirebaseManager.h"

namespace {

using Corvan::Framework::WaitForCallback;

constexpr float NoticeDelaySeconds = 1.0f;
constexpr float SortAfterUnlockSeconds = 0.5f;

// Null when the app installed no dialogs, so the result has to be tested before the first use.
LoseScreens* Screens() { return BoardContext::Current().loseScreens.get(); }

}  // namespace

Engine::Task Gameplay::LoseSequence() {
    // Taken once before any wait, so the log, the analytics event and the second offer all carry
    // the same figure; without a counter board it counts as 100.
    const int percent = board ? board->GetPercent() : 100;
    Engine::Log::Info("Level {} lost: the lose sequence starts ({}% of the passengers left)", playingLevel, percent);
    FirebaseManager::Instance()->LogEvent_level_lose(percent);
    OnLoseSequence.Dispatch(playingLevel);
    // Without dialogs the sequence ends here, after the loss has been logged and dispatched.
    if (!Screens()) co_return;
    Screens()->BlockInput();
    co_await Engine::Seconds(NoticeDelaySeconds);
    {
        // The notice reports its end without a value while the wait expects one, so the inner
        // lambda passes a fixed true that is not read.
        WaitForCallback<bool> notice([](auto done) { Screens()->ShowOutOfSpace([done] { done(true); }); });
        Corvan::Framework::AudioManager::Play("LoseGame");
        co_await notice;
    }
    Screens()->UnblockInput();

    // A copy: the remote configuration may rewrite the table while the offers wait.
    const DB_PopupConfig_Model* priced = DataConnector::Instance()->GetDB_PopupConfig_Model(PopupConfigType::Revival);
    if (!priced) {
        // Without a price no offer is made: a default row would revive for nothing.
        Engine::Log::Error("No revival row in the popup-config table: the level is lost without an offer");
        ShowFailed();
        co_return;
    }
    // Both offers receive this row by reference; it lives in the coroutine's frame and so stays
    // valid across their waits.
    const DB_PopupConfig_Model row = *priced;
    // The first offer sells a locked bay. With none left, or no exit area, the player goes
    // straight to the second offer.
    if (PlaceArea* bay = exitArea ? exitArea->GetFirstLockedArea() : nullptr) {
        DataManager& data = *DataManager::Instance();
        // The gift is shown only while it is unclaimed and the coins fall short: at a price of
        // 100, 99 coins show it and 100 do not. Closing it leads to the revival offer either way.
        if (!data.UserInfoPrefs().isClaimLuckyGift && data.GameCurrencyPrefs().coin < row.coin) {
            WaitForCallback<bool> gift([](auto done) { Screens()->ShowLuckyGift([done] { done(true); }); });
            co_await gift;
        }
        WaitForCallback<RevivalAnswer> first(
            [this, &row](auto done) { Screens()->ShowRevival(countRevival, row, std::move(done)); });
        co_await first;
        if (first.Result.isSuccess) {
            Revive(first.Result);
            bay->Unlock();
            co_await Engine::Seconds(SortAfterUnlockSeconds);
            // Awaited directly, without the state change and the input overlay that SortAction
            // adds.
            co_await booster_Sort.SortForRevive(*this);
            co_return;
        }
    }

    WaitForCallback<RevivalAnswer> second(
        [this, &row, percent](auto done) { Screens()->ShowRevival_2(percent, countRevival, row, std::move(done)); });
    co_await second;
    if (second.Result.isSuccess) {
        Revive(second.Result);
        // Starts a coroutine of its own, so this sequence ends while the reordering still runs.
        SortAction();
        co_return;
    }

    ShowFailed();
}

void Gameplay::ShowFailed() {
    // The try again may be pressed long after this call, so the callback holds a handle instead of
    // the bare pointer; if the board is gone the transition is skipped, but the event is still
    // logged.
    const Engine::Handle<Gameplay> self(this);
    Screens()->ShowFailed(levelIndex(), [self] {
        if (Gameplay* gameplay = self.Get()) gameplay->ReplayTransition();
        FirebaseManager::Instance()->LogEvent_revive();
    });
    // Counted as soon as the screen call returns, not when the player tries again.
    DataManager::Instance()->UserInfoPrefs().SetCountFail();
}

void Gameplay::Revive(RevivalAnswer answer) {
    // Only video revivals count: two paid by coins and one by video leave 1, the number the next
    // offer receives.
    if (answer.isRevivalByVideo) ++countRevival;
    result = BoardResult::Playing;
    inputBlocked = false;
    Engine::Log::Info("Level {} revived ({})", playingLevel, answer.isRevivalByVideo ? "video" : "coins");
}

void Gameplay::SortAction() {
    // Set before the coroutine starts; RunSortBooster puts Playing back once the reordering is
    // done.
    ChangeGameState(GameState::Booster_Sort);
    StartCoroutine(RunSortBooster());
}

Engine::Task Gameplay::RunSortBooster() {
    if (LoseScreens* screens = Screens()) screens->BlockInput();
    co_await booster_Sort.SortForRevive(*this);
    ChangeGameState(GameState::Playing);
    // Looked up again rather than kept from before, so no pointer to the screens is held across
    // the wait.
    if (LoseScreens* screens = Screens()) screens->UnblockInput();
}
