/*
 * Registers the factories for coins, items and impact rings, and builds their nodes in code. Each
 * node carries an image, its own behaviour and a DelayDespawn holding the key of its pool, which
 * is how it finds its way back. Flyers share one template, while the ring gets a behaviour that
 * replays its animation whenever it is enabled.
 */
#include "screens/flight/FlightPools.h"

#include "framework/pool/DelayDespawn.h"
#include "framework/pool/PoolKeys.h"
#include "platform/core/World.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTween.h"
#include "screens/flight/Flyer.h"

namespace {

namespace Keys = Corvan::Framework::PoolKeys;

// Far past the longest flight: a flyer whose flight was cut short still goes home.
constexpr float FlyerLifetimeCap = 4.0f;

Engine::Image* IconNode(Engine::Node* node, float size) {
    auto* rect = node->AddComponent<Engine::RectTransform>();
    rect->sizeDelta = {size, size};
    auto* image = node->AddComponent<Engine::Image>();
    // Icons fly over live controls, so they must not catch the taps meant for what lies beneath.
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

// F needs the rect and image fields of a flyer, which are filled here because FlightPath positions
// the flyer through rect. The pool argument must be the key of the pool being filled, or the node
// would go home to a different one.
template <class F>
Engine::Node* MakeFlyer(Engine::Node* parent, const char* name, const char* pool, float size, const char* sprite) {
    Engine::Node* node = Engine::Node::Create(name, parent);
    Engine::Image* image = IconNode(node, size);
    image->sprite = sprite;
    auto* flyer = node->AddComponent<F>();
    flyer->rect = node->GetComponent<Engine::RectTransform>();
    flyer->image = image;
    auto* home = node->AddComponent<Corvan::Framework::DelayDespawn>();
    home->poolKey = pool;
    home->duration = FlyerLifetimeCap;
    return node;
}

// The ring grows and fades as it shows.
class CoinImpact final : public Engine::Behaviour {
protected:
    // Runs each time the ring is enabled, not just once: the previous run left it at scale 1.5 and
    // alpha 0, so both are reset before the tweens start.
    void OnEnable() override {
        Engine::Node* ring = node();
        ring->localScale = glm::vec3(0.4f);
        Engine::Tween::Scale(ring, 1.5f, FlightPools::ImpactSeconds).SetEase(Engine::Ease::OutQuad);
        auto* image = ring->GetComponent<Engine::Image>();
        image->color.a = 1.0f;
        Engine::UiTween::Fade(image, 0.0f, FlightPools::ImpactSeconds).SetUpdate(false);
    }
};

Engine::Node* MakeImpact(Engine::Node* parent) {
    Engine::Node* node = Engine::Node::Create("CoinImpact", parent);
    Engine::Image* image = IconNode(node, 130.0f);
    image->preserveAspect = false;
    image->color = {1.0f, 0.86f, 0.35f, 1.0f};
    // Half of the 130 size, which rounds the square into a circle.
    image->cornerRadius = 65.0f;
    image->borderWidth = 10.0f;
    image->borderColor = {1.0f, 0.97f, 0.8f, 1.0f};
    node->AddComponent<CoinImpact>();
    auto* home = node->AddComponent<Corvan::Framework::DelayDespawn>();
    home->poolKey = Keys::coin_impart;
    // Matches the length of the animation, so the ring goes home as it finishes fading.
    home->duration = FlightPools::ImpactSeconds;
    return node;
}

}  // namespace

namespace FlightPools {

void Create(Engine::World& world) {
    Engine::SpawnPools& pools = world.spawnPools;
    // The coin pool stands for all three: if it exists, a repeated call changes nothing. A pool
    // added to this function is therefore made only together with the others.
    if (pools.Exists(Keys::coin)) return;
    pools.CreatePool(Keys::coin, [](Engine::Node* parent) { return MakeFlyer<Coin>(parent, "Coin", Keys::coin, 104.0f, "Coin"); },
                     PreparedCoins);
    pools.CreatePool(Keys::item, [](Engine::Node* parent) { return MakeFlyer<Item>(parent, "Item", Keys::item, 150.0f, "BoosterSort"); },
                     PreparedItems);
    pools.CreatePool(Keys::coin_impart, &MakeImpact, PreparedImpacts);
}

}  // namespace FlightPools
