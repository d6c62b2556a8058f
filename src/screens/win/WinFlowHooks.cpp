#include "screens/win/WinFlowHooks.h"

#include "board/gameplay/Gameplay.h"
#include "screens/shell/Manager.h"
#include "screens/win/PopupNextStage.h"

namespace WinFlowHooks {

namespace {

void LoadNextBoard() {
    if (Manager::HasInstance()) Manager::Instance()->SetFromScene(SceneType::GamePlay);
    Gameplay::LoadBoardScene();
}

}  // namespace

void ShowStageCurtain() {
    if (!PopupNextStage::Show(&LoadNextBoard, {})) LoadNextBoard();
}

void Install() { Gameplay::OnStageTransition.AddListener(&ShowStageCurtain); }

}  // namespace WinFlowHooks
