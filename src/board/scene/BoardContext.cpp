/*
 * Creates a world's BoardContext the first time it is asked for and ties the clearing of the
 * board's static events to that world's teardown. Later calls find the context in the world's
 * services.
 */
#include "board/scene/BoardContext.h"

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "framework/events/Server.h"
#include "passengers/queue/NumberDisplayBoard.h"
#include "passengers/queue/StickmanQueue.h"
#include "platform/core/World.h"

namespace {

// The board's events are class-wide by design; their listeners belong to the world that added them.
void RemoveBoardListeners() {
    // Static events outlive the world, so a listener left here could be called after the objects
    // it uses are gone. A new class-wide board event needs its own line in this list.
    Car::OnStickmanPlaced.RemoveAllListeners();
    Car::OnClickFullSlot.RemoveAllListeners();
    Car::OnCarStartMoving.RemoveAllListeners();
    Car::OnCarExitArea.RemoveAllListeners();
    Car::OnCarEnterArea.RemoveAllListeners();
    Gameplay::OnShowWinPopup.RemoveAllListeners();
    Gameplay::OnLevelWon.RemoveAllListeners();
    Gameplay::OnLoseSequence.RemoveAllListeners();
    Gameplay::OnToast.RemoveAllListeners();
    Gameplay::OnShowHud.RemoveAllListeners();
    Gameplay::OnPlayReplayAnimation.RemoveAllListeners();
    Gameplay::OnBackToMainMenu.RemoveAllListeners();
    Gameplay::OnStageTransition.RemoveAllListeners();
    Gameplay::OnOpeningOffers.RemoveAllListeners();
    StickmanQueue::OnStickmanSpawnDone.RemoveAllListeners();
    NumberDisplayBoard::OnStickmanCleared.RemoveAllListeners();
    Corvan::Framework::Server::RemoveAllListeners();
}

}  // namespace

BoardContext& BoardContext::Of(Engine::World& world) {
    if (BoardContext* context = world.services.Find<BoardContext>()) return *context;
    // Reached only when the context is first made, so repeated calls do not add the teardown hook
    // again.
    world.AtTeardown(&RemoveBoardListeners);
    return world.services.Emplace<BoardContext>();
}

BoardContext& BoardContext::Current() { return Of(Engine::World::Current()); }
