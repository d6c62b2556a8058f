/*
 * Starts a game with its own sandbox store settings, then drives it with a script one frame at a
 * time. Start has to succeed before Play or Coins is used, on the same world, since the player's
 * data is reached through the DataManager singleton. Start reports failure by its result, Play
 * through gtest.
 */
#include "StoreScenario.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "app/GameStartup.h"
#include "headless/ScriptReader.h"
#include "headless/ScriptRun.h"
#include "monetisation/acquisition/CampaignController.h"
#include "platform/core/World.h"
#include "platform/net/ConnectivityCheck.h"
#include "playerdata/data/DataManager.h"
#include "support/BoardHarness.h"

namespace StoreScenario {

bool Start(Engine::World& world, const std::filesystem::path& dataDir, const std::string& storeKnobs,
           const std::string& testPage, std::string& error) {
    const std::filesystem::path knobs = dataDir / "sandbox.json";
    // The text is spliced in as it stands, so it must be valid JSON. The temporary stream closes
    // at the end of this statement, so the file is complete before StartGame is given its path.
    std::ofstream(knobs) << R"({"store": )" << storeKnobs << "}\n";
    GameStartOptions options;
    options.dataDir = dataDir;
    options.levelList = WriteOneBusList(dataDir / "list.json");
    options.level = 1;
    options.sandbox = knobs;
    if (!StartGame(world, options, error)) return false;
    Engine::ConnectivityCheck::Of(world).SetTestPage(testPage);
    // Both country lists final at the first check, so the campaign below is classified at once.
    DataManager::Instance()->RemotePrefs().jsonConfig = R"([{"tier1": ["de"], "tier2": []}, {"tier1": [], "tier2": ["es"]}])";
    CampaignController::Instance()->SetCampaign("iap_campaign");
    return true;
}

void Play(Engine::World& world, const std::string& script, int frames) {
    std::istringstream in(script);
    auto actions = ReadScript(in, "store.txt");
    // A fatal failure only leaves Play; the calling test runs on unless it checks for it.
    ASSERT_TRUE(actions) << actions.error;
    // With no screens given, a tap-ui line is refused and ends the run.
    ScriptRun run(*actions, "store.txt", nullptr);
    for (int frame = 0; frame < frames; ++frame) {
        const auto stopped = run.BeforeFrame(world, frame);
        ASSERT_FALSE(stopped) << *stopped;
        world.Step(1.0f / 60.0f);
        // The sleep is real time, apart from the game's clock: 60 frames are one game second but
        // as little as 18 ms of sleeping.
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
}

int Coins() { return DataManager::Instance()->GameCurrencyPrefs().coin; }

}  // namespace StoreScenario
