/*
 * Lets a garage's buses out one at a time. Init places them all, hidden, and TakeNextCarOut moves
 * the front of carQueue into insideCar, whose colour the garage then shows. The end of passenger
 * spawning and each bus that sets off lead to TryRelease, which starts the Release coroutine when
 * no release is running and the exit is clear. Release drives insideCar to the spot in front and
 * keeps it as activeCar until it leaves, which in turn prompts the next release.
 */
#include "passengers/garage/Gara.h"

#include <algorithm>

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "board/level/Layers.h"
#include "board/pool/PoolManager.h"
#include "board/scene/BoardContext.h"
#include "board/scene/ColourMarks.h"
#include "passengers/garage/GarageChecker.h"
#include "passengers/prefabs/GarageModel.h"
#include "passengers/queue/StickmanQueue.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

namespace {

// The stored level index of the garage tutorial level.
constexpr int garageTutorialLevelIndex = 4;
constexpr float tutorialAlpha = 0.18f;
constexpr float doorSeconds = 0.25f;  // the release waits 0.5 s: the door is up before the bus moves

// The renderer is set as the tween's target so that the Kill(transparentBody) in OnDisable finds
// this fade.
Engine::TweenHandle FadeAlpha(Engine::MeshRenderer* renderer, float alpha, float duration) {
    return Engine::Tween::To([renderer] { return renderer->color.a; }, [renderer](float a) { renderer->color.a = a; },
                             alpha, duration)
        .SetTarget(renderer);
}

}  // namespace

void Gara::OnEnable() {
    Car::OnCarStartMoving.AddListener({this, &Gara::OnCarStartMoving});
    StickmanQueue::OnStickmanSpawnDone.AddListener({this, &Gara::OnStickmanSpawnDone});
    isSpawingNewCar = false;
    SetDoorOpen(false);
    if (animator) animator->localScale = glm::vec3(1.0f);  // a reused garage starts shut at once
    insideCar = activeCar = nullptr;
    if (txtCarNumberNode) txtCarNumberNode->SetActive(true);
    step = 0;
}

void Gara::OnDisable() {
    Car::OnCarStartMoving.RemoveListener({this, &Gara::OnCarStartMoving});
    StickmanQueue::OnStickmanSpawnDone.RemoveListener({this, &Gara::OnStickmanSpawnDone});
    if (transparentBody) Engine::Tween::Kill(transparentBody);
    if (txtCarNumberNode) Engine::Tween::Kill(txtCarNumberNode);
    if (animator) Engine::Tween::Kill(animator);
}

// Expects OnEnable to have run first, since that resets insideCar, activeCar and the release flag.
void Gara::Init(const std::vector<int>& types, const std::vector<int>& colors) {
    carIndexList = types;
    colorList = colors;
    // Set before the buses are placed, because TakeNextCarOut reads it to decide whether the next
    // bus is visible.
    isTutorial = Gameplay::levelIndex() == garageTutorialLevelIndex;
    if (txtCarNumberNode && txtPosition) txtCarNumberNode->localPosition = txtPosition->localPosition;
    if (isTutorial) ShowTutorialLook();
    if (transparentBody) transparentBody->node()->SetActive(isTutorial);
    if (opaqueBody) opaqueBody->node()->SetActive(!isTutorial);

    carQueue.clear();
    releasedCars.clear();
    if (types.size() != colors.size())
        Engine::Log::Error("Gara: {} bus types for {} colours; the extra entries are left out", types.size(), colors.size());
    PoolManager* pools = PoolManager::Instance();
    Engine::Node* levelParent = node()->Parent();
    // Uneven lists are cut to the shorter one: three types with two colours give two buses.
    const size_t count = std::min(types.size(), colors.size());
    for (size_t i = 0; pools && i < count; ++i) {
        // The garage and its buses share the level's parent, so the garage's local placement serves.
        const glm::vec3 start = levelParent ? levelParent->InverseTransformPoint(startCarPosition->Position())
                                            : startCarPosition->Position();
        Car* car = pools->PlaceCar(types[i], colors[i], start, node()->localRotation, levelParent);
        // A bus the pool does not supply is skipped, so the counter shows the buses really held,
        // not the length of the level entry.
        if (!car) continue;
        // Queued buses stay active (an inactive pooled bus counts as free); they are unseen and untouchable.
        car->SetLayer(Layers::CarNoCollision);
        // The model is shrunk, not the node; TakeNextCarOut in the tutorial, or else Release,
        // grows it back to 1.
        if (car->model) car->model->localScale = glm::vec3(0.0f);
        carQueue.push_back(car);
    }
    // Moves the first bus from the queue to insideCar. The total is unchanged: with three buses
    // the counter still reads 1 + 2 = 3.
    TakeNextCarOut();
    UpdateCounter();
}

void Gara::ShowTutorialLook() {
    if (txtCarNumberNode && txtTutorialPosition)
        Engine::Tween::LocalMove(txtCarNumberNode, txtTutorialPosition->localPosition, 0.5f).SetDelay(2.5f);
    if (transparentBody) {
        transparentBody->color.a = 1.0f;
        FadeAlpha(transparentBody, tutorialAlpha, 0.5f).SetDelay(2.5f);
    }
}

// A garage without a checker, or with no bus inside, never releases.
bool Gara::CanSpawnNewCar() const {
    return insideCar && garageChecker && garageChecker->IsEmpty(static_cast<BusType>(insideCar->typeIndex));
}

int Gara::CarsLeft() const { return (insideCar ? 1 : 0) + static_cast<int>(carQueue.size()); }

void Gara::TakeNextCarOut() {
    if (carQueue.empty()) {
        // Returning here leaves the body in the colour of the last bus.
        insideCar = nullptr;
        return;
    }
    insideCar = carQueue.front();
    carQueue.pop_front();
    // In the tutorial the body turns see-through, so the waiting bus is shown while still inside.
    if (isTutorial && insideCar->model) Engine::Tween::Scale(insideCar->model, 1.0f, 0.2f);
    if (render) render->color = BoardContext::Current().carManager.GetGaraMaterials(insideCar->colorIndex);
    ColourMarks::Apply(colourMark, insideCar->colorIndex);
}

void Gara::UpdateCounter() {
    txtCarNumber = std::to_string(CarsLeft());
    if (txtCarNumberLabel) txtCarNumberLabel->text = txtCarNumber;
}

void Gara::SetDoorOpen(bool open) {
    doorOpen = open;
    if (!animator) return;
    // Ends a door movement still under way, so that two tweens do not drive the same scale.
    Engine::Tween::Kill(animator);
    Engine::Tween::Scale(animator, {1.0f, open ? GarageModel::DoorRolledUp : 1.0f, 1.0f}, doorSeconds);
}

void Gara::OnStickmanSpawnDone() {
    if (!activeCar) TryRelease();
}

// Called for any bus on the lot. While a released bus stands in front, departures of others are
// ignored. With the front free, any departure may have cleared the probes' path, so each one is
// worth a new try.
void Gara::OnCarStartMoving(Car* car) {
    if (activeCar && activeCar != car) return;
    if (activeCar == car) activeCar = nullptr;
    TryRelease();
}

// Nothing polls the exit: if it is blocked now, the next try comes with the next event.
void Gara::TryRelease() {
    if (!isSpawingNewCar && CanSpawnNewCar()) StartCoroutine(Release());
}

Engine::Task Gara::Release() {
    // Raised before the first wait, so events during the following second (0.5 s for the door, 0.5
    // s of driving) cannot start a second release.
    isSpawingNewCar = true;
    // Kept in a local because TakeNextCarOut replaces insideCar before this coroutine is finished
    // with the bus.
    Car* released = insideCar;
    activeCar = released;
    releasedCars.push_back(released);
    if (Gameplay* gameplay = Gameplay::Instance()) gameplay->AddCarToList(released);
    SetDoorOpen(true);
    co_await Engine::Seconds(0.5f);

    const glm::vec3 end = endCarPosition->Position();
    if (released->model) Engine::Tween::Scale(released->model, 1.0f, 0.3f);
    // The bus is driven to height 0 whatever the height of the end marker.
    co_await Engine::Tween::Move(released->node(), {end.x, 0.0f, end.z}, 0.5f).WaitForCompletion();

    // Taken after the drive, so the counter and the body colour still include the leaving bus
    // until it has stopped in front.
    TakeNextCarOut();
    UpdateCounter();
    released->startPositon = end;
    isSpawingNewCar = false;
    // The bus becomes touchable only now, at its final place and with startPositon set; until this
    // point it cannot set off in the middle of the release.
    released->SetLayer(Layers::Bus);
    SetDoorOpen(false);

    if (isTutorial) {
        ++step;
        // The first release ends the tutorial look: the body turns opaque and the counter returns
        // to its usual place. Later releases just raise step.
        if (step == 1) {
            if (transparentBody) FadeAlpha(transparentBody, 1.0f, 0.5f);
            if (txtCarNumberNode && txtPosition) Engine::Tween::LocalMove(txtCarNumberNode, txtPosition->localPosition, 0.5f);
        }
    }
}
