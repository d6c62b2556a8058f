/*
 * Decides what a won level earns and puts it in the Manager's reward queue. The win dialog uses
 * the same rules to choose its view, so what it shows and what is queued follow one source.
 * PayLeftovers empties the queue without the dialog.
 */
#include "screens/win/WinRewards.h"

#include "monetisation/RewardRouting.h"
#include "platform/core/Log.h"
#include "playerdata/data/DataManager.h"
#include "seasonpass/BusPass.h"
#include "screens/shell/Manager.h"
#include "screens/shell/SceneKeys.h"
#include "tables/DataConnector.h"

namespace WinRewards {

bool IsBackToHome(int level) { return level >= LevelUnlockBusPassEvent - 1; }

bool ShowsPumpkin(int level) { return BusPass::IsClaimPumpkin() || level == LevelUnlockBusPassEvent - 1; }

int WinCoins() {
    const DB_PopupConfig_Model* row = DataConnector::Instance()->GetDB_PopupConfig_Model(PopupConfigType::Win);
    // A missing row counts as no coins.
    return row ? row->coin : 0;
}

bool OffersDouble(int level) {
    const DB_PopupConfig_Model* row = DataConnector::Instance()->GetDB_PopupConfig_Model(PopupConfigType::Win);
    return level > 1 && row && row->number != 0;
}

void QueueEarned(int level) {
    Manager& manager = *Manager::Instance();
    manager.AddWinReward({RewardInfo(CurrencyType::Coin, WinCoins()), CoinInPoint::win});
    // With an unlock level of 6, level 5 meets both conditions by itself, while later levels also
    // need the pass to be collecting.
    if (IsBackToHome(level) && ShowsPumpkin(level))
        manager.AddWinReward({RewardInfo(CurrencyType::Pumpkin, PumpkinReward), CoinInPoint::win});
}

void PayLeftovers() {
    std::vector<WinReward>& queue = Manager::lstWinReward();
    if (queue.empty()) return;
    Engine::Log::Info("{} win reward(s) left unpaid by the last run: paid now", queue.size());
    GameData& data = DataManager::Instance()->GameData();
    // The rewards are moved out and the queue emptied before the first is paid, so a reward cannot
    // be found in the queue again while it is being paid. The clear is needed because a moved-from
    // vector has no guaranteed content.
    const std::vector<WinReward> unpaid = std::move(queue);
    queue.clear();
    for (const WinReward& reward : unpaid) RewardRouting::ClaimReward(data, reward.rewardInfo, reward.coinInPoint);
}

}  // namespace WinRewards
