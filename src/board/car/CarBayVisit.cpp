// A bus in its bay: the turn into the bay on arrival, the milestone events, and the exit effect.
#include "board/car/Car.h"

#include "board/scene/EffectPrefabs.h"
#include "framework/audio/AudioManager.h"
#include "passengers/emoji/EmojiManager.h"
#include "passengers/bays/PlaceArea.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float TurnIntoBaySeconds = 0.1f;
}

void Car::OnArrivedInBay() {
    FinishEnterArea(PlaceArea);
    StopEffect(smokeFx);
}

void Car::FinishEnterArea(::PlaceArea* bay) {
    Engine::Tween::Rotate(node(), bay->node()->Rotation(), TurnIntoBaySeconds).SetEase(Engine::Ease::Linear);
    OnCarEnterArea.Dispatch(this, bay);
}

void Car::ExitArea(::PlaceArea* bay) {
    if (EmojiManager* emoji = EmojiManager::Instance())
        for (Stickman* stickman : stickmans) emoji->RemoveInCarStickman(stickman);
    OnCarExitArea.Dispatch(bay, this);
}

void Car::ExitEffect() {
    Corvan::Framework::AudioManager::Play("CarFull");
    PlayEffect(smokeFx);
}
