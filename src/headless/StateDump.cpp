/*
 * Collects the state of the running game into one JSON object and writes it to disk.
 * BoardStateJson fills the object from small builders, each giving one part of the dump, and
 * WriteStateDump turns it into text. Board, screens, ads, store and remote configuration may be
 * absent; their keys are still written, with null, an empty value or a plain default, so a reader
 * finds the same top-level keys every time, in the order they are set. Making a dump is not purely
 * reading: the season pass query may open its event.
 */
#include "headless/StateDump.h"

#include "board/car/Car.h"
#include "headless/ScreenProbe.h"
#include "board/gameplay/Gameplay.h"
#include "framework/audio/AudioManager.h"
#include "monetisation/ads/MaxAdsManager.h"
#include "passengers/bays/ExitArea.h"
#include "passengers/bays/PlaceArea.h"
#include "passengers/emoji/EmojiManager.h"
#include "passengers/garage/Gara.h"
#include "passengers/queue/NumberDisplayBoard.h"
#include "passengers/queue/Stickman.h"
#include "passengers/queue/StickmanQueue.h"
#include "platform/services/PurchaseService.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/Node.h"
#include "platform/services/AdSandbox.h"
#include "platform/services/InstalledService.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/storage/AtomicFile.h"
#include "playerdata/data/DataManager.h"
#include "playerdata/records/BusPassPrefs.h"
#include "seasonpass/BusPass.h"
#include "tables/DataConnector.h"

namespace {

// The text is written out here instead of being taken from the enum, so renaming an enumerator
// leaves the dump as it was. There is no default case; a value outside the list reaches the
// "Unknown" at the end.
const char* StateName(GameState state) {
    switch (state) {
        case GameState::Playing: return "Playing";
        case GameState::Booster_Sort: return "Booster_Sort";
        case GameState::Booster_Shuffle: return "Booster_Shuffle";
        case GameState::Booster_VIP: return "Booster_VIP";
        case GameState::CheckingFail: return "CheckingFail";
    }
    return "Unknown";
}

// Anything but a win or a loss reads as "playing", a value outside the enum included.
const char* ResultName(BoardResult result) {
    switch (result) {
        case BoardResult::Won: return "won";
        case BoardResult::Lost: return "lost";
        case BoardResult::Playing: break;
    }
    return "playing";
}

const char* PlaceTypeName(PlaceType type) {
    switch (type) {
        case PlaceType::Normal: return "Normal";
        case PlaceType::Ads: return "Ads";
        case PlaceType::VipIAP: return "VipIAP";
        case PlaceType::VipAds: return "VipAds";
    }
    return "Unknown";
}

// Null slots are left out, so a bay's position in the list can be lower than its index in
// placeAreas: with a bay, a null and a second bay, the second one is entry 1, not 2.
nlohmann::ordered_json Bays(const ExitArea& row) {
    nlohmann::ordered_json bays = nlohmann::ordered_json::array();
    for (const PlaceArea* bay : row.placeAreas) {
        if (!bay) continue;
        // "bus" starts as null, so an empty bay still has the key and a parked bus only replaces
        // its value.
        nlohmann::ordered_json entry{{"type", PlaceTypeName(bay->Type())}, {"locked", bay->Islock()}, {"bus", nullptr}};
        if (const Car* car = bay->Car())
            entry["bus"] = {{"color", car->colorIndex}, {"seats", car->MaxSeat}, {"seated", car->SeatedStickmanNumber}};
        bays.push_back(std::move(entry));
    }
    return bays;
}

// One number for each garage, in child order. Only direct children of levelParent are looked at,
// and one that is inactive in the hierarchy is passed over before its component is asked for.
nlohmann::ordered_json Garages(const Gameplay& gameplay) {
    nlohmann::ordered_json garages = nlohmann::ordered_json::array();
    for (const auto& child : gameplay.levelParent->Children())
        if (const Gara* gara = child->ActiveInHierarchy() ? child->GetComponent<Gara>() : nullptr)
            garages.push_back(gara->CarsLeft());
    return garages;
}

// The line on screen head first, then the passengers not yet on screen.
nlohmann::ordered_json Queue(const StickmanQueue& queue) {
    // Both parts go into one flat list of colour indexes with no mark between them: 2, 2 on screen
    // and 5 still to come give [2, 2, 5].
    nlohmann::ordered_json colors = nlohmann::ordered_json::array();
    for (const Stickman* stickman : queue.stickmans) colors.push_back(stickman->colorIndex);
    for (int color : queue.colorItems) colors.push_back(color);
    return colors;
}

// The emoji bubbles showing, happy ones first, each with where it stands.
nlohmann::ordered_json Emoji() {
    nlohmann::ordered_json shown = nlohmann::ordered_json::array();
    const EmojiManager* emoji = EmojiManager::Instance();
    if (!emoji) return shown;
    // The pairs hold the addresses of the manager's two lists, so the lists are not copied. A
    // bubble that is switched off can still be in its list and is left out below.
    for (const auto& [kind, bubbles] : {std::pair{"happy", &emoji->happyEmojis}, std::pair{"sad", &emoji->sadEmojis}})
        for (const Engine::Node* bubble : *bubbles)
            if (bubble->ActiveSelf()) {
                const glm::vec3 at = bubble->Position();
                shown.push_back({{"kind", kind}, {"position", {at.x, at.y, at.z}}});
            }
    return shown;
}

// The packs the player owns.
nlohmann::ordered_json Packs(const GamePackagePrefs& packs) {
    return {{"starter", packs.starterPackUnlocked},
            {"enjoy", packs.enjoyPackUnlocked},
            {"no_ads", packs.noAdsPackUnlocked},
            {"vip_slot", packs.vipSlotPackUnlocked}};
}

// The player's progress, stocks and packs as stored.
nlohmann::ordered_json Player() {
    // Pumpkins come from the season pass record, not from the currency record that holds the coins
    // and boosters.
    DataManager* data = DataManager::Instance();
    const GameCurrencyPrefs& stock = data->GameCurrencyPrefs();
    return {{"level", data->GameInfoPrefs().LevelReal()},
            {"coins", stock.coin},
            {"pumpkins", data->BusPassPrefs().pumpkin},
            {"boosters", {{"sort", stock.sort}, {"shuffle", stock.shuffle}, {"vip", stock.vip}}},
            {"packs", Packs(data->GamePackagePrefs())}};
}

// The season pass as a state query sees it: like the menu's, the query opens the event once the
// player has reached the opening level.
nlohmann::ordered_json BusPassState() {
    // The state is asked for before the record's fields are read, because the query can open the
    // event; the same answer is then used for the seconds left.
    const BusPassEventState state = BusPass::GetStateBusPassEvent();
    const BusPassPrefs& pass = BusPass::Prefs();
    return {{"state", std::string(EnumName(state))},
            {"level", pass.level},
            {"pumpkins", pass.pumpkin},
            {"seconds_left", BusPass::SecondsLeft(state)}};
}

// One kind of ad: the sandbox's loads and the manager's retry, when each exists.
nlohmann::ordered_json AdKindState(const Engine::AdSandbox* sandbox, const MaxAdsManager* manager, Engine::AdKind kind) {
    // The manager must exist, which AdsState checks. The sandbox may be null: loaded is then false
    // and the loads, no-fills and display failures come from a default Counts.
    nlohmann::ordered_json state;
    // Any kind other than Interstitial is treated as rewarded, here and in the fields below.
    const std::string& unit = kind == Engine::AdKind::Interstitial ? manager->keys.interstitialID : manager->keys.rewardedID;
    state["loaded"] = sandbox && sandbox->IsReady(kind, unit);
    const Engine::AdSandbox::Counts counts = sandbox ? sandbox->CountsOf(kind) : Engine::AdSandbox::Counts{};
    state["loads"] = counts.loads;
    state["no_fills"] = counts.noFills;
    state["display_failures"] = counts.displayFailures;
    state["shown"] = kind == Engine::AdKind::Interstitial ? manager->Shown().interstitialsShown : manager->Shown().rewardedShown;
    state["retry_attempt"] = kind == Engine::AdKind::Interstitial ? manager->retryAttemptInterstitial : manager->retryAttemptRewarded;
    const std::optional<double> retry = manager->RetryIn(kind);
    // Null when the manager gives no retry time, which a number such as 0 could not say. Both
    // branches are wrapped as JSON because the two sides of the conditional must share one type.
    state["retry_in"] = retry ? nlohmann::ordered_json(*retry) : nlohmann::ordered_json(nullptr);
    return state;
}

// The ads as the manager and the sandbox see them; null before the manager exists.
nlohmann::ordered_json AdsState(const Engine::World& world) {
    // Asked before Instance() is used, so a dump made early gets null in place of the whole block.
    if (!MaxAdsManager::HasInstance()) return nullptr;
    const MaxAdsManager* manager = MaxAdsManager::Instance();
    const Engine::AdSandbox* sandbox = Engine::AdSandbox::Find(world);
    const auto& showing = sandbox ? sandbox->Current() : std::nullopt;
    return {{"interstitial", AdKindState(sandbox, manager, Engine::AdKind::Interstitial)},
            {"rewarded", AdKindState(sandbox, manager, Engine::AdKind::Rewarded)},
            {"banner", manager->BannerShown()},
            {"showing", showing ? nlohmann::ordered_json(Engine::AdKindName(showing->kind)) : nlohmann::ordered_json(nullptr)},
            {"rewards", sandbox ? sandbox->Rewards() : 0},
            {"completions", manager->Shown().completions}};
}

// The open popups, the top one first.
nlohmann::ordered_json Popups(const ScreenProbe& screens) {
    nlohmann::ordered_json popups = nlohmann::ordered_json::array();
    for (const std::string& key : screens.OpenPopups()) popups.push_back({{"key", key}});
    return popups;
}

// The latest one-shot sounds, oldest first, as the sound manager logged them.
nlohmann::ordered_json Sounds() {
    nlohmann::ordered_json sounds = nlohmann::ordered_json::array();
    if (const auto* audio = Corvan::Framework::AudioManager::Current())
        for (const auto& play : audio->Log())
            sounds.push_back({{"name", play.name}, {"pitch", play.pitch}, {"volume", play.volume}, {"time", play.time}});
    return sounds;
}

// What the store holds: its active entitlements, and its charges the game has not finished.
nlohmann::ordered_json Entitlements(const Engine::World& world) {
    // No store and a store with nothing active both give an empty list.
    nlohmann::ordered_json held = nlohmann::ordered_json::array();
    if (const Engine::PurchaseService* store = Engine::PurchaseService::Find(world))
        for (const Engine::StoreEntitlement& entitlement : store->Entitlements())
            if (entitlement.active) held.push_back(entitlement.id);
    return held;
}

nlohmann::ordered_json PendingPurchases(const Engine::World& world) {
    nlohmann::ordered_json pending = nlohmann::ordered_json::array();
    if (const Engine::PurchaseService* store = Engine::PurchaseService::Find(world))
        for (const Engine::StoreTransaction& transaction : store->Unfinished())
            pending.push_back({{"id", transaction.id}, {"product", transaction.productId}});
    return pending;
}

// The remote configuration's active values (key to value as the service sent it).
nlohmann::ordered_json RemoteValues(const Engine::World& world) {
    // Starts as an object, not as the default null, so the dump shows {} when no service is
    // installed or it has no values.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    if (const auto* installed = world.services.Find<Engine::InstalledService<Engine::RemoteConfigService>>())
        for (const auto& [key, value] : installed->service->ActiveValues()) values[key] = value;
    return values;
}

}  // namespace

// Without a board, level and hard are looked up outside it, state is null, the counts are 0 and
// the board's lists are empty. Without screens, popups and toasts are empty lists, dialog is null,
// and the scene name comes from the board's node, or is empty when there is no board either.
nlohmann::ordered_json BoardStateJson(const Engine::World& world, const ScreenProbe* screens) {
    nlohmann::ordered_json state;
    state["frame"] = world.time.frameCount;
    const Gameplay* gameplay = Gameplay::Instance();
    if (screens)
        state["scene"] = screens->SceneName();
    else
        state["scene"] = gameplay ? gameplay->node()->GetScene()->Name() : "";
    state["popups"] = screens ? Popups(*screens) : nlohmann::ordered_json::array();
    state["dialog"] = screens ? screens->DialogFigures() : nlohmann::ordered_json(nullptr);
    state["toasts"] = screens ? nlohmann::ordered_json(screens->Toasts()) : nlohmann::ordered_json::array();
    state["level"] = gameplay ? gameplay->playingLevel : Gameplay::LevelNumber();
    state["hard"] = gameplay ? gameplay->isHardLevel : DataConnector::Instance()->IsHardLevel(Gameplay::LevelNumber());
    state["state"] = gameplay ? nlohmann::ordered_json(StateName(gameplay->State())) : nlohmann::ordered_json(nullptr);
    // Reads "playing" without a board as well; the null in "state" tells the two cases apart.
    state["result"] = ResultName(gameplay ? gameplay->result : BoardResult::Playing);
    state["buses_on_lot"] = gameplay ? static_cast<int>(gameplay->lstCar.size()) : 0;
    state["garages"] = gameplay ? Garages(*gameplay) : nlohmann::ordered_json::array();
    // A 0 means either that the count has run out or that there is no display board to ask.
    state["passengers_left"] = gameplay && gameplay->Board() ? gameplay->Board()->stickmanNumber : 0;
    state["bays"] = gameplay && gameplay->ExitArea() ? Bays(*gameplay->ExitArea()) : nlohmann::ordered_json::array();
    state["queue"] = gameplay && gameplay->StickmanQueue() ? Queue(*gameplay->StickmanQueue()) : nlohmann::ordered_json::array();
    state["emoji"] = Emoji();
    // Taken before the season pass is queried, so this block shows the player as stored before
    // that query can open the event.
    state["player"] = Player();
    state["bus_pass"] = BusPassState();
    state["entitlements"] = Entitlements(world);
    state["pending_purchases"] = PendingPurchases(world);
    state["ads"] = AdsState(world);
    state["sounds"] = Sounds();
    state["remote"] = RemoteValues(world);
    return state;
}

// The whole text, indented by two spaces and ended with a newline, is built before any file work
// begins. The return value is that of WriteFileAtomically, so the caller must check it to learn of
// a failed write.
bool WriteStateDump(const Engine::World& world, const std::filesystem::path& file, const ScreenProbe* screens) {
    const std::string text = BoardStateJson(world, screens).dump(2) + "\n";
    return Engine::WriteFileAtomically(file, text);
}
