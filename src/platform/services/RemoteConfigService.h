// The remote-configuration service: fetch tuning values, make the fetched ones active, read the active
// value of a key. A key the service holds no value for reads as none, so the game keeps its own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

class World;

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;
    // Fetches values older than `cacheExpirySeconds`; `onDone(succeeded)` comes through the inbox.
    virtual void Fetch(double cacheExpirySeconds, std::function<void(bool succeeded)> onDone) = 0;
    // Makes the last fetched values the active ones; they stay active in later runs until replaced.
    virtual void Activate() = 0;
    // The active value of `key` as the service sent it, or none.
    virtual std::optional<std::string> GetValue(const std::string& key) const = 0;
    // Every active value, for dumps.
    virtual std::map<std::string, std::string> ActiveValues() const = 0;

    // The world's service; until a start-up installs one, a stand-in that holds no values and whose
    // fetch fails.
    static RemoteConfigService& Of(World& world);
    static void Install(World& world, std::unique_ptr<RemoteConfigService> service);
};

}  // namespace Engine
