// The item flight: one icon per unit of a booster or pumpkin reward bursts out around `from` and flies
// to `to`; with no `to` nothing flies. The goods were credited when the reward was granted. Never
// dismissed; takes no taps; drawn on the flights' layer over the popups.
#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "playerdata/economy/RewardInfo.h"
#include "screens/popup/PopupClass.h"

namespace Engine {
class RectTransform;
}

class Flyer;

class PopupCollectItem : public Corvan::Framework::PopupClass<PopupCollectItem> {
public:
    static constexpr float timeDelay = 0.1f;  // between two spawns, game time
    static constexpr int MaxIcons = 10;       // a larger number flies as this many

    static void Collect(const RewardInfo& rewardInfo, glm::vec2 from, std::optional<glm::vec2> to);
    // The icon of a reward: Shuffle, Sort, VIP, and the season pass's pumpkin; others show the Sort icon.
    static const char* IconOf(CurrencyType type);

    RewardInfo rewardInfo;
    glm::vec2 from{0.0f};
    std::optional<glm::vec2> to;
    Engine::RectTransform* parent = nullptr;

    int Flying() const;

    void Init() override;
    void Bind(Corvan::Framework::PopupBinder& binder) override;

protected:
    void OnDisable() override;

private:
    Engine::Task SpawnItems(RewardInfo reward, glm::vec2 start, glm::vec2 end);
    Engine::Task FlyItem(Flyer* item, glm::vec2 end);
};
