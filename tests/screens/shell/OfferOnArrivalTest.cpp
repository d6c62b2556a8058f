// Arriving on the home page hands over to the offer sequencer once the reward collection is over: on
// the first calendar day the session start shows nothing, on a later one the Starter offer opens.
#include <algorithm>

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "monetisation/UserPackageManager.h"
#include "platform/core/Log.h"
#include "playerdata/data/DataManager.h"
#include "support/AnalyticsLines.h"

namespace {

class OfferOnArrival : public ShellFixture {
protected:
    // Opens the home page of a player at level 7 on calendar day `day` and waits for the sequencer.
    void Arrive(int day) {
        Start(7);
        DataManager::Instance()->DayPrefs().day = day;
        ASSERT_GT(FramesUntilScene("MainMenu"), 0);
        Step(90);  // the page's show, the empty reward collection, the offer overlay
    }
};

TEST_F(OfferOnArrival, TheFirstDayShowsNoOfferAtTheSessionStart) {
    Engine::Log::Capture log;
    Arrive(0);
    const std::vector<std::string> events = AnalyticsEventNames(dataDir.Path());
    EXPECT_NE(std::ranges::find(events, "load_time"), events.end());
    EXPECT_FALSE(log.Contains("Offer sequencer: would open"));
    EXPECT_FALSE(UserPackageManager::Instance()->isStartSession);
}

TEST_F(OfferOnArrival, ALaterDayOpensTheStarterOffer) {
    Engine::Log::Capture log;
    Arrive(1);
    EXPECT_TRUE(log.Contains("Offer sequencer: would open PopupStarterPack"));
    EXPECT_TRUE(UserPackageManager::Instance()->session.showPopupStarterEnjoyOneTimesCompleted);
}

}  // namespace
