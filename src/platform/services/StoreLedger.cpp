/*
 * Keeps a list of charges in memory and in a JSON file. Charge and Finish edit a copy of the book
 * and hand it to Store, which writes the whole file first and replaces the copy in memory only
 * when that succeeds. Unfinished and Entitlements read from memory alone. Nothing here locks, so
 * calls from several threads must not overlap.
 */
#include "platform/services/StoreLedger.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/text/JsonRecord.h"

namespace Engine {

namespace {

// Keeps a book that cannot be read: its charges may still be owed to the player.
void MoveAside(const std::filesystem::path& file, const std::string& why) {
    std::filesystem::path aside = file;
    aside += ".damaged";
    std::error_code ec;
    // The error code overload keeps a failed move from throwing out of the constructor; it only
    // changes the logged text.
    std::filesystem::rename(file, aside, ec);
    Log::Error("Sandbox store: ledger {} cannot be read ({}); kept as {}", file.string(), why,
               ec ? "it is (it could not be moved)" : aside.string());
}

}  // namespace

StoreLedger::StoreLedger(std::filesystem::path path) : file(std::move(path)) {
    const std::optional<std::string> text = ReadWholeFile(file);
    // Without any text the default book stands: no transactions, numbering from 1.
    if (!text) return;
    Outcome<Json::Value> json = Json::Parse(*text);
    Outcome<Book> read = json ? Json::ReadStrict<Book>(*json) : Outcome<Book>::Fail(json.error);
    if (read) book = std::move(*read);
    else MoveAside(file, read.error);
}

bool StoreLedger::Store(const Book& changed) {
    if (!WriteFileAtomically(file, Json::WriteText(changed, 2) + "\n")) return false;
    book = changed;
    return true;
}

std::optional<StoreTransaction> StoreLedger::Charge(const std::string& product, const std::string& entitlement) {
    Book changed = book;
    // The moment keeps ids unique across books, so a fresh book after a damaged one never repeats an id
    // the game has already credited.
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch()).count();
    // The counter separates two charges made in the same microsecond. It advances in the copy, so
    // a failed write leaves book.next as it was.
    const std::string id = "sandbox-" + std::to_string(micros) + "-" + std::to_string(changed.next++);
    changed.transactions.push_back({id, product, entitlement, false});
    if (!Store(changed)) return std::nullopt;
    return StoreTransaction{id, product};
}

void StoreLedger::Finish(const std::string& id) {
    Book changed = book;
    auto entry = std::find_if(changed.transactions.begin(), changed.transactions.end(),
                              [&](const LedgerEntry& e) { return e.id == id; });
    // A repeated Finish ends here without rewriting the file.
    if (entry == changed.transactions.end() || entry->finished) return;
    entry->finished = true;
    if (!Store(changed)) Log::Error("Sandbox store: transaction {} could not be marked finished", id);
}

std::vector<StoreTransaction> StoreLedger::Unfinished() const {
    std::vector<StoreTransaction> open;
    for (const LedgerEntry& entry : book.transactions)
        if (!entry.finished) open.push_back({entry.id, entry.product});
    return open;
}

// Finished charges count as well as open ones; consumables, with their empty entitlement, are
// skipped. The linear search keeps the order of first purchase.
std::vector<std::string> StoreLedger::Entitlements() const {
    std::vector<std::string> held;
    for (const LedgerEntry& entry : book.transactions)
        if (!entry.entitlement.empty() && std::find(held.begin(), held.end(), entry.entitlement) == held.end())
            held.push_back(entry.entitlement);
    return held;
}

}  // namespace Engine
