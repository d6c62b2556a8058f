// The sandbox store's own book of charges, kept in the data folder as a real store keeps them on its
// side: each charge is written (whole, atomically) before the game hears of it, and stays unfinished until
// the game finishes it, so a game killed at any moment finds its charge again at the next start.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/PurchaseService.h"

namespace Engine {

struct LedgerEntry {
    std::string id;
    std::string product;
    std::string entitlement;  // empty for a consumable
    bool finished = false;

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("id", self.id);
        v("product", self.product);
        v("entitlement", self.entitlement);
        v("finished", self.finished);
    }
};

class StoreLedger {
public:
    // Reads `file`; one that cannot be read is moved aside (logged) rather than written over.
    explicit StoreLedger(std::filesystem::path file);

    // Records a charge and stores the book; nothing when it cannot be stored (then nothing is charged).
    std::optional<StoreTransaction> Charge(const std::string& product, const std::string& entitlement);
    // Marks the transaction finished and stores the book; an unknown or finished id changes nothing.
    void Finish(const std::string& id);

    std::vector<StoreTransaction> Unfinished() const;
    // Every entitlement ever charged, in charge order, once each.
    std::vector<std::string> Entitlements() const;

    // The book as stored.
    struct Book {
        int next = 1;
        std::vector<LedgerEntry> transactions;

        template <class Self, class V>
        static void Fields(Self& self, V&& v) {
            v("next", self.next);
            v("transactions", self.transactions);
        }
    };

private:
    bool Store(const Book& changed);

    std::filesystem::path file;
    Book book;
};

}  // namespace Engine
