// The check before a purchase through the app shell: the spinner, the notice when there is no
// connection, and a cancelled spinner that stops the check so the purchase never starts.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "platform/net/ConnectivityCheck.h"
#include "platform/net/LocalHttpServer.h"
#include "platform/ui/Button.h"
#include "screens/popup/PopupLoading.h"
#include "screens/shell/Manager.h"
#include "screens/shell/PopupMainMenu.h"
#include "screens/shell/PopupNoInternet.h"

namespace {

using Corvan::Framework::PopupLoading;

class ConnectivityFlow : public ShellFixture {
protected:
    // On the main menu, the check pointed at `server`.
    void OpenMenu(const LocalHttpServer& server) {
        Start(6);
        ASSERT_GT(FramesUntilScene("MainMenu"), 0);
        Step(2);  // the home page opens at the scene's first frame
        ASSERT_NE(PopupMainMenu::Instance(), nullptr);
        Engine::ConnectivityCheck::Of(world).SetTestPage(server.Url());
    }
    void Buy() {
        Manager::Instance()->InternetConnected([this] { ++purchases; });
    }
    int purchases = 0;
};

TEST_F(ConnectivityFlow, ConnectedRunsThePurchaseAndKeepsTheSpinner) {
    LocalHttpServer server(LocalHttpServer::Answer(200));
    OpenMenu(server);
    Buy();
    ASSERT_NE(PopupLoading::Instance(), nullptr);
    ASSERT_TRUE(StepUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return purchases > 0;
    }, 3000));
    EXPECT_EQ(purchases, 1);
    EXPECT_NE(PopupLoading::Instance(), nullptr) << "the purchase flow dismisses the spinner";
    EXPECT_EQ(PopupNoInternet::Instance(), nullptr);
}

TEST_F(ConnectivityFlow, OfflineShowsTheNoticeInsteadOfThePurchase) {
    LocalHttpServer server(LocalHttpServer::Answer(200));
    OpenMenu(server);
    Engine::ConnectivityCheck::Of(world).SetOffline(true);
    Buy();
    Step(2);
    EXPECT_EQ(purchases, 0);
    EXPECT_EQ(PopupLoading::Instance(), nullptr);
    ASSERT_NE(PopupNoInternet::Instance(), nullptr);
    Step(60);
    Click(PopupNoInternet::Instance()->ButtonContinue->node());
    EXPECT_EQ(PopupNoInternet::Instance(), nullptr);
    EXPECT_EQ(server.Requests(), 0);
}

TEST_F(ConnectivityFlow, TheSpinnersCancelStopsTheCheck) {
    LocalHttpServer silent("");
    OpenMenu(silent);
    Engine::ConnectivityCheck::Of(world).SetTimeoutSeconds(60);
    Buy();
    ASSERT_TRUE(StepUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return silent.Requests() == 1;
    }, 3000));
    Step(610);  // the spinner's cancel button shows after 10 s
    ASSERT_NE(PopupLoading::Instance(), nullptr);
    ASSERT_TRUE(PopupLoading::Instance()->ButtonClose->node()->ActiveInHierarchy());
    Click(PopupLoading::Instance()->ButtonClose->node());
    EXPECT_EQ(PopupLoading::Instance(), nullptr);
    EXPECT_EQ(Engine::ConnectivityCheck::Of(world).Poll(), Engine::ConnectivityCheck::Status::Idle);
    EXPECT_TRUE(StepUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return silent.ClientHungUp();
    }, 3000)) << "the transfer itself stopped";
    EXPECT_EQ(purchases, 0);
    EXPECT_EQ(PopupNoInternet::Instance(), nullptr);
}

TEST_F(ConnectivityFlow, AnAnswerThatArrivesAfterTheCancelIsDropped) {
    LocalHttpServer server(LocalHttpServer::Answer(200));
    OpenMenu(server);
    Buy();
    // The answer is in before the frame loop reads it (no frame runs meanwhile); the spinner is
    // cancelled in between.
    for (int wait = 0; wait < 2000 && server.Requests() == 0; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    PopupLoading::Dismiss();
    Step(5);
    EXPECT_EQ(purchases, 0);
}

TEST_F(ConnectivityFlow, ASecondPurchaseReplacesTheFirstCheck) {
    LocalHttpServer server(LocalHttpServer::Answer(200));
    OpenMenu(server);
    int first = 0;
    Manager::Instance()->InternetConnected([&] { ++first; });
    Buy();
    ASSERT_TRUE(StepUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return purchases > 0;
    }, 3000));
    Step(30);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(purchases, 1);
}

}  // namespace
