/*
 * Simulates a purchase store whose charges and entitlements are kept in a ledger under the data
 * folder and whose products come from a catalogue. The constructor turns knobs into outcomes and
 * delays; a request works out its result at once and hands it over later through the world's
 * inbox. Purchase records a charge, Finish closes it, and Initialise hands the charges still open
 * to the pending listener, which must be set beforehand. A catalogue that can't be read leaves the
 * store running, with the reason given to whoever asks for offerings.
 */
#include "platform/services/SandboxStore.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/World.h"

namespace Engine {

namespace {

// Raising the size of 6 without adding an entry would leave a null name, which ByName would then
// compare with a string.
constexpr std::array<std::pair<const char*, SandboxStore::PurchaseOutcome>, 6> PurchaseNames{{
    {"success", SandboxStore::PurchaseOutcome::Success}, {"cancel", SandboxStore::PurchaseOutcome::Cancel},
    {"error", SandboxStore::PurchaseOutcome::Error},     {"late", SandboxStore::PurchaseOutcome::Late},
    {"never", SandboxStore::PurchaseOutcome::Never},     {"twice", SandboxStore::PurchaseOutcome::Twice},
}};
constexpr std::array<std::pair<const char*, SandboxStore::RestoreOutcome>, 6> RestoreNames{{
    {"ledger", SandboxStore::RestoreOutcome::Ledger}, {"none", SandboxStore::RestoreOutcome::None},
    {"noads", SandboxStore::RestoreOutcome::NoAds},   {"vipslot", SandboxStore::RestoreOutcome::VipSlot},
    {"both", SandboxStore::RestoreOutcome::Both},     {"error", SandboxStore::RestoreOutcome::Error},
}};

template <class E, std::size_t N>
std::optional<E> ByName(const std::array<std::pair<const char*, E>, N>& names, const std::string& name) {
    for (const auto& [text, value] : names)
        if (name == text) return value;
    return std::nullopt;
}

// A delay knob: finite, 0 up to an hour.
double Seconds(const Settings& knobs, const char* key, double fallback) {
    const double seconds = knobs.GetDouble(key, fallback);
    // Written as a range that must hold, so NaN gets the fallback along with negative and infinite
    // values; 3600 passes, 3601 does not.
    if (seconds >= 0 && seconds <= 3600) return seconds;
    Log::Warning("Sandbox store: {} {} is not 0 to 3600 seconds; {} used", key, seconds, fallback);
    return fallback;
}

}  // namespace

std::optional<SandboxStore::PurchaseOutcome> SandboxStore::ParsePurchaseOutcome(const std::string& name) {
    return ByName(PurchaseNames, name);
}

std::optional<SandboxStore::RestoreOutcome> SandboxStore::ParseRestoreOutcome(const std::string& name) {
    return ByName(RestoreNames, name);
}

SandboxStore::SandboxStore(World& world, const std::filesystem::path& dataDir, const Settings& knobs)
    : world(world), ledger(dataDir / "store-ledger.json") {
    const std::string file = knobs.GetString("store.catalogue");
    // Without store.catalogue the shipped catalogue is read. A failure is kept as text because
    // FetchOfferings hands it to the caller later.
    Outcome<StoreCatalogue> read = StoreCatalogue::Load(file.empty() ? Assets::Path("store/catalogue.json") : std::filesystem::path(file));
    if (read) catalogue = std::move(*read);
    else catalogueError = "the sandbox catalogue cannot be read: " + read.error;
    if (!catalogue) Log::Error("Sandbox store: {}", catalogueError);
    answerSeconds = Seconds(knobs, "store.answerSeconds", answerSeconds);
    lateSeconds = Seconds(knobs, "store.lateSeconds", lateSeconds);
    const std::string purchase = knobs.GetString("store.purchase", "success");
    if (auto outcome = ParsePurchaseOutcome(purchase)) purchaseOutcome = *outcome;
    else Log::Warning("Sandbox store: store.purchase \"{}\" is unknown; success used", purchase);
    const std::string restore = knobs.GetString("store.restore", "ledger");
    if (auto outcome = ParseRestoreOutcome(restore)) restoreOutcome = *outcome;
    else Log::Warning("Sandbox store: store.restore \"{}\" is unknown; ledger used", restore);
    offeringsFail = knobs.GetString("store.offerings", "ok") == "error";
    finishLost = knobs.GetString("store.finish", "ok") == "lost";
}

void SandboxStore::SetPurchaseOutcome(PurchaseOutcome outcome, double late) {
    purchaseOutcome = outcome;
    // With any other outcome the late argument is ignored and the earlier lateSeconds stays.
    if (outcome == PurchaseOutcome::Late) lateSeconds = late;
}

void SandboxStore::Initialise(const PurchaseSettings& settings) {
    // The key itself stays out of the log.
    Log::Info("Sandbox store: initialised ({}, {}, project key {})", settings.launchMode, settings.environment,
              settings.projectKey.empty() ? "not set" : "set");
    for (const StoreTransaction& open : ledger.Unfinished()) {
        Log::Info("Sandbox store: transaction {} ({}) is charged and not finished: handed over again", open.id,
                  open.productId);
        // The listener is copied as it stands now, so one set after Initialise doesn't reach these
        // tasks, and the null check covers a start without any. Handing a charge over doesn't
        // close it: only Finish does.
        world.inbox.PostAfter(answerSeconds, [listener = pendingListener, open] {
            if (listener) listener(open);
        });
    }
}

void SandboxStore::FetchOfferings(std::function<void(std::vector<StoreOffering>, std::string)> onAnswer) {
    std::vector<StoreOffering> offerings;
    std::string error = catalogueError;
    if (offeringsFail) error = "the sandbox store fails the offerings request (store.offerings)";
    else if (catalogue) offerings = catalogue->Offerings();
    world.inbox.PostAfter(answerSeconds, [onAnswer = std::move(onAnswer), offerings = std::move(offerings), error] {
        onAnswer(offerings, error);
    });
}

void SandboxStore::Purchase(const std::string& productId, std::function<void(PurchaseResult)> onAnswer) {
    PurchaseResult result;
    // A missing product isn't an error yet, since Cancel, Error and Never end without looking at
    // it.
    const CatalogueProduct* product = catalogue ? catalogue->Find(productId) : nullptr;
    double delay = answerSeconds;
    int answers = 1;
    switch (purchaseOutcome) {
        case PurchaseOutcome::Cancel:
            result.error = "the player cancelled the purchase";
            result.cancelled = true;
            break;
        case PurchaseOutcome::Error: result.error = "the sandbox store refused the purchase (store.purchase error)"; break;
        // Returning here skips the ledger too: no charge is recorded and onAnswer is dropped
        // uncalled.
        case PurchaseOutcome::Never: Log::Info("Sandbox store: purchase of {} will never be answered", productId); return;
        case PurchaseOutcome::Late: delay = lateSeconds; break;
        case PurchaseOutcome::Twice: answers = 2; break;
        case PurchaseOutcome::Success: break;
    }
    // Only outcomes that set no error reach the ledger. Late and Twice therefore charge at once,
    // before any answer is due, so a game closed while waiting can still get the charge from
    // Initialise at its next start.
    if (result.error.empty()) {
        if (!product) {
            result.error = "the store has no product " + productId;
        } else if (std::optional<StoreTransaction> charged = ledger.Charge(productId, product->entitlement)) {
            Log::Info("Sandbox store: charged {} for {}", charged->id, productId);
            result.transaction = *charged;
            result.entitlements = Entitlements();
        } else {
            result.error = "the sandbox store could not record the charge";
        }
    }
    // Each answer comes one delay after the last: for Twice with answerSeconds at 2, after 2 and 4
    // seconds, both carrying the same transaction from a single charge. The callback is copied,
    // not moved, because the next round needs it again.
    for (int i = 1; i <= answers; ++i)
        world.inbox.PostAfter(delay * i, [onAnswer, result] { onAnswer(result); });
}

void SandboxStore::Restore(std::function<void(RestoreResult)> onAnswer) {
    RestoreResult result;
    if (restoreOutcome == RestoreOutcome::Error) result.error = "the sandbox store fails the restore (store.restore error)";
    else result.entitlements = Restored();
    world.inbox.PostAfter(answerSeconds, [onAnswer = std::move(onAnswer), result = std::move(result)] { onAnswer(result); });
}

std::vector<StoreEntitlement> SandboxStore::Restored() const {
    // Ledger returns what the ledger holds, while the fixed sets ignore it. Error is listed to
    // keep the switch complete; Restore deals with it before calling here.
    switch (restoreOutcome) {
        case RestoreOutcome::Ledger: return Entitlements();
        case RestoreOutcome::NoAds: return {{"noads", true}};
        case RestoreOutcome::VipSlot: return {{"vipslot", true}};
        case RestoreOutcome::Both: return {{"noads", true}, {"vipslot", true}};
        case RestoreOutcome::None:
        case RestoreOutcome::Error: break;
    }
    return {};
}

std::vector<StoreEntitlement> SandboxStore::Entitlements() const {
    std::vector<StoreEntitlement> held;
    for (const std::string& id : ledger.Entitlements()) held.push_back({id, true});
    return held;
}

void SandboxStore::SetUserProperty(const std::string& key, const std::string& value) {
    // Setting a key again replaces its value in place, so the list holds one entry per key, in the
    // order first set.
    auto it = std::find_if(userProperties.begin(), userProperties.end(), [&](const auto& p) { return p.first == key; });
    if (it == userProperties.end()) userProperties.emplace_back(key, value);
    else it->second = value;
    Log::Info("Sandbox store: user property {} = \"{}\"", key, value);
}

const std::string& SandboxStore::UserProperty(const std::string& key) const {
    // The function returns a reference, so an unknown key needs a string that outlives the call.
    static const std::string none;
    for (const auto& [k, v] : userProperties)
        if (k == key) return v;
    return none;
}

void SandboxStore::SetPendingListener(std::function<void(const StoreTransaction&)> listener) {
    pendingListener = std::move(listener);
}

void SandboxStore::Finish(const std::string& transactionId) {
    // A lost finish leaves the charge open in the ledger, so a later Initialise hands it over
    // again.
    if (finishLost) return Log::Info("Sandbox store: the finish of {} is lost on its way (store.finish)", transactionId);
    ledger.Finish(transactionId);
    Log::Info("Sandbox store: transaction {} finished", transactionId);
}

}  // namespace Engine
