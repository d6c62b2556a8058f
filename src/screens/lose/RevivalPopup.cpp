/*
 * Runs the behaviour both revival offers share: it fills in the price and video button, takes the
 * coins or the reward, and reports the answer. The stored onRevival doubles as the state: the
 * offer is open while it is set, and Answer empties it, so later taps and late rewards stop at
 * Answered(). RevivalPopup passes in each offer's own Dismiss and its spend and reward points.
 */
#include "screens/lose/RevivalPopup.h"

#include <utility>

#include "board/gameplay/Gameplay.h"
#include "passengers/queue/NumberDisplayBoard.h"
#include "platform/core/Log.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "playerdata/data/DataManager.h"
#include "screens/hud/PopupGameplayToast.h"
#include "screens/popup/PopupBinder.h"
#include "screens/shell/Manager.h"
#include "screens/lose/RevivalPrice.h"
#include "tables/analytics/FirebaseManager.h"

namespace {

int Coins() { return DataManager::Instance()->GameCurrencyPrefs().coin; }

// The board's remaining-passenger percent, sent with the rewarded-ad request.
int RoadPercent() {
    const Gameplay* board = Gameplay::Instance();
    // Without a board the percent is sent as 0.
    return board && board->Board() ? board->Board()->GetPercent() : 0;
}

}  // namespace

void RevivalOffer::BindParts(Corvan::Framework::PopupBinder& binder, std::function<void()> coin, std::function<void()> video,
                             std::function<void()> close) {
    binder.Bind("Panel/ButtonCoin/txtPrice", txtPrice);
    binder.Bind("Panel/ButtonVideo", objVideo);
    binder.Bind("Panel/ButtonVideo/Badge/txtTimesUseVideo", txtTimesUseVideo);
    binder.Bind("Panel/ButtonCoin", ButtonCoin);
    binder.Bind("Panel/ButtonVideo", ButtonVideo);
    binder.Bind("Panel/ButtonClose", ButtonClose);
    if (!binder.Ok()) return;
    ButtonCoin->onClick.AddListener(std::move(coin));
    ButtonVideo->onClick.AddListener(std::move(video));
    ButtonClose->onClick.AddListener(std::move(close));
}

void RevivalOffer::Fill() {
    const int price = DB_PopupConfig_Model_.coin;
    txtPrice->text = std::to_string(price);
    // RevivalVideoButton decides from the balance, price, limit and uses so far whether the button
    // shows and what its counter reads. An empty counter hides the badge, which is the text's
    // parent node.
    const RevivalVideo video = RevivalVideoButton(Coins(), price, DB_PopupConfig_Model_.number, countTimesUsed);
    objVideo->SetActive(video.shown);
    txtTimesUseVideo->node()->Parent()->SetActive(!video.counter.empty());
    txtTimesUseVideo->text = video.counter;
}

void RevivalOffer::Answer(RevivalAnswer answer) {
    // Cleared before the call, so Answered() is already true while the callback runs, and a path
    // from it back into Answer does nothing.
    LoseScreens::OnRevival pending = std::move(onRevival);
    onRevival = nullptr;
    if (pending) pending(answer);
}

void RevivalOffer::OnCoin(void (*dismiss)(), CoinOutPoint out) {
    if (Answered()) return;
    const int price = DB_PopupConfig_Model_.coin;
    // SubCoin refuses a short balance (and a negative price) and changes nothing: then no revival.
    if (!DataManager::Instance()->GameCurrencyPrefs().SubCoin(price)) {
        Engine::Log::Info("Revival refused: {} coins, the price is {}", Coins(), price);
        PopupGameplayToast::Show(Engine::Localize("Revival/txt_not_enough_coins"));
        // onRevival is kept on a refusal, so the offer stays open and the player can still pay,
        // watch a video or close. With 80 coins and a price of 100, nothing is spent and the shop
        // opens.
        if (Gameplay* board = Gameplay::Instance()) board->Shop();
        return;
    }
    // The coins are already spent here. The answer comes last because its callback may move the
    // game on; its second value, false, marks a revival that was not earned by video.
    dismiss();
    FirebaseManager::Instance()->LogEvent_material_out(price, out);
    Answer({true, false});
}

void RevivalOffer::OnVideo(void (*dismiss)(), RewardPoint point, Engine::Handle<Corvan::Framework::BasePopup> popup) {
    if (Answered()) return;
    // The handle is captured beside `this` because the offer may be destroyed before the reward
    // arrives: it is tested first, before Answered() reads the object. If the player closes the
    // offer while the ad is pending, Answer({}) has emptied onRevival and the reward is dropped.
    Manager::Instance()->ShowRewardedAd(point, RoadPercent(), {}, [this, dismiss, popup] {
        // The reward may come in after the offer went some other way, or with its scene.
        if (!popup || Answered()) return;
        dismiss();
        Answer({true, true});
    });
}
