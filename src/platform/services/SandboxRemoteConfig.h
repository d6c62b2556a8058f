// The remote-configuration stand-in. Its "server" holds the values of `--remote-config FILE` (without
// one, the values activated last); a fetch brings them after "remote.delaySeconds" of unscaled time,
// or fails ("remote.fetch": "fail"), or waits for a script's `remote ok|fail` ("remote.fetch": "wait").
// Activated values are kept in remote_config.json in the data folder, so a later run whose fetch
// fails starts from them.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/core/Settings.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/RemoteConfigValues.h"

namespace Engine {

class SandboxRemoteConfig final : public RemoteConfigService {
public:
    // `served`: the values file's content, when one was given.
    SandboxRemoteConfig(const Settings& knobs, std::optional<RemoteValues> served, std::filesystem::path activeFile);

    void Fetch(double cacheExpirySeconds, std::function<void(bool succeeded)> onDone) override;
    void Activate() override;
    std::optional<std::string> GetValue(const std::string& key) const override;
    RemoteValues ActiveValues() const override { return active; }

    // A script's answer: ends a waiting fetch with it, else decides how the next fetch ends.
    void Answer(bool succeeded);
    bool FetchWaiting() const { return static_cast<bool>(waiting); }

private:
    enum class Outcome { Succeed, Fail, Wait };
    void Finish(bool succeeded, std::function<void(bool)> onDone);

    Outcome next;
    double delaySeconds;
    std::optional<RemoteValues> served;
    std::filesystem::path activeFile;
    RemoteValues active;
    std::optional<RemoteValues> fetched;
    std::function<void(bool)> waiting;
};

}  // namespace Engine
