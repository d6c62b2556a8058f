// The controller of one board: picks and lays out the level, turns taps into bus choices, keeps the
// board state, runs the fail check and the win and lose sequences. Reached through Instance().
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "board/booster/Booster_Sort.h"
#include "board/gameplay/GameState.h"
#include "board/level/Level.h"
#include "board/gameplay/LoseScreens.h"
#include "board/level/LevelListSo.h"
#include "framework/events/BaseEvent.h"
#include "platform/scene/Behaviour.h"
#include "playerdata/records/Saturating.h"

class Car;
class ExitArea;
class Gara;
class NumberDisplayBoard;
class PathHelper;
class PlaceArea;
class StickmanQueue;
class ThemeManager;

// How the level ended, for tools and tests; Playing until a sequence decides it.
enum class BoardResult { Playing, Won, Lost };

class Gameplay : public Engine::Behaviour {
public:
    static Gameplay* Instance() { return instance.Get(); }

    // Hooks where the dialogs take over: the level number is the payload.
    static inline Corvan::Framework::BaseEvent<int> OnShowWinPopup;    // the win dialog opens now
    // The last passenger sat down: the screens queue what the level earned, so that it is stored in the
    // same save as the level advance that follows at once.
    static inline Corvan::Framework::BaseEvent<int> OnLevelWon;
    static inline Corvan::Framework::BaseEvent<int> OnLoseSequence;    // the lose sequence starts now
    // A short notice for the HUD's toast: the localisation term of its text.
    static inline Corvan::Framework::BaseEvent<const char*> OnToast;
    // The board starts: the screens show the HUD with this board's entries and level number.
    static inline Corvan::Framework::BaseEvent<Gameplay&> OnShowHud;
    // The HUD's replay was confirmed: the screens play the replay animation, then call ReplayTransition.
    // With no listener the transition runs at once.
    static inline Corvan::Framework::BaseEvent<Gameplay&> OnPlayReplayAnimation;
    // The return to the main menu loads the menu through the app shell, which the board does not know:
    // the shell listens here. With no listener the next board opens instead.
    static inline Corvan::Framework::BaseEvent<> OnBackToMainMenu;
    // The stage transition: the screens cover the screen with their curtain and call LoadBoardScene once
    // it is covered. With no listener the board scene loads at once.
    static inline Corvan::Framework::BaseEvent<> OnStageTransition;
    // The board has laid its level out: the shell asks the offer sequencer whether an offer opens before
    // play (when the board follows another), and shows the hard-level notice.
    static inline Corvan::Framework::BaseEvent<Gameplay&> OnOpeningOffers;

    // Scene objects, set by the scene builder.
    ::ExitArea* exitArea = nullptr;
    ::PathHelper* pathHelper = nullptr;
    ::StickmanQueue* stickmanQueue = nullptr;
    NumberDisplayBoard* board = nullptr;
    Engine::Node* levelParent = nullptr;
    ThemeManager* themeManager = nullptr;  // the scenery; the theme table picks its type at start
    Engine::Node* winConfetti = nullptr;   // thrown over the lot as the last passenger sits down

    std::vector<Car*> lstCar;  // buses standing on the lot that have not set off for a bay (see BusBayRelation)
    std::vector<Car*> entryCars;  // the bus laid out from each entry of the level (null: a garage or a skipped entry)
    std::vector<Gara*> entryGaras;  // the garage laid out from each entry (null: a bus or a skipped entry)
    GameState gameState = GameState::Playing;
    LevelListSo levelListSo;
    std::optional<Level> currentLevel;
    int playingLevel = 1;  // the level number this board plays: the stored one when it started
    bool isHardLevel = false;  // the hard-level table lists playingLevel
    const LevelWapper* levelWapper = nullptr;  // the list entry being played
    double timePlayGame = 0.0;
    int countTimesUsed_Shuffle = 0;
    int countTimesUsed_Sort = 0;
    int countTimesUsed_VipParking = 0;
    int countRevival = 0;  // revivals paid by video since the board scene was loaded
    Booster_Sort booster_Sort;
    BoardResult result = BoardResult::Playing;

    static inline bool HaveLevelInScene = false;

    // The stored level index (0-based) of the player's progress; setting it stores the record at once.
    static int levelIndex();
    static void SetLevelIndex(int index);
    // The won level's next action: the level after this board's is stored (a win stored it already, so
    // pressing it again or after a replay never skips a level), then that board is loaded, or the main
    // menu when `backToMainMenu`.
    void OnNextButton(bool backToMainMenu);
    // The developer overlay's previous level: the level before this board's (from the first level, the
    // last of the list) is stored, and that board is loaded.
    void OnPreLevelButton();
    // The replay transition (also to the next level): a stage transition whose fill step is LoadBoardScene.
    void ReplayTransition();
    // The fill step: pools reset, tweens stopped, the board scene loaded again.
    static void LoadBoardScene();

    // The HUD's entries, in the order the HUD takes them. The boosters, the shop, the settings and the
    // pack offers come with their own screens: until then each says what it will do.
    void Sort();
    void Shuffle();
    void VIPParkingHelipcoter();
    void Shop();
    void Setting();
    // The replay: its confirmation; confirmed, the replay animation, then the replay transition.
    void Replay();
    // Enters Booster_Sort and runs the Sort booster under the input-blocking overlay, back to Playing at
    // its end. Until the booster's hat exists it runs the revive form of the reordering.
    void SortAction();
    // Offers, each with its close action and whether it opened by itself (true) or by a tap (false).
    void OnVIPSlotPack(const std::function<void()>& onClose, bool isAuto);
    void OnStarterEnjoyPack(const std::function<void()>& onClose, bool isAuto);
    void OnNoAdsPack(const std::function<void()>& onClose, bool isAuto);
    // The return to the main menu: pools reset, a new colour theme, tweens stopped, then the shell's hook.
    void BackToMainMenu();

    // Lays the level out: queue, counter, buses and garages under levelParent.
    void LoadLevel(const Level& level);
    // Starts the lose sequence when no move is left.
    void CheckFail();
    void ChangeGameState(GameState state, bool force = false);
    void AddCarToList(Car* car);
    void RemoveCarFromList(Car* car);

    // True when the screen point is over an interface element.
    static bool IsTouchOverUI(glm::vec2 screenPoint);

    GameState State() const { return gameState; }
    ::ExitArea* ExitArea() const { return exitArea; }
    ::PathHelper* PathHelper() const { return pathHelper; }
    ::StickmanQueue* StickmanQueue() const { return stickmanQueue; }
    NumberDisplayBoard* Board() const { return board; }

    // The level number (levelIndex + 1). Progress stops at the largest int rather than wrap round to
    // level 1.
    static int LevelNumber() { return SaturatingAdd(levelIndex(), 1); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void OnCarEnterArea(Car* car, PlaceArea* bay);
    // The last passenger sat down: the win is decided, and its advance stored at once.
    void OnStickmanCleared();
    void ReadTap();
    bool ChooseLevel();
    Engine::Task WinSequence();
    // Out-of-space notice, the two revival offers, the failed screen; each step waits on its dialog.
    Engine::Task LoseSequence();
    // A revival succeeded: the board is played on.
    void Revive(RevivalAnswer answer);
    // The level is lost for good: the failed screen with its try again, and the loss counted.
    void ShowFailed();
    Engine::Task RunSortBooster();

    bool inputBlocked = false;  // a dialog (or its overlay) covers the board
    static inline Engine::Handle<Gameplay> instance;
};
