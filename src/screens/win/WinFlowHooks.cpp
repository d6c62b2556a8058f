#include "screens/win/WinFlowHooks.h"

#include "board/gameplay/Gameplay.h"
#include "monetisation/UserPackageManager.h"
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


// The last passenger sat down: the offer position, and the earnings queued with the level advance the
// board stores next.
void OnLevelWon(int level) {
    UserPackageManager::Instance()->SetPackPos(PackPos::Win);
    WinRewards::QueueEarned(level);
}

void OnNextLevel(bool isBackToMainMenu) {
    if (Gameplay* board = Gameplay::Instance()) board->OnNextButton(isBackToMainMenu);
}

void ShowWinPopup(int level) {
    PopupWin::Show(level, &OnNextLevel);
    // Without its template the level still goes on, as its next button would.
    if (!PopupWin::Instance()) OnNextLevel(WinRewards::IsBackToHome(level));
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
