// The coin flight: ten coins burst out around `from`, then fly to `to` or to the coin counter (raised
// over the popups meanwhile, pulsing as each lands). The coins were credited when the reward was
// granted; the flight only shows them. Never dismissed: it stays as an empty overlay that takes no
// taps, on a layer of its own over the scene's popups.
#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "screens/popup/PopupClass.h"

namespace Engine {
class RectTransform;
}

class CoinValidate;
class Flyer;

class PopupCollectCoin : public Corvan::Framework::PopupClass<PopupCollectCoin> {
public:
    static constexpr float timeDelay = 0.1f;        // between two spawns, game time
    static constexpr int FlyerCount = 10;           // whatever the amount
    static constexpr float DropBackSeconds = 1.0f;  // after the last arrival, the counter drops back

    // Shows `coinAmount` coins (already credited) flying from `from` (screen pixels) to `to`, or to the
    // coin counter when none; with no counter nothing flies.
    static void Collect(glm::vec2 from, int coinAmount, std::optional<glm::vec2> to);

    int coinAmount = 0;
    glm::vec2 from{0.0f};
    std::optional<glm::vec2> to;
    Engine::RectTransform* parent = nullptr;  // the container of the flyers

    // Coins in the air now.
    int Flying() const;

    void Init() override;
    void Bind(Corvan::Framework::PopupBinder& binder) override;

protected:
    void OnDisable() override;

private:
    Engine::Task SpawnCoins(glm::vec2 start, std::optional<glm::vec2> end);
    Engine::Task FlyCoin(Flyer* coin, std::optional<glm::vec2> end, bool last);
    void Land(bool last);

    Engine::TweenHandle dropBack;
    Engine::Handle<CoinValidate> raised;  // the counter shown in top while coins fly to it
};
