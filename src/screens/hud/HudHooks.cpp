#include "screens/hud/HudHooks.h"

#include "board/gameplay/Gameplay.h"
#include "platform/core/World.h"
#include "platform/scene/Node.h"
#include "platform/text/Localization.h"
#include "screens/hud/BakeToast.h"
#include "screens/hud/PopupGamePlay.h"
#include "screens/hud/PopupGameplayToast.h"
#include "screens/hud/UIReplay.h"

namespace {

// An action that calls `entry` on the board shown when it runs: the HUD may outlive a board by a frame.
template <auto entry>
PopupGamePlay::Action OnBoard() {
    return [] {
        if (Gameplay* board = Gameplay::Instance()) (board->*entry)();
    };
}

// A pack offer opened by a tap, with nothing to do when it closes.
template <auto offer>
PopupGamePlay::Action OfferOnBoard() {
    return [] {
        if (Gameplay* board = Gameplay::Instance()) (board->*offer)({}, false);
    };
}

void ShowToast(const char* term) { PopupGameplayToast::Show(Engine::Localize(term)); }

void PlayReplayAnimation(Gameplay&) {
    UIReplay::Show([] {
        if (Gameplay* board = Gameplay::Instance()) board->ReplayTransition();
    });
}

}  // namespace

namespace HudHooks {

void Install() {
    Gameplay::OnShowHud.AddListener(&ShowFor);
    Gameplay::OnToast.AddListener(&ShowToast);
    Gameplay::OnPlayReplayAnimation.AddListener(&PlayReplayAnimation);
}

void ShowFor(Gameplay& board) {
    PopupGamePlay::Show(OnBoard<&Gameplay::Sort>(), OnBoard<&Gameplay::Shuffle>(), OnBoard<&Gameplay::VIPParkingHelipcoter>(),
                        OnBoard<&Gameplay::Shop>(), OnBoard<&Gameplay::Setting>(), OnBoard<&Gameplay::Replay>(),
                        OfferOnBoard<&Gameplay::OnVIPSlotPack>(), OfferOnBoard<&Gameplay::OnStarterEnjoyPack>(),
                        OfferOnBoard<&Gameplay::OnNoAdsPack>());
    PopupGamePlay::SetLevel(board.playingLevel);
    // The HUD's level pill takes over from the title the board shows without a HUD.
    if (Engine::Node* title = board.node()->Parent()->Find("LevelTitle")) title->SetActive(false);
    // The tutorial's form comes with the tutorial: every level shows the HUD whole for now.
    PopupGamePlay::ActiveForNoTutorial();
    board.node()->GetScene()->CreateNode("BakeToast")->AddComponent<BakeToast>();
}

}  // namespace HudHooks
