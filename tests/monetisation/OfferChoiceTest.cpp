// The offer sequencer's choice, case by case: calendar day, level, the last level's outcome, this run's
// losses and the packs owned decide which offer opens, or none.
#include <gtest/gtest.h>

#include "monetisation/OfferChoice.h"
#include "playerdata/data/GameData.h"

namespace {

// Each row describes a player and a moment, and the test turns it into a GameData, the session
// flags and an OfferCheck for ChooseOffers. The choice has two stages: ChooseOffers picks at most
// one sequence entry, then OfferToOpen maps that entry to a popup according to the packs owned,
// which may leave nothing to open. ChooseOffers also edits the sequence it is given, so the rows
// start from a new one, while the last test calls it twice on the same sequence to see what
// carries over.
struct Owned {
    bool starter = false, enjoy = false, noAds = false, vipSlot = false;
};

struct OfferCase {
    const char* name;
    int day;
    int level;  // LevelReal
    PackPos packPos;
    bool first;     // first check of the run
    int losses;     // levels lost in this run
    Owned owned;
    int interstitials = 0;   // since the last No Ads offer
    int unlockedSlots = 0;   // bays opened by rewarded videos since the last check
    // Left out, this means that no entry is chosen, and `opens` is then not compared.
    std::optional<PackageType> entry = std::nullopt;   // the sequence entry chosen
    std::optional<PackageType> opens = std::nullopt;   // the popup it opens as
};

void PrintTo(const OfferCase& c, std::ostream* out) { *out << c.name; }

class OfferChoiceCases : public ::testing::TestWithParam<OfferCase> {};

TEST_P(OfferChoiceCases, ChooseTheOfferThatOpens) {
    const OfferCase& c = GetParam();
    GameData data;
    data.DayPrefs.day = c.day;
    // The stored level is one below the level the rows speak of: a row with level 5 stores 4.
    data.GameInfoPrefs.level = c.level - 1;
    data.GamePackagePrefs.starterPackUnlocked = c.owned.starter;
    data.GamePackagePrefs.enjoyPackUnlocked = c.owned.enjoy;
    data.GamePackagePrefs.noAdsPackUnlocked = c.owned.noAds;
    data.GamePackagePrefs.vipSlotPackUnlocked = c.owned.vipSlot;
    data.UserInfoPrefs.countInterstitial = c.interstitials;
    data.UserInfoPrefs.countUnlockSlot = c.unlockedSlots;
    UserPackageSessionFlags session;
    session.countTimesShowPopupStarterEnjoyFail = c.losses;
    OfferSequence sequence = InitialOfferSequence();

    const OfferSequence chosen = ChooseOffers(sequence, OfferCheck{data, session, c.packPos, c.first});
    // Fatal on purpose of the index below: chosen[0] is read only when the result is known to hold
    // one entry at most.
    ASSERT_LE(chosen.size(), 1u);
    ASSERT_EQ(chosen.empty() ? std::nullopt : std::optional(chosen[0].packageType), c.entry);
    // The two values can differ. With the starter pack owned, the StarterPack entry opens as
    // EnjoyPack; with both packs owned, it opens as nothing although the entry was chosen.
    if (!chosen.empty()) EXPECT_EQ(OfferToOpen(chosen[0].packageType, data.GamePackagePrefs), c.opens);
}

constexpr Owned None{};
constexpr Owned BothPacks{true, true, false, false};
constexpr Owned StarterOnly{true, false, false, false};
using P = PackageType;

// Rows that expect nothing keep the competing offers out of the way. The VIP slot rows use one
// loss, since an odd count holds the starter back: with two rewarded bays and one loss, VIPSlot is
// the entry chosen, and once that pack is owned nothing is left. Zero losses count as even, so the
// row with the starter owned and no losses still gets the StarterPack entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfferChoiceCases,
    ::testing::Values(
        OfferCase{"FirstDaySessionStartShowsNothing", 0, 5, PackPos::Replay, true, 0, None},
        OfferCase{"FirstDayBackHomeRunsTheBackToHomeChoice", 0, 5, PackPos::Win, false, 0, None, 0, 0, P::Rating, P::Rating},
        OfferCase{"LaterDaySessionStartBelowLevel2ShowsNothing", 1, 1, PackPos::Replay, true, 0, None},
        OfferCase{"LaterDaySessionStartIsTheStarterEntry", 1, 2, PackPos::Replay, true, 0, None, 0, 0, P::StarterPack, P::StarterPack},
        OfferCase{"SessionStartWithBothPacksOwnedOpensNothing", 3, 9, PackPos::Replay, true, 0, BothPacks, 0, 0, P::StarterPack,
                  std::nullopt},
        OfferCase{"SessionStartWithStarterOwnedOpensEnjoy", 3, 9, PackPos::Replay, true, 0, StarterOnly, 0, 0, P::StarterPack,
                  P::EnjoyPack},
        OfferCase{"RatingComesBeforeNoAdsAfterAWinAtLevel5", 2, 5, PackPos::Win, false, 0, None, 3, 0, P::Rating, P::Rating},
        OfferCase{"AnOddLossCountKeepsTheStarterBack", 2, 5, PackPos::Fail, false, 1, None},
        OfferCase{"AnEvenLossCountBringsTheStarter", 2, 5, PackPos::Fail, false, 2, None, 0, 0, P::StarterPack, P::StarterPack},
        OfferCase{"AfterALossWithStarterOwnedEnjoyOpens", 2, 5, PackPos::Fail, false, 0, StarterOnly, 0, 0, P::StarterPack,
                  P::EnjoyPack},
        OfferCase{"BothPacksOwnedBackHomeOffersNothing", 2, 8, PackPos::Win, false, 0, BothPacks},
        OfferCase{"TwoRewardedBaysBringTheVipSlotAfterALoss", 2, 4, PackPos::Fail, false, 1, None, 0, 2, P::VIPSlot, P::VIPSlot},
        OfferCase{"VipSlotOwnedIsNotOffered", 2, 4, PackPos::Fail, false, 1, Owned{false, false, false, true}, 0, 2},
        OfferCase{"VipSlotNeedsALevelOutcome", 2, 4, PackPos::Replay, false, 1, None, 0, 2},
        OfferCase{"ThreeInterstitialsBringNoAds", 2, 3, PackPos::Replay, false, 0, None, 3, 0, P::NoAds, P::NoAds},
        OfferCase{"NoAdsOwnedIsNotOffered", 2, 3, PackPos::Replay, false, 0, Owned{false, false, true, false}, 3},
        OfferCase{"BelowLevel2NothingAfterTheFirstCheck", 2, 1, PackPos::Win, false, 0, None, 3, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OfferSequence, ABackToHomeCheckDropsTheSessionStartEntriesAndSkipsWhatAppeared) {
    GameData data;
    data.DayPrefs.day = 2;
    // Stored level 4 is level 5 to the choice, the level at which the rating prompt is eligible
    // after a win.
    data.GameInfoPrefs.level = 4;
    UserPackageSessionFlags session;
    OfferSequence sequence = InitialOfferSequence();
    const OfferCheck check{data, session, PackPos::Win, false};

    OfferSequence chosen = ChooseOffers(sequence, check);
    // The session start entries are removed from the caller's sequence itself, not from a copy, so
    // later checks no longer see them.
    ASSERT_EQ(sequence.size(), 4u);
    for (const UserPackageData& entry : sequence) EXPECT_FALSE(entry.isStartSession);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].packageType, PackageType::Rating);
    // The entries that fail their conditions are marked isBreak in the sequence. Starter is
    // eligible but not chosen, so it stays unmarked and can follow once Rating has appeared.
    for (const UserPackageData& entry : sequence)  // only Rating and Starter are eligible after a win at level 5
        EXPECT_EQ(entry.isBreak, entry.packageType != PackageType::Rating && entry.packageType != PackageType::StarterPack);

    // The mark has to go on the sequence, because `chosen` is overwritten by the next call. Index
    // 0 is the rating entry now that the session start entries are gone.
    sequence[0].UpdateHasAppeared();  // the rating prompt was shown
    chosen = ChooseOffers(sequence, check);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].packageType, PackageType::StarterPack);
    // A starter entry also exists for the session start; the one chosen here must be the
    // return-home entry.
    EXPECT_FALSE(chosen[0].isStartSession);
}

}  // namespace
