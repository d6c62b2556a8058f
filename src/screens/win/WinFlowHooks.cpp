#include "screens/win/WinFlowHooks.h"

#include "board/gameplay/Gameplay.h"
#include "monetisation/Analytics.h"
#include "monetisation/UserPackageManager.h"
#include "platform/core/Time.h"
#include "screens/shell/Manager.h"
#include "screens/win/PopupNextStage.h"
#include "screens/win/PopupWin.h"
#include "screens/win/WinRewards.h"

namespace WinFlowHooks {

namespace {

void LoadNextBoard() {
    if (Manager::HasInstance()) Manager::Instance()->SetFromScene(SceneType::GamePlay);
    Gameplay::LoadBoardScene();
}


// The last passenger sat down: the offer position, the play time, and the earnings queued with the
// level advance the board stores next.
void OnLevelWon(int level) {
    UserPackageManager::Instance()->SetPackPos(PackPos::Win);
    if (const Gameplay* board = Gameplay::Instance())
        Analytics::LogEvent_play_time(level, static_cast<int>(Engine::Time::unscaledTime() - board->timePlayGame));
    WinRewards::QueueEarned(level);
}

void OnNextLevel(int level, bool isBackToMainMenu) {
    if (Gameplay* board = Gameplay::Instance()) board->OnNextButton(isBackToMainMenu);
    Analytics::LogEvent_level_win(level);
}

void ShowWinPopup(int level) {
    PopupWin::Show(level, [level](bool isBackToMainMenu) { OnNextLevel(level, isBackToMainMenu); });
    // Without its template the level still goes on, as its next button would.
    if (!PopupWin::Instance()) OnNextLevel(level, WinRewards::IsBackToHome(level));
}

}  // namespace

void ShowStageCurtain() {
    if (!PopupNextStage::Show(&LoadNextBoard, {})) LoadNextBoard();
}

void Install() {
    Gameplay::OnStageTransition.AddListener(&ShowStageCurtain);
    Gameplay::OnLevelWon.AddListener(&OnLevelWon);
    Gameplay::OnShowWinPopup.AddListener(&ShowWinPopup);
}

}  // namespace WinFlowHooks
