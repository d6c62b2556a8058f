// The interstitial and offer decisions of the user record.
#include <gtest/gtest.h>

#include "playerdata/data/GameData.h"

namespace {

// Pins down when the user record offers a package or lets an interstitial show. A test writes
// levels, counters, purchases and per-run flags straight into the plain data, then asks a const
// query for its answer. Googletest builds a new fixture for each test, so nothing carries over
// between tests, but inside one test the writes add up and the order of the lines matters. The
// last test works on a bare record without the fixture.
class UserInfoDecisions : public ::testing::Test {
protected:
    // The stored level counts from zero while the tests speak of the level a player sees:
    // AtLevel(5) stores 4.
    void AtLevel(int levelReal) { data.GameInfoPrefs.level = levelReal - 1; }
    // Gives a const view into data, so a query cannot change the record, and a write through
    // data.UserInfoPrefs shows in the next call.
    const UserInfoPrefs& user() const { return data.UserInfoPrefs; }

    GameData data;
    UserPackageSessionFlags session;
};

TEST_F(UserInfoDecisions, RatingAtLevelFiveThenEveryThirdLevelFromSeven) {
    for (int level = 1; level <= 14; ++level) {
        AtLevel(level);
        // From 7 on the step is three, giving 7, 10 and 13; level 5 stands apart, and 14 checks
        // that the level after an offer gets none.
        const bool expected = level == 5 || level == 7 || level == 10 || level == 13;
        EXPECT_EQ(user().GetPackageShow_Rating(data, session, PackPos::Win) == PackageType::Rating, expected) << level;
    }
    // Level 5 gave an offer on a win in the loop, so each None below is caused by the one thing
    // changed: the position, the per-run flag or the saved flag.
    AtLevel(5);
    EXPECT_EQ(user().GetPackageShow_Rating(data, session, PackPos::Fail), PackageType::None);
    session.showPopupRatingOneTimesCompleted = true;
    EXPECT_EQ(user().GetPackageShow_Rating(data, session, PackPos::Win), PackageType::None);
    // Lowered again so that the saved isShowRatingCompleted alone has to stop the offer.
    session.showPopupRatingOneTimesCompleted = false;
    data.UserInfoPrefs.isShowRatingCompleted = true;
    EXPECT_EQ(user().GetPackageShow_Rating(data, session, PackPos::Win), PackageType::None);
}

TEST_F(UserInfoDecisions, InterstitialOnAnEarlyLossWaitsForTwentyLosses) {
    // With a remote threshold of 0, level 2 is already above it, which leaves the loss count to
    // decide.
    data.RemotePrefs.level_show_interstitial = 0;
    AtLevel(2);
    data.UserInfoPrefs.countFail = 19;
    EXPECT_FALSE(user().IsShowInterstitial_Position(data, IntersititialPos::Fail, false));
    data.UserInfoPrefs.countFail = 20;
    EXPECT_TRUE(user().IsShowInterstitial_Position(data, IntersititialPos::Fail, false));
    EXPECT_TRUE(user().IsShowInterstitial_Position(data, IntersititialPos::Replay, false));
    // The 20 losses that opened Fail and Replay do not open Win at this level.
    EXPECT_FALSE(user().IsShowInterstitial_Position(data, IntersititialPos::Win, false));
}

TEST_F(UserInfoDecisions, InterstitialRules) {
    struct Case { int remoteLevel; int level; IntersititialPos pos; bool isWin; bool expected; };
    // The rows change little at a time: the first two differ by one level, and the last two only
    // by position, so a loss reported at Win gets no interstitial while the same loss at Fail
    // does.
    const Case cases[] = {
        {2, 2, IntersititialPos::Win, true, false},   // not above the remote threshold
        {2, 3, IntersititialPos::Win, true, true},
        {0, 2, IntersititialPos::Win, true, false},   // a win needs level above 2
        {0, 3, IntersititialPos::Fail, false, true},
        {0, 3, IntersititialPos::Win, false, false},
    };
    for (const Case& c : cases) {
        data.RemotePrefs.level_show_interstitial = c.remoteLevel;
        AtLevel(c.level);
        // The streamed remote level and level tell which row failed, as the loop goes on after a
        // failed EXPECT.
        EXPECT_EQ(user().IsShowInterstitial_Position(data, c.pos, c.isWin), c.expected) << c.remoteLevel << " " << c.level;
    }
    EXPECT_EQ(user().GetTimeShowInterstitial(data), 90);
}

TEST_F(UserInfoDecisions, NoAdsNeedsLevelThreeThreeInterstitialsAndNoPurchase) {
    AtLevel(3);
    data.UserInfoPrefs.countInterstitial = 3;
    EXPECT_EQ(user().GetPackageShow_NoAds(data), PackageType::NoAds);
    // The three interstitials stay counted, so the level alone turns the offer down.
    AtLevel(2);
    EXPECT_EQ(user().GetPackageShow_NoAds(data), PackageType::None);
    AtLevel(3);
    data.UserInfoPrefs.countInterstitial = 2;
    EXPECT_EQ(user().GetPackageShow_NoAds(data), PackageType::None);
    // Back to the state that gave the offer, so the None that follows comes from the purchase.
    data.UserInfoPrefs.countInterstitial = 3;
    data.GamePackagePrefs.noAdsPackUnlocked = true;
    EXPECT_EQ(user().GetPackageShow_NoAds(data), PackageType::None);
}

TEST_F(UserInfoDecisions, VipSlotAfterTwoBaysOpenedByVideo) {
    AtLevel(4);
    data.UserInfoPrefs.countUnlockSlot = 2;
    EXPECT_EQ(user().GetPackageShow_VipSlot(data, session, PackPos::Fail), PackageType::VIPSlot);
    // Same level and count as the line before; Replay is simply not a position for this offer.
    EXPECT_EQ(user().GetPackageShow_VipSlot(data, session, PackPos::Replay), PackageType::None);
    data.UserInfoPrefs.countUnlockSlot = 1;
    EXPECT_EQ(user().GetPackageShow_VipSlot(data, session, PackPos::Win), PackageType::None);
    // Restores the count of two so the per-run flag is the only thing left to refuse the offer.
    data.UserInfoPrefs.countUnlockSlot = 2;
    session.showPopupVIPSlotOneTimesCompleted = true;
    EXPECT_EQ(user().GetPackageShow_VipSlot(data, session, PackPos::Win), PackageType::None);
    EXPECT_EQ(user().GetPackageShow_LuckyGift(PackPos::Win), PackageType::None);
}

TEST_F(UserInfoDecisions, StarterThenEnjoyOnEvenLossesAndWins) {
    AtLevel(4);
    EXPECT_EQ(user().GetPackageShow_Starter_Enjoy(data, session, PackPos::Win, false), PackageType::StarterPack);
    // After a loss the offer depends on this count being even: 1 gives nothing and 2 gives the
    // starter pack.
    session.countTimesShowPopupStarterEnjoyFail = 1;
    EXPECT_EQ(user().GetPackageShow_Starter_Enjoy(data, session, PackPos::Fail, false), PackageType::None);
    session.countTimesShowPopupStarterEnjoyFail = 2;
    EXPECT_EQ(user().GetPackageShow_Starter_Enjoy(data, session, PackPos::Fail, false), PackageType::StarterPack);
    EXPECT_EQ(user().GetPackageShow_Starter_Enjoy(data, session, PackPos::Replay, false), PackageType::None);
    // The packs are offered in turn: owning the starter pack moves the offer on to the enjoy pack,
    // and owning both ends it.
    data.GamePackagePrefs.starterPackUnlocked = true;
    EXPECT_EQ(user().GetPackageShow_Starter_Enjoy(data, session, PackPos::Win, false), PackageType::EnjoyPack);
    data.GamePackagePrefs.enjoyPackUnlocked = true;
    EXPECT_EQ(user().GetPackageShow_Starter_Enjoy(data, session, PackPos::Win, false), PackageType::None);

    // Makes the starter pack available again, so the None below is due to the per-run flag and not
    // to a lack of packs.
    data.GamePackagePrefs.starterPackUnlocked = false;
    session.showPopupStarterEnjoyOneTimesCompleted = true;
    EXPECT_EQ(user().GetPackageShow_Starter_Enjoy(data, session, PackPos::Win, false), PackageType::None);
    // At a session start the per-run flag does not count, but the first calendar day does.
    EXPECT_EQ(user().GetPackageShow_Starter_Enjoy(data, session, PackPos::Replay, true), PackageType::None);
    // Replay gave None earlier with a last argument of false; with true and day 1 the pack is
    // offered, even though the per-run flag is still raised.
    data.DayPrefs.day = 1;
    EXPECT_EQ(user().GetPackageShow_Starter_Enjoy(data, session, PackPos::Replay, true), PackageType::StarterPack);
    // One level lower the session-start offer is gone too, which puts its lower bound at level 4.
    AtLevel(3);
    EXPECT_EQ(user().GetPackageShow_Starter_Enjoy(data, session, PackPos::Replay, true), PackageType::None);
}

TEST(UserInfoPrefs, CountersCountAndReset) {
    UserInfoPrefs user;
    user.SetCountInterstitial();
    user.SetCountInterstitial();
    user.SetCountUnlockSlot();
    user.SetCountVipParking();
    user.SetCountRewarded();
    user.SetCountFail();
    EXPECT_EQ(user.countInterstitial, 2);
    // One call each on four counters must sum to 4.
    EXPECT_EQ(user.countUnlockSlot + user.countVipParking + user.countRewarded + user.countFail, 4);
    user.ResetCountInterstitial();
    user.ResetCountUnlockSlot();
    user.ResetCountVipParking();
    // countRewarded and countFail are left out of this sum because nothing here resets them.
    EXPECT_EQ(user.countInterstitial + user.countUnlockSlot + user.countVipParking, 0);
}

}  // namespace
