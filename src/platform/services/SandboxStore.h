// The desktop's stand-in for the purchase service: a local catalogue, outcomes chosen by the "store"
// knobs of the sandbox settings (or a script), and a ledger of charges in the data folder.
//
// Knobs: "catalogue" (file; assets/store/catalogue.json), "answerSeconds" (every answer's delay, 0.5),
// "purchase" (success, cancel, error, late, never, twice), "lateSeconds" (15), "offerings" (ok, error),
// "restore" (ledger: what was bought; none, noads, vipslot, both, error), "finish" (ok; lost: the game's
// finish never reaches the store, which hands the charge over again at the next start).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/services/PurchaseService.h"
#include "platform/services/StoreCatalogue.h"
#include "platform/services/StoreLedger.h"

namespace Engine {

class Settings;

class SandboxStore final : public PurchaseService {
public:
    // success: charged and answered; cancel and error: not charged, an error answer; late: charged,
    // answered after lateSeconds; never: not charged, never answered; twice: charged, answered twice.
    enum class PurchaseOutcome { Success, Cancel, Error, Late, Never, Twice };
    enum class RestoreOutcome { Ledger, None, NoAds, VipSlot, Both, Error };

    // The ledger is `dataDir`/store-ledger.json; the knobs are the "store" section of `knobs`.
    SandboxStore(World& world, const std::filesystem::path& dataDir, const Settings& knobs);

    static std::optional<PurchaseOutcome> ParsePurchaseOutcome(const std::string& name);
    static std::optional<RestoreOutcome> ParseRestoreOutcome(const std::string& name);
    // Steering for scripts and tests: the outcome of the purchases and restores asked from now on.
    void SetPurchaseOutcome(PurchaseOutcome outcome, double lateSeconds);
    void SetRestoreOutcome(RestoreOutcome outcome) { restoreOutcome = outcome; }

    void Initialise(const PurchaseSettings& settings) override;
    void FetchOfferings(std::function<void(std::vector<StoreOffering>, std::string)> onAnswer) override;
    void Purchase(const std::string& productId, std::function<void(PurchaseResult)> onAnswer) override;
    void Restore(std::function<void(RestoreResult)> onAnswer) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void SetPendingListener(std::function<void(const StoreTransaction&)> listener) override;
    void Finish(const std::string& transactionId) override;
    std::vector<StoreTransaction> Unfinished() const override { return ledger.Unfinished(); }
    std::vector<StoreEntitlement> Entitlements() const override;

    const std::string& UserProperty(const std::string& key) const;

private:
    std::vector<StoreEntitlement> Restored() const;

    World& world;
    StoreLedger ledger;
    std::optional<StoreCatalogue> catalogue;
    std::string catalogueError;
    double answerSeconds = 0.5;
    double lateSeconds = 15;
    PurchaseOutcome purchaseOutcome = PurchaseOutcome::Success;
    RestoreOutcome restoreOutcome = RestoreOutcome::Ledger;
    bool offeringsFail = false;
    bool finishLost = false;
    std::function<void(const StoreTransaction&)> pendingListener;
    std::vector<std::pair<std::string, std::string>> userProperties;
};

}  // namespace Engine
