// The sandbox store's book of charges: it outlives the store that wrote it, keeps a charge open until it
// is finished, and never writes over a book it cannot read, whose charges may still be owed.
#include <fstream>

#include <gtest/gtest.h>

#include "platform/services/StoreLedger.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/StorageTestFolder.h"

namespace {

// Checks that the ledger's state lives in its file and not in the object. The tests charge through
// one ledger, drop it and open another on the same path, which is how a restart looks to the
// store. The other cases spoil the file or make its path unusable and check that no charge is
// silently lost or invented.
TEST(StoreLedger, AChargeStaysOpenAcrossStoresUntilItIsFinished) {
    StorageTestFolder folder;
    std::string id;
    {
        Engine::StoreLedger ledger(folder / "store-ledger.json");
        const auto charged = ledger.Charge("com.busyard.noads.offer_iap_tier_0", "noads");
        ASSERT_TRUE(charged);
        id = charged->id;
    }
    Engine::StoreLedger reopened(folder / "store-ledger.json");
    ASSERT_EQ(reopened.Unfinished().size(), 1u);
    EXPECT_EQ(reopened.Unfinished()[0].id, id);
    reopened.Finish(id);
    // Each check opens a ledger of its own, so it sees what Finish put on disk and not what
    // `reopened` remembers.
    EXPECT_TRUE(Engine::StoreLedger(folder / "store-ledger.json").Unfinished().empty());
    EXPECT_EQ(Engine::StoreLedger(folder / "store-ledger.json").Entitlements(), std::vector<std::string>{"noads"})
        << "a finished charge still entitles";
}

TEST(StoreLedger, ADamagedBookIsKeptAsideAndANewOneNeverRepeatsItsIds) {
    StorageTestFolder folder;
    const auto file = folder / "store-ledger.json";
    std::string first;
    {
        Engine::StoreLedger ledger(file);
        first = ledger.Charge("com.busyard.coin1.offer_iap_tier_0", "")->id;
    }
    // The valid text stays in front and the tail makes the whole unreadable, so the old charge is
    // still there for someone to recover.
    const std::string damaged = *Engine::ReadWholeFile(file) + "garbage";
    std::ofstream(file) << damaged;
    Engine::StoreLedger fresh(file);
    EXPECT_TRUE(fresh.Unfinished().empty());
    auto kept = file;
    kept += ".damaged";
    EXPECT_EQ(Engine::ReadWholeFile(kept), damaged) << "the unreadable book is kept byte for byte";
    const auto second = fresh.Charge("com.busyard.coin1.offer_iap_tier_0", "");
    ASSERT_TRUE(second);
    // The new book starts empty, so an id counted from its own entries would begin again and could
    // equal the first one.
    EXPECT_NE(second->id, first) << "an id the game may have credited already";
}

TEST(StoreLedger, AChargeThatCannotBeStoredIsNotMade) {
    StorageTestFolder folder;
    // A plain file stands where the ledger's folder would have to be, so the book cannot be
    // written there.
    std::ofstream(folder / "file") << "x";
    Engine::StoreLedger ledger(folder / "file" / "store-ledger.json");
    EXPECT_FALSE(ledger.Charge("com.busyard.coin1.offer_iap_tier_0", ""));
    // The refused charge must not linger in memory either, or the game would deliver something
    // that was not recorded.
    EXPECT_TRUE(ledger.Unfinished().empty());
}

}  // namespace
