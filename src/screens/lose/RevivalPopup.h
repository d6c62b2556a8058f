// What the two revival offers share: the price, the video button with its counter, and the three
// buttons. Each offer answers exactly once; the offers differ in their reward and spend points, the
// order of answer and dismissal on close, and the second one's percent line.
#pragma once

#include <functional>

#include "board/gameplay/LoseScreens.h"
#include "playerdata/economy/Enums.h"
#include "screens/popup/PopupClass.h"
#include "tables/TableRows.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

// The non-template half, so the offers' behaviour lives in one .cpp.
class RevivalOffer {
public:
    Engine::Text* txtPrice = nullptr;
    Engine::Node* objVideo = nullptr;
    Engine::Text* txtTimesUseVideo = nullptr;
    Engine::Button* ButtonCoin = nullptr;
    Engine::Button* ButtonVideo = nullptr;
    Engine::Button* ButtonClose = nullptr;
    int countTimesUsed = 0;
    DB_PopupConfig_Model DB_PopupConfig_Model_{};
    LoseScreens::OnRevival onRevival;

    // Fills the price and the video button from the balance now.
    void Fill();
    // Binds the parts and, when they are all there, hands the three buttons their actions.
    void BindParts(Corvan::Framework::PopupBinder& binder, std::function<void()> coin, std::function<void()> video,
                   std::function<void()> close);
    // Answers once; later calls do nothing.
    void Answer(RevivalAnswer answer);
    bool Answered() const { return !onRevival; }

    // Coins pay: dismiss, spend, log, answer (true, false). Short: the shop over the offer, which stays.
    void OnCoin(void (*dismiss)(), CoinOutPoint out);
    // The reward earned: dismiss, answer (true, true). Not available or not finished: nothing.
    void OnVideo(void (*dismiss)(), RewardPoint point, Engine::Handle<Corvan::Framework::BasePopup> popup);
};

template <class X>
class RevivalPopup : public Corvan::Framework::PopupClass<X>, public RevivalOffer {
public:
    void Init() override {
        Corvan::Framework::BasePopup::Init();
        Fill();
    }
    void Bind(Corvan::Framework::PopupBinder& binder) override {
        BindParts(
            binder, [this] { OnCoin(&X::Dismiss, X::OutPoint); },
            [this] { OnVideo(&X::Dismiss, X::VideoPoint, static_cast<Corvan::Framework::BasePopup*>(this)); },
            [this] { static_cast<X*>(this)->OnClose(); });
    }

protected:
    template <class Store>
    static X* OpenOffer(int used, const DB_PopupConfig_Model& row, LoseScreens::OnRevival answer, Store&& more) {
        X* shown = X::Open([&](X& popup) {
            popup.countTimesUsed = used;
            popup.DB_PopupConfig_Model_ = row;
            popup.onRevival = std::move(answer);
            more(popup);
        });
        // No popup to ask: the offer is declined, so the sequence goes on.
        if (!shown && answer) answer({});
        return shown;
    }
};
