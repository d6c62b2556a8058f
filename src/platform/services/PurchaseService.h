// What the game needs of an in-app purchase and subscription service: offerings, purchase, restore,
// entitlements, user properties, and the transactions the store has charged but the game has not yet
// finished. Every answer comes through the world's inbox, never inside the asking call.
//
// A charged transaction stays the store's until the game finishes it: the store hands it over again (at
// the next start, or to the next listener) until then, so the game credits by transaction id and
// finishes only once the goods are stored.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class World;

struct PurchaseSettings {
    std::string projectKey;  // the service account's key: a deployment setting, never logged
    std::string launchMode = "subscription_management";
    std::string environment = "production";
    int entitlementCacheSeconds = 7 * 24 * 3600;
};

struct StoreProductRecord {
    std::string identifier;
    double price = 0;
    std::string priceText;                     // the store's own formatted price
    std::string currencyCode;
    std::optional<std::string> offerCurrencySymbol;  // of a one-time offer price, when the store has one
};

struct StoreOffering {
    std::string id;
    std::vector<StoreProductRecord> products;  // in the order the account lists them
};

struct StoreEntitlement {
    std::string id;  // "noads", "vipslot"
    bool active = false;
};

// A charge the store has made: the game credits it once by `id`, then finishes it.
struct StoreTransaction {
    std::string id;
    std::string productId;
};

struct PurchaseResult {
    std::optional<StoreTransaction> transaction;  // set exactly when charged
    std::vector<StoreEntitlement> entitlements;
    std::string error;  // empty on success; a cancel is an error with `cancelled`
    bool cancelled = false;
};

struct RestoreResult {
    std::vector<StoreEntitlement> entitlements;
    std::string error;  // empty on success
};

class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    virtual void Initialise(const PurchaseSettings& settings) = 0;
    // Every offering of the account, or the reason there is none.
    virtual void FetchOfferings(std::function<void(std::vector<StoreOffering>, std::string error)> onAnswer) = 0;
    virtual void Purchase(const std::string& productId, std::function<void(PurchaseResult)> onAnswer) = 0;
    virtual void Restore(std::function<void(RestoreResult)> onAnswer) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    // Receives each charged, unfinished transaction the store holds from earlier: set before Initialise,
    // which hands them over.
    virtual void SetPendingListener(std::function<void(const StoreTransaction&)> listener) = 0;
    // The game has stored the goods of this transaction: the store forgets it.
    virtual void Finish(const std::string& transactionId) = 0;

    // What the store holds now, for dumps and tests: transactions charged and not finished, and the
    // entitlements it would restore.
    virtual std::vector<StoreTransaction> Unfinished() const = 0;
    virtual std::vector<StoreEntitlement> Entitlements() const = 0;

    // The world's store; one that answers every request with an error until a store is installed.
    static PurchaseService& Of(World& world);
    static void Install(World& world, std::unique_ptr<PurchaseService> service);
    // The installed store, or null (for dumps, which only read).
    static const PurchaseService* Find(const World& world);
};

}  // namespace Engine
