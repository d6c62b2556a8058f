/*
 * Shows the stored coin balance and animates its changes. currencyValue is the number on screen,
 * DataManager holds the real one, and CountTo moves the first towards the second. ShowInTop sets
 * `holding`, during which balance events are ignored; the first OnScale clears it and starts the
 * count.
 */
#include "screens/hud/CoinValidate.h"

#include <charconv>

#include "framework/events/Server.h"
#include "framework/pool/PoolKeys.h"
#include "platform/core/World.h"
#include "platform/scene/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "playerdata/data/DataManager.h"
#include "playerdata/events/PlayerEvents.h"
#include "screens/popup/ScreenSound.h"
#include "screens/shell/Manager.h"

using Corvan::Framework::Server;

namespace {

int Balance() { return DataManager::Instance()->GameCurrencyPrefs().coin; }

}  // namespace

void CoinValidate::Awake() {
    canvas = node()->GetComponent<Engine::Canvas>();
    if (!canvas) canvas = node()->AddComponent<Engine::Canvas>();
    canvas->sortingOrder = TopSortingOrder;
}

void CoinValidate::ShowInTop(bool value) {
    // SpawnCoins calls this before each coin. Leaving early when nothing changes keeps a later
    // call from setting `holding` again after the first coin has landed.
    if (!canvas || canvas->overrideSorting == value) return;
    canvas->overrideSorting = value;
    holding = value;
    if (value)
        count.Kill();
    else
        CountTo(Balance());
}

bool CoinValidate::IsShownInTop() const { return canvas && canvas->overrideSorting; }

void CoinValidate::OnEnable() {
    currencyValue = Balance();
    Show(currencyValue);
    Server::Get<::OnCoinChanged>().AddListener({this, &CoinValidate::OnCoinChanged});
    CountTo(currencyValue);
    if (Manager::HasInstance()) Manager::Instance()->RegisterCoinCollect(this);
}

void CoinValidate::Start() { CountTo(Balance()); }

void CoinValidate::OnDisable() {
    Server::Get<::OnCoinChanged>().RemoveListener({this, &CoinValidate::OnCoinChanged});
    ShowInTop(false);
    count.Kill();  // after the drop back, whose count would outlive the counter
    if (Manager::HasInstance()) Manager::Instance()->UnregisterCoinCollect(this);
}

void CoinValidate::OnCoinChanged(int balance) {
    // A balance skipped here is not lost, because the count that ends the hold reads the stored
    // one.
    if (!holding) CountTo(balance);
}

void CoinValidate::CountTo(int balance) {
    count.Kill();
    // Starting from the number on screen avoids a jump: if 100 to 200 is interrupted at 140 by a
    // balance of 250, the new count runs from 140 to 250.
    count = Engine::Tween::Value<int>(currencyValue, balance, CountSeconds, [this](int value) {
        currencyValue = value;
        Show(value);
    });
}

void CoinValidate::Show(int value) {
    if (!txtValue) return;
    // A 32-bit int needs at most 11 characters with its sign; to_chars adds no terminator, hence
    // the explicit end.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    txtValue->SetText(std::string(digits, end));
}

void CoinValidate::OnScale(int) {
    if (holding) {
        holding = false;
        CountTo(Balance());
    }
    Corvan::Framework::PlayScreenSound(ArrivalSound);
    // Coins can land closer together than a pulse lasts, and two pulses would fight over the
    // scale.
    Engine::Tween::Kill(node());
    Engine::Tween::Sequence()
        .Append(Engine::Tween::Scale(node(), PulseScale, PulseSeconds))
        .Append(Engine::Tween::Scale(node(), 1.0f, PulseSeconds));
    Engine::SpawnPools& pools = Engine::World::Current().spawnPools;
    if (!pools.Exists(Corvan::Framework::PoolKeys::coin_impart)) return;
    if (Engine::Node* impact = pools.Spawn(Corvan::Framework::PoolKeys::coin_impart, CoinPoint())) {
        impact->localScale = glm::vec3(1.0f);
        impact->localPosition = glm::vec3(0.0f);
    }
}
