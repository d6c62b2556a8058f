/*
 * Brings the game up on a world in a fixed order, and passes quit and pause on to the player's
 * data. StartGame takes the folder lock before it touches that data, and configures DataManager
 * before anything here reads it. The steps that can fail come before the sound, the ads and the
 * scenes. A failed step sets the reason and returns at once, and what was installed by then stays
 * on the world.
 */
#include "app/GameStartup.h"

#include "app/AnalyticsSandboxes.h"
#include "app/GameAudio.h"
#include "app/SandboxAds.h"
#include "app/StoreStartup.h"
#include "board/gameplay/Gameplay.h"
#include "board/scene/BoardBoot.h"
#include "board/scene/BoardContext.h"
#include "platform/core/Log.h"
#include "platform/net/ConnectivityCheck.h"
#include "platform/services/SandboxConfig.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/DataFolderLock.h"
#include "playerdata/data/DataManager.h"
#include "playerdata/data/ResetPlayerData.h"
#include "tables/DataConnector.h"
#include "screens/hud/HudHooks.h"
#include "screens/lose/LoseHooks.h"
#include "screens/shell/LevelStartOffers.h"
#include "screens/shell/ShellScenes.h"
#include "screens/flight/FlightHooks.h"
#include "screens/flight/FlightPools.h"
#include "screens/win/WinFlowHooks.h"
#include "screens/win/WinRewards.h"

void OpenDiagnosticLog(const std::optional<std::filesystem::path>& dataDir) {
    Engine::Log::OpenFile(dataDir.value_or(Engine::DefaultDataDirectory()) / "busyard.log");
}

bool StartGame(Engine::World& world, const GameStartOptions& options, std::string& error) {
    const std::filesystem::path dataDir = options.dataDir.value_or(Engine::DefaultDataDirectory());
    Engine::Outcome<Engine::Settings> sandbox = Engine::SandboxConfig::Load(options.sandbox);
    if (!sandbox) {
        error = sandbox.error;
        return false;
    }
    // The installers below read their knobs from the world, so these must be in place first.
    Engine::SandboxConfig::Install(world, std::move(*sandbox));
    // Held by the world for the game's life: a second game on the folder would save its stale data over
    // this one's.
    const Engine::DataFolderLock* held = world.services.Find<Engine::DataFolderLock>();
    // A world that already holds this folder's lock keeps it, so a repeated start does not try to
    // take it twice.
    if (!held || held->Folder() != dataDir) {
        std::optional<Engine::DataFolderLock> lock = Engine::DataFolderLock::Take(dataDir, error);
        if (!lock) return false;
        world.services.Emplace<Engine::DataFolderLock>(std::move(*lock));
    }
    // Opened only once the lock is held, so a start refused for the folder returns before it opens
    // the log there.
    OpenDiagnosticLog(dataDir);
    if (options.sandbox) Engine::Log::Info("Sandbox services: {} over the shipped knobs", options.sandbox->string());
    // Wiped before DataManager is configured and read below, so the load finds the folder already
    // reset.
    if (options.resetData && !ResetPlayerData(dataDir)) {
        error = "the player's data in " + dataDir.string() + " could not be backed up, so it was not reset";
        return false;
    }
    // The season pass's tracks grow to the shipped tables at the player data's load.
    const DataConnector& tables = *DataConnector::Instance();
    DataManager::Configure(world, {.dataDir = dataDir,
                                   .timeSource = options.timeSource,
                                   .busPassFreeLines = tables.DB_BusPass_Free.Count(),
                                   .busPassIapLines = tables.DB_BusPass_IAP.Count(),
                                   .clockOffsetSeconds = options.clockOffset});
    if (!InstallSandboxAnalytics(world, dataDir, options.remoteConfig, error)) return false;
    InstallSandboxStore(world, dataDir);
    // The argument of value_or is evaluated even when a level is chosen, so DataManager must be
    // configured by now in either case.
    const int level = options.level.value_or(DataManager::Instance()->GameInfoPrefs().LevelReal());
    auto config = PrepareBoard({options.levelList, level});
    if (!config) {
        error = "level " + std::to_string(level) + " cannot be loaded: " + config.error;
        return false;
    }
    Engine::Log::Info("Player level {}{}", level, options.level ? " (chosen on the command line)" : "");
    // Class-wide events: the world removes these listeners when it is torn down (BoardContext).
    LoseHooks::Install(world);
    Engine::ConnectivityCheck::Of(world).SetOffline(options.offline);
    if (options.offline) Engine::Log::Info("Offline: every connectivity check fails at once");
    // The test is on the level being started, so level 1 chosen on the command line also counts as
    // the first level.
    InstallGameAudio(world, level == 1, options.mute);
    InstallSandboxAds(world);
    BoardContext::Of(world).colourMarks = options.colourMarks;
    RegisterShellScenes(world, *config);
    HudHooks::Install();
    // What a run that ended inside a win left unpaid, before any flight can show it.
    WinRewards::PayLeftovers();
    FlightPools::Create(world);
    FlightHooks::Install();
    WinFlowHooks::Install();
    LevelStartOffers::Install();
    // Only a chosen level opens its board here; otherwise the prepared board has gone to
    // RegisterShellScenes and the boot scene leads on.
    if (options.level) OpenBoard(world, *config, level);
    else BuildBootScene(world);
    return true;
}

void QuitGame() {
    // Without player data there is nothing to save, so quitting before it is opened does nothing.
    if (DataManager::HasInstance()) DataManager::Instance()->OnApplicationQuit();
}

void PauseGame(bool paused) {
    if (DataManager::HasInstance()) DataManager::Instance()->OnApplicationPause(paused);
}
