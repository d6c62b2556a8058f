// A charge survives the game being killed with SIGKILL at each point of its way: charged by the store and
// not yet credited, credited and stored but not finished with the store, and finished. The next start
// credits it exactly once, and a third start credits nothing more.
#include <unistd.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "StoreScenario.h"
#include "app/GameStartup.h"
#include "app/ScratchDataDir.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/net/LocalHttpServer.h"
#include "platform/services/PurchaseService.h"
#include "platform/storage/KillLoop.h"
#include "playerdata/data/DataManager.h"

namespace {

constexpr int Second = 60;
constexpr int CoinOne = 500;  // DB_Shop row 0

std::size_t Credited() { return DataManager::Instance()->GamePackagePrefs().creditedTransactions.size(); }

struct KillPoint {
    const char* name;
    const char* knobs;
    bool creditedAtKill;
    // True once the child stands where it is to be killed.
    bool (*reached)(Engine::World&);
};

const KillPoint Points[] = {
    {"charged, not credited", R"({"answerSeconds": 0.1, "purchase": "late", "lateSeconds": 600})", false,
     [](Engine::World& world) { return Engine::PurchaseService::Of(world).Unfinished().size() == 1; }},
    {"credited, not finished", R"({"answerSeconds": 0.1, "finish": "lost"})", true,
     [](Engine::World& world) { return Credited() == 1 && Engine::PurchaseService::Of(world).Unfinished().size() == 1; }},
    {"finished", R"({"answerSeconds": 0.1})", true,
     [](Engine::World& world) { return Credited() == 1 && Engine::PurchaseService::Of(world).Unfinished().empty(); }},
};

TEST(PurchaseSurvivesAKill, TheNextStartCreditsTheChargeExactlyOnce) {
    LocalHttpServer server(LocalHttpServer::Answer(200));
    for (const KillPoint& point : Points) {
        SCOPED_TRACE(point.name);
        ScratchDataDir data;
        const auto coinsAtKill = KillLoop::KillOnReport([&](int report) {
            Engine::Log::SetConsoleEnabled(false);
            Engine::World world;
            std::string error;
            if (!StoreScenario::Start(world, data.Path(), point.knobs, server.Url(), error)) ::_exit(1);
            StoreScenario::Play(world, "", Second);
            StoreScenario::Play(world, "0 buy Coin1 shop\n", 1);
            for (int frame = 0; frame < 10 * Second && !point.reached(world); ++frame) StoreScenario::Play(world, "", 1);
            if (!point.reached(world)) ::_exit(1);
            KillLoop::Report(report, StoreScenario::Coins());
            for (;;) ::pause();
        }, std::chrono::minutes(1));
        ASSERT_TRUE(coinsAtKill) << "the child never reached the point";
        const int before = static_cast<int>(*coinsAtKill) - (point.creditedAtKill ? CoinOne : 0);

        for (int start = 2; start <= 3; ++start) {
            SCOPED_TRACE("start " + std::to_string(start));
            Engine::World world;
            std::string error;
            ASSERT_TRUE(StoreScenario::Start(world, data.Path(), R"({"answerSeconds": 0.1})", server.Url(), error)) << error;
            StoreScenario::Play(world, "", 2 * Second);
            EXPECT_EQ(StoreScenario::Coins(), before + CoinOne);
            EXPECT_EQ(Credited(), 1u);
            EXPECT_TRUE(Engine::PurchaseService::Of(world).Unfinished().empty()) << "the charge is finished";
            QuitGame();
        }
    }
}

}  // namespace
