// The economy's enumerations: numbers and names are formats.
#include <gtest/gtest.h>

#include "playerdata/economy/Enums.h"

namespace {

// Checks that the enumerations turn into their names and back, and that chosen numbers and names
// stay as stored. The helper walks a name table by index, so it relies on values running from 0
// without gaps, in table order. A round trip still passes when a whole enumeration is renumbered
// together with its table, which is why the last test pins literal numbers and names.
template <class E>
void ExpectNamesRoundTrip() {
    for (std::size_t i = 0; i < EnumNames<E>::names.size(); ++i) {
        const auto value = static_cast<E>(i);
        EXPECT_EQ(ParseEnum<E>(EnumName(value)), value) << EnumName(value);
    }
    // One past the last value has no name and gives an empty text, while an unknown name gives no
    // value at all.
    EXPECT_EQ(EnumName(static_cast<E>(EnumNames<E>::names.size())), "");
    EXPECT_FALSE(ParseEnum<E>("no such value").has_value());
}

TEST(Enums, EveryNameReadsBackAsItsValue) {
    ExpectNamesRoundTrip<CurrencyType>();
    ExpectNamesRoundTrip<BoosterType>();
    ExpectNamesRoundTrip<PackageType>();
    ExpectNamesRoundTrip<ProductType>();
    ExpectNamesRoundTrip<PriceType>();
    ExpectNamesRoundTrip<PackPos>();
    ExpectNamesRoundTrip<IntersititialPos>();
    ExpectNamesRoundTrip<UserType>();
    ExpectNamesRoundTrip<TierType>();
    ExpectNamesRoundTrip<BusPassEventState>();
    ExpectNamesRoundTrip<ItemState>();
    ExpectNamesRoundTrip<CoinInPoint>();
    ExpectNamesRoundTrip<CoinOutPoint>();
    ExpectNamesRoundTrip<RewardPoint>();
    ExpectNamesRoundTrip<InterPoint>();
    ExpectNamesRoundTrip<IAPPoint>();
    ExpectNamesRoundTrip<IAPStatusShow>();
    ExpectNamesRoundTrip<StatusType>();
    ExpectNamesRoundTrip<AdsAction>();
    ExpectNamesRoundTrip<BoosterName>();
    ExpectNamesRoundTrip<PriceStatus>();
    ExpectNamesRoundTrip<RateAction>();
}

TEST(Enums, NumbersAndNamesAreTheStoredAndSentOnes) {
    EXPECT_EQ(static_cast<int>(CurrencyType::Pumpkin), 6);
    EXPECT_EQ(static_cast<int>(PackageType::Rating), 6);
    EXPECT_EQ(static_cast<int>(ProductType::BusPass), 10);
    EXPECT_EQ(static_cast<int>(PackPos::None), 3);
    EXPECT_EQ(static_cast<int>(TierType::Tier_3), 3);
    EXPECT_EQ(static_cast<int>(CoinInPoint::bus_pass), 13);
    // auto is a C++ keyword, so the enumerator has a trailing underscore that the name leaves out.
    EXPECT_EQ(EnumName(IAPStatusShow::auto_), "auto");
    EXPECT_EQ(EnumName(CoinOutPoint::vip_parking), "vip_parking");
    EXPECT_EQ(EnumName(ProductType::Vipslot), "Vipslot");
    EXPECT_FALSE(IsDefined(static_cast<ItemState>(-1)));
}

}  // namespace
