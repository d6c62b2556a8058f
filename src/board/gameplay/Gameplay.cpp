/*
 * Runs one board from choosing the level to its win or loss. Start decodes the level and LoadLevel
 * lays it out; Update then turns taps into Car::OnClicked, while events from the passenger counter
 * and the arriving buses lead to WinSequence or CheckFail. The endings share result and
 * inputBlocked, which LoadLevel resets, and taps are read only while gameState is Playing and
 * input is not blocked. Screens outside the board are reached through events, and a scene change
 * or replay with no listener falls back to reloading the board directly.
 */
#include "board/gameplay/Gameplay.h"

#include <algorithm>

#include "board/car/Car.h"
#include "board/gameplay/BusBayRelation.h"
#include "board/level/BusType.h"
#include "board/level/Layers.h"
#include "board/level/TagKeys.h"
#include "board/pool/PoolManager.h"
#include "board/routing/PathHelper.h"
#include "board/scene/BoardContext.h"
#include "board/scene/EffectPrefabs.h"
#include "board/scene/GamePlayScene.h"
#include "board/scene/ThemeManager.h"
#include "framework/audio/AudioManager.h"
#include "passengers/bays/ExitArea.h"
#include "passengers/emoji/EmojiManager.h"
#include "passengers/queue/NumberDisplayBoard.h"
#include "passengers/queue/Stickman.h"
#include "passengers/queue/StickmanQueue.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Camera.h"
#include "platform/tween/Tween.h"
#include "playerdata/data/DataManager.h"
#include "tables/DataConnector.h"
#include "tables/analytics/FirebaseManager.h"

namespace {
constexpr float TapRayLength = 1000.0f;
}

int Gameplay::levelIndex() { return DataManager::Instance()->GameInfoPrefs().level; }

void Gameplay::SetLevelIndex(int index) {
    DataManager* data = DataManager::Instance();
    data->GameInfoPrefs().level = std::max(index, 0);
    data->OnSaveData();
}

void Gameplay::OnNextButton(bool backToMainMenu) {
    // playingLevel counts from 1 and the stored index from 0, so storing it unchanged moves on by
    // one: after level 5, index 5 stands for level 6. OnStickmanCleared stores the same value, so
    // doing it again skips nothing.
    SetLevelIndex(playingLevel);
    if (backToMainMenu && !OnBackToMainMenu._callback.empty())
        BackToMainMenu();
    else
        ReplayTransition();
    FirebaseManager::Instance()->LogEvent_level_win();
}

void Gameplay::BackToMainMenu() {
    PoolManager::Instance()->ResetAllPool();
    BoardContext::Current().carManager.RefreshTheme();
    Engine::Tween::KillAll();
    // Dispatched last, because a listener may replace the scene, and by then the pooled objects
    // must be home and the tweens stopped.
    OnBackToMainMenu.Dispatch();
}

void Gameplay::OnPreLevelButton() {
    // Level 5 has index 4, so the one before it is index 3, which is 5 - 2. From level 1 the
    // result is -1 and the last list entry is taken; with an empty list that is -1 too, which
    // SetLevelIndex raises to 0.
    const int previous = playingLevel - 2;
    SetLevelIndex(previous >= 0 ? previous : static_cast<int>(levelListSo.WapperList.size()) - 1);
    ReplayTransition();
}

// A listener takes over the whole transition; without one the board scene is reloaded at once.
void Gameplay::ReplayTransition() {
    if (OnStageTransition._callback.empty())
        LoadBoardScene();
    else
        OnStageTransition.Dispatch();
}

void Gameplay::LoadBoardScene() {
    // Pooled buses and passengers stand under this scene's nodes: bring them home before it goes.
    PoolManager::Instance()->ResetAllPool();
    BoardContext::Current().carManager.RefreshTheme();
    Engine::Tween::KillAll();
    Engine::World::Current().scenes.LoadScene(GamePlaySceneName);
}

void Gameplay::Sort() { Engine::Log::Info("Sort pressed: the Sort booster comes with the boosters"); }

void Gameplay::Shuffle() {
    if (gameState != GameState::Playing) return;
    Engine::Log::Info("Shuffle pressed: the Shuffle booster comes with the boosters");
}

void Gameplay::VIPParkingHelipcoter() {
    Engine::Log::Info("VIP parking pressed: the VIP parking booster comes with the boosters");
}

void Gameplay::Shop() { Engine::Log::Info("Shop pressed: the shop screen comes with the shop"); }

void Gameplay::Setting() { Engine::Log::Info("Settings pressed: the settings screen comes with the settings"); }

void Gameplay::Replay() {
    // The player may confirm long after the press, so the callback holds a handle instead of this
    // and does nothing when the board is gone by then.
    const Engine::Handle<Gameplay> self(this);
    auto confirmed = [self] {
        Gameplay* gameplay = self.Get();
        if (!gameplay) return;
        const int percent = gameplay->board ? gameplay->board->GetPercent() : 100;
        Engine::Log::Info("Replay confirmed: level {} is played again ({}% of the passengers left)", gameplay->playingLevel, percent);
        FirebaseManager::Instance()->LogEventSurrender(percent);
        if (OnPlayReplayAnimation._callback.empty())
            gameplay->ReplayTransition();
        else
            OnPlayReplayAnimation.Dispatch(*gameplay);
    };
    // Without lose screens there is nobody to ask, so the replay counts as confirmed straight
    // away.
    if (LoseScreens* screens = BoardContext::Current().loseScreens.get())
        screens->ShowReplay(std::move(confirmed));
    else
        confirmed();
}

namespace {
// onClose runs immediately, so a caller that waits for the offer to close carries on.
void LogOffer(const char* offer, bool isAuto, const std::function<void()>& onClose) {
    Engine::Log::Info("{} offer ({}): the offer screen comes with the shop", offer, isAuto ? "auto" : "click");
    if (onClose) onClose();
}
}  // namespace

void Gameplay::OnVIPSlotPack(const std::function<void()>& onClose, bool isAuto) { LogOffer("VIP slot pack", isAuto, onClose); }

void Gameplay::OnStarterEnjoyPack(const std::function<void()>& onClose, bool isAuto) {
    LogOffer("Starter pack", isAuto, onClose);
}

void Gameplay::OnNoAdsPack(const std::function<void()>& onClose, bool isAuto) { LogOffer("No-Ads pack", isAuto, onClose); }

void Gameplay::Awake() {
    instance = this;
    lstCar.reserve(64);
}

void Gameplay::OnEnable() {
    // These events are static and outlive the board, so each listener added here needs its
    // counterpart in OnDisable; otherwise they would call into a board that is gone.
    NumberDisplayBoard::OnStickmanCleared.AddListener({this, &Gameplay::OnStickmanCleared});
    Car::OnCarEnterArea.AddListener({this, &Gameplay::OnCarEnterArea});
}

void Gameplay::OnDisable() {
    NumberDisplayBoard::OnStickmanCleared.RemoveListener({this, &Gameplay::OnStickmanCleared});
    Car::OnCarEnterArea.RemoveListener({this, &Gameplay::OnCarEnterArea});
}

void Gameplay::Start() {
    HaveLevelInScene = false;
    // Read once and kept: OnStickmanCleared moves the saved index on while this level is still on
    // screen, so later code has to use playingLevel and not ask for the number again.
    playingLevel = LevelNumber();
    const DataConnector& tables = *DataConnector::Instance();
    if (themeManager) themeManager->ActiveTheme(tables.ThemeOf(playingLevel));
    OnShowHud.Dispatch(*this);
    // When no level can be chosen the board stays empty, but the rest of Start still runs, offers
    // and analytics included.
    if (ChooseLevel()) LoadLevel(*currentLevel);
    isHardLevel = tables.IsHardLevel(playingLevel);
    if (isHardLevel) Engine::Log::Info("Level {} is a hard level", playingLevel);
    OnOpeningOffers.Dispatch(*this);
    countRevival = 0;
    timePlayGame = Engine::Time::unscaledTime();
    FirebaseManager::Instance()->LogEventProperties_Level(playingLevel);
    FirebaseManager::Instance()->LogEvent_level_start(playingLevel);
}

bool Gameplay::ChooseLevel() {
    const int entry = levelListSo.IndexOfLevel(playingLevel);
    if (entry < 0) {
        Engine::Log::Error("The level list is empty: no level to play");
        return false;
    }
    // Points into levelListSo, so the list must not be resized or replaced while levelWapper is in
    // use.
    levelWapper = &levelListSo.WapperList[static_cast<size_t>(entry)];
    currentLevel = levelWapper->GetLevel(levelListSo.useQT);
    if (!currentLevel) {
        Engine::Log::Error("Level {} (list entry {}) does not decode: the board stays empty", playingLevel, entry + 1);
        return false;
    }
    return true;
}

// Can be called repeatedly on the same board, as the level walk does, so the state of the previous
// level is reset before the first entry is placed. Returning pooled buses is left to the caller,
// and it has to happen first.
void Gameplay::LoadLevel(const Level& level) {
    if (gameState != GameState::Playing) ChangeGameState(GameState::Playing);
    BusBayRelation::NewBoard(*this);
    if (EmojiManager* emoji = EmojiManager::Instance()) emoji->inCarStickmans.clear();  // the seated went back to their pool
    if (pathHelper) pathHelper->ResetRoutes();
    // One slot per level entry, so index i keeps matching level.VD[i]; the slot stays null where
    // the entry is of the other kind or was skipped.
    entryCars.assign(level.VD.size(), nullptr);
    entryGaras.assign(level.VD.size(), nullptr);
    result = BoardResult::Playing;
    inputBlocked = false;
    if (board) board->Init(static_cast<int>(level.pc.size()));
    if (stickmanQueue) stickmanQueue->Init(level.pc, exitArea);
    PoolManager* pools = PoolManager::Instance();
    for (size_t i = 0; i < level.VD.size(); ++i) {
        const CarSaveData& entry = level.VD[i];
        const auto position = entry.GetPosition();
        const auto rotation = entry.GetQuaternion();
        // A bad entry costs only itself. Types and colours must pair up, so 3 types with 2 colours
        // are skipped, and the emptiness test is what makes t[0] and c[0] valid below.
        if (!position || !rotation || entry.t.empty() || entry.t.size() != entry.c.size()) {
            Engine::Log::Error("Level entry {} is malformed (position \"{}\", rotation \"{}\", {} types, {} colours): skipped",
                               i, entry.p, entry.r, entry.t.size(), entry.c.size());
            continue;
        }
        // A garage receives the full lists of types and colours, while a single bus uses only the
        // first pair. Buses inside a garage are not put on the lot here.
        if (entry.g) {
            entryGaras[i] = pools->PlaceGara(entry.t, entry.c, *position, *rotation, levelParent);
        } else if (Car* car = pools->PlaceCar(entry.t[0], entry.c[0], *position, *rotation, levelParent)) {
            car->OnLevelInited();
            BusBayRelation::PutOnLot(*this, *car);
            entryCars[i] = car;
        }
    }
}

void Gameplay::ChangeGameState(GameState state, bool force) {
    if (force || state != gameState) gameState = state;
}

void Gameplay::AddCarToList(Car* car) { BusBayRelation::PutOnLot(*this, *car); }

void Gameplay::RemoveCarFromList(Car* car) { BusBayRelation::SetOff(*this, *car); }

bool Gameplay::IsTouchOverUI(glm::vec2 screenPoint) {
    const Engine::InputState& input = Engine::World::Current().input;
    // The UI test is an optional callback; while none is set, no tap counts as being over the UI.
    return input.pointerOverUI && input.pointerOverUI(screenPoint);
}

void Gameplay::Update() {
    if (gameState == GameState::Playing && !inputBlocked) ReadTap();
}

void Gameplay::ReadTap() {
    if (!Engine::Input::GetMouseButtonDown()) return;
    const glm::vec2 point = Engine::Input::mousePosition();
    if (IsTouchOverUI(point)) return;
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    const Engine::Ray ray = camera->ScreenPointToRay(point);
    Engine::RaycastHit hit;
    // The ray sees BusMask only, so things on other layers do not shield a bus from the tap. The
    // nearest hit must also carry the Car tag, or the tap is ignored.
    if (!Engine::Physics::Raycast(ray, hit, TapRayLength, Layers::BusMask) || hit.node->tag != TagKeys::Car) return;
    if (Car* car = hit.node->GetComponent<Car>()) car->OnClicked();
}

void Gameplay::OnCarEnterArea(Car*, PlaceArea*) { CheckFail(); }

void Gameplay::CheckFail() {
    if (result != BoardResult::Playing || !stickmanQueue || !exitArea) return;
    // Nothing is decided while a bus is driving to a bay or a passenger is walking, since either
    // can still change which colours fit.
    if (!pathHelper->commingCars.empty() || !stickmanQueue->movingToCarStickman.empty()) return;
    // A free bay gives hope only while a bus is left on the lot to fill it; with an empty lot the
    // test goes on in spite of free bays.
    if (exitArea->IsHaveEmptyArea() && !lstCar.empty()) return;
    // The next passenger is the front of the line or, when nobody stands there, the first colour
    // still to come. With neither, no passenger is waiting and the board cannot be lost here.
    int nextColor = 0;
    if (!stickmanQueue->stickmans.empty())
        nextColor = stickmanQueue->stickmans.front()->colorIndex;
    else if (!stickmanQueue->colorItems.empty())
        nextColor = stickmanQueue->colorItems.front();
    else
        return;
    // If the next passenger has colour 3 and the row can still place colour 3, play goes on,
    // whatever the colours further back.
    if (exitArea->CanPlaceColor(nextColor)) return;
    // Set before the sequence starts, so a further call returns at the first test and the lose
    // sequence cannot start twice.
    result = BoardResult::Lost;
    inputBlocked = true;  // the input-blocking overlay of the lose sequence
    StartCoroutine(LoseSequence());
}

void Gameplay::OnStickmanCleared() {
    // Stored before the pause, with what the level earned: a player who quits while the win shows still
    // finds the next level and its reward.
    OnLevelWon.Dispatch(playingLevel);
    SetLevelIndex(playingLevel);
    PlayEffect(winConfetti);
    StartCoroutine(WinSequence());
}

Engine::Task Gameplay::WinSequence() {
    // exitCars holds the full buses that have not been released yet, so the win dialog waits for
    // the last of them and then one second more. Until then result stays Playing.
    co_await Engine::Until([this] { return pathHelper->exitCars.empty(); });
    co_await Engine::Seconds(1.0f);
    result = BoardResult::Won;
    inputBlocked = true;  // the win dialog covers the board from here on
    Engine::Log::Info("Level {} won: the win dialog opens", playingLevel);
    // Unscaled time is not affected by a slowed or paused game clock. The cast drops the fraction,
    // so 75.9 seconds are logged as 75.
    FirebaseManager::Instance()->LogEvent_play_time(static_cast<long long>(Engine::Time::unscaledTime() - timePlayGame));
    OnShowWinPopup.Dispatch(playingLevel);
}
