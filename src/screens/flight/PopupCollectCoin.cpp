/*
 * Collect stores the flight's data on the popup, and Init starts SpawnCoins, which starts a
 * separate FlyCoin coroutine for each icon so that the flights overlap. Without a fixed target the
 * coins go to the coin counter, which `raised` remembers until DropBackSeconds after the last
 * landing. OnDisable ends that raise early and sends the icons back.
 */
#include "screens/flight/PopupCollectCoin.h"

#include "framework/pool/PoolKeys.h"
#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"
#include "screens/flight/FlightPath.h"
#include "screens/flight/Flyer.h"
#include "screens/hud/CoinValidate.h"
#include "screens/popup/PopupBinder.h"
#include "screens/shell/Manager.h"

void PopupCollectCoin::Collect(glm::vec2 from, int coinAmount, std::optional<glm::vec2> to) {
    Open([&](PopupCollectCoin& popup) {
        popup.from = from;
        popup.coinAmount = coinAmount;
        popup.to = to;
    });
}

void PopupCollectCoin::Bind(Corvan::Framework::PopupBinder& binder) {
    binder.Bind("Parent", parent);
    FlightPath::RaiseOverPopups(*node());
}

void PopupCollectCoin::Init() {
    BasePopup::Init();
    StartCoroutine(SpawnCoins(from, to));
}

// Counts the nodes under the container instead of keeping a tally; before Bind has set the
// container the answer is 0.
int PopupCollectCoin::Flying() const { return parent ? static_cast<int>(parent->node()->Children().size()) : 0; }

Engine::Task PopupCollectCoin::SpawnCoins(glm::vec2 start, std::optional<glm::vec2> end) {
    CoinValidate* counter = Manager::HasInstance() ? Manager::Instance()->CoinCollect() : nullptr;
    if (!end && !counter) co_return;
    for (int i = 0; i < FlyerCount; ++i) {
        if (!end) {
            // Re-read each time: the counter may have gone with its page.
            counter = Manager::Instance()->CoinCollect();
            if (!counter) co_return;
            counter->ShowInTop(true);
            raised = counter;
        }
        // Only index 9 of the ten carries `last`, and its landing starts the counter's drop back.
        if (Flyer* coin = FlightPath::Spawn(Corvan::Framework::PoolKeys::coin, *parent, start, i))
            StartCoroutine(FlyCoin(coin, end, i == FlyerCount - 1));
        co_await Engine::Seconds(timeDelay);
    }
}

Engine::Task PopupCollectCoin::FlyCoin(Flyer* coin, std::optional<glm::vec2> end, bool last) {
    Engine::Node* flyer = coin->node();
    co_await Engine::RealSeconds(FlightPath::WaitSeconds);
    // Looked up after the wait, since the counter may have gone meanwhile; the coin then goes home
    // without flying.
    CoinValidate* counter = raised.Get();
    if (!end && !counter) {
        flyer->SetActive(false);
        co_return;
    }
    const glm::vec2 target = end ? *end : FlightPath::ScreenCentre(*counter->CoinPoint());
    co_await FlightPath::FlyTo(*coin, *parent, target).WaitForCompletion();
    flyer->SetActive(false);  // home to its pool
    if (!end) Land(last);
}

void PopupCollectCoin::Land(bool last) {
    CoinValidate* counter = raised.Get();
    if (!counter) return;
    counter->OnScale(1);
    if (!last) return;
    // Replaces a drop back still waiting from an earlier flight, so one timer at most is pending.
    dropBack.Kill();
    dropBack = Engine::Tween::DelayedCall(DropBackSeconds, [this] {
        if (CoinValidate* shown = raised.Get()) shown->ShowInTop(false);
        raised = {};
    }, true);
}

void PopupCollectCoin::OnDisable() {
    BasePopup::OnDisable();
    dropBack.Kill();
    // The drop back killed above would have lowered the counter, so it is done here.
    if (CoinValidate* shown = raised.Get()) shown->ShowInTop(false);
    raised = {};
    if (parent) FlightPath::ReturnAll(*parent);
}
