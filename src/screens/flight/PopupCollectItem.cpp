/*
 * Collect stores the reward and both points, and Init starts SpawnItems only when there is a
 * target. SpawnItems paces the icons and leaves each to its own FlyItem coroutine, so several are
 * in the air together. Unlike the coin flight, it tells no counter about arrivals.
 */
#include "screens/flight/PopupCollectItem.h"

#include <algorithm>

#include "framework/pool/PoolKeys.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/flight/FlightPath.h"
#include "screens/flight/Flyer.h"
#include "screens/popup/PopupBinder.h"

void PopupCollectItem::Collect(const RewardInfo& rewardInfo, glm::vec2 from, std::optional<glm::vec2> to) {
    Open([&](PopupCollectItem& popup) {
        popup.rewardInfo = rewardInfo;
        popup.from = from;
        popup.to = to;
    });
}

const char* PopupCollectItem::IconOf(CurrencyType type) {
    switch (type) {
        case CurrencyType::Shuffle: return "BoosterShuffle";
        case CurrencyType::VIP: return "BoosterVip";
        case CurrencyType::Pumpkin: return "Pumpkin";
        default: return "BoosterSort";
    }
}

void PopupCollectItem::Bind(Corvan::Framework::PopupBinder& binder) {
    binder.Bind("Parent", parent);
    FlightPath::RaiseOverPopups(*node());
}

void PopupCollectItem::Init() {
    BasePopup::Init();
    if (to) StartCoroutine(SpawnItems(rewardInfo, from, *to));
}

int PopupCollectItem::Flying() const { return parent ? static_cast<int>(parent->node()->Children().size()) : 0; }

// The reward is taken by value because the coroutine runs on across its waits, while a later
// Collect may overwrite the popup's rewardInfo.
Engine::Task PopupCollectItem::SpawnItems(RewardInfo reward, glm::vec2 start, glm::vec2 end) {
    // A reward of 3 gives 3 icons and one of 25 gives 10; zero or a negative number gives none.
    const int icons = std::clamp(reward.number, 0, MaxIcons);
    for (int i = 0; i < icons; ++i) {
        if (Flyer* item = FlightPath::Spawn(Corvan::Framework::PoolKeys::item, *parent, start, i)) {
            // A pooled icon may still carry the sprite of an earlier reward, so it is set at each
            // spawn.
            item->image->sprite = IconOf(reward.rewardType);
            StartCoroutine(FlyItem(item, end));
        }
        co_await Engine::Seconds(timeDelay);
    }
}

Engine::Task PopupCollectItem::FlyItem(Flyer* item, glm::vec2 end) {
    co_await Engine::RealSeconds(FlightPath::WaitSeconds);
    co_await FlightPath::FlyTo(*item, *parent, end).WaitForCompletion();
    item->node()->SetActive(false);  // home to its pool
}

void PopupCollectItem::OnDisable() {
    BasePopup::OnDisable();
    if (parent) FlightPath::ReturnAll(*parent);
}
