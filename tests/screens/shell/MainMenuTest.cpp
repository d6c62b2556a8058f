// The main menu's home page: what it shows, and its play button pressed through the event system.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "board/gameplay/Gameplay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "playerdata/data/DataManager.h"
#include "screens/shell/Manager.h"
#include "screens/shell/PopupMainMenu.h"

namespace {

class HomePage : public ShellFixture {
protected:
    // Stored level 6 or above makes the boot open the menu instead of a board. The checks are
    // EXPECT because ASSERT returns without a value, which a function returning a reference cannot
    // do.
    PopupMainMenu& Open(int storedLevel) {
        Start(storedLevel);
        EXPECT_GT(FramesUntilScene("MainMenu"), 0);
        Step(60);  // its show animation
        EXPECT_NE(PopupMainMenu::Instance(), nullptr);
        return *PopupMainMenu::Instance();
    }
};

// Open is not used here: the coins and the owned pack have to be set after Start has the player
// data up and before the page first appears.
TEST_F(HomePage, ShowsTheLevelTheCoinsAndThePacksNotOwned) {
    Start(7);
    DataManager::Instance()->GameCurrencyPrefs().coin = 1250;
    DataManager::Instance()->GamePackagePrefs().noAdsPackUnlocked = true;
    ASSERT_GT(FramesUntilScene("MainMenu"), 0);
    Step();
    PopupMainMenu& page = *PopupMainMenu::Instance();
    EXPECT_EQ(page.txtLevel->text, "Level 7");
    EXPECT_EQ(page.txtCoin->text, "1250");
    EXPECT_FALSE(page.objButtonNoAdsPack->ActiveSelf());
    EXPECT_TRUE(page.objButtonStarterEnjoyPack->ActiveSelf());
    EXPECT_TRUE(page.objButtonVIPSlotPack->ActiveSelf());
}

TEST_F(HomePage, APackBoughtWhileThePageIsShownHidesItsButton) {
    PopupMainMenu& page = Open(6);
    ASSERT_TRUE(page.objButtonNoAdsPack->ActiveSelf());
    // No frame is stepped before the next check, so the button has to hide within this call, not
    // at a later refresh.
    DataManager::Instance()->GamePackagePrefs().Unlock_NoAdsPack();
    EXPECT_FALSE(page.objButtonNoAdsPack->ActiveSelf());
    EXPECT_TRUE(page.objButtonStarterEnjoyPack->ActiveSelf());
}

TEST_F(HomePage, PlayOpensTheBoardThroughTheLoadingScene) {
    PopupMainMenu& page = Open(6);
    Click(page.ButtonPlay->node());
    EXPECT_EQ(Manager::Instance()->currentSceneName, SceneKeys::GamePlay);
    EXPECT_EQ(Manager::Instance()->fromScene, SceneType::MainMenu);
    EXPECT_LE(FramesUntilScene("GameLoading"), 1);
    ExpectSceneCanvas();
    const int frames = FramesUntilScene("GamePlay");
    // At 60 frames a second 1.5 s is 90 frames, counted from the loading scene; the bounds leave
    // five either way.
    EXPECT_GE(frames, 85) << "the loading screen's drive takes 1.5 s";
    EXPECT_LE(frames, 95);
    Step(2);
    ASSERT_NE(Gameplay::Instance(), nullptr);
    // Open(6) stores 5, and the board counts from 1 again.
    EXPECT_EQ(Gameplay::Instance()->playingLevel, 6);
}

}  // namespace
