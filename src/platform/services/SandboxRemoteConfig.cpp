/*
 * Imitates a remote-configuration server in stages: served values become fetched ones when a fetch
 * succeeds, Activate makes those active, and the active ones go to a file that the constructor
 * reads back. How a fetch ends is decided beforehand, or, in the waiting mode, by Answer, which
 * settles the parked callback.
 */
#include "platform/services/SandboxRemoteConfig.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/AtomicFile.h"

namespace Engine {

SandboxRemoteConfig::SandboxRemoteConfig(const Settings& knobs, std::optional<RemoteValues> served,
                                         std::filesystem::path activeFile)
    : delaySeconds(knobs.GetDouble("remote.delaySeconds", 0.0)),
      served(std::move(served)),
      activeFile(std::move(activeFile)) {
    const std::string fetch = knobs.GetString("remote.fetch", "ok");
    next = fetch == "fail" ? Outcome::Fail : fetch == "wait" ? Outcome::Wait : Outcome::Succeed;
    if (fetch != "ok" && fetch != "fail" && fetch != "wait")
        Log::Warning("Remote sandbox: remote.fetch \"{}\" is not ok, fail or wait; fetches succeed", fetch);
    // The member is reached through this because the parameter of the same name has already been
    // moved from.
    if (const std::optional<std::string> stored = ReadWholeFile(this->activeFile)) {
        Engine::Outcome<RemoteValues> values = ReadRemoteValues(*stored);
        if (values) active = std::move(*values);
        else Log::Warning("Remote sandbox: {} unreadable, no values active: {}", this->activeFile.string(), values.error);
    }
}

void SandboxRemoteConfig::Fetch(double, std::function<void(bool)> onDone) {
    if (next == Outcome::Wait) {
        waiting = std::move(onDone);
        return;
    }
    const bool succeeded = next == Outcome::Succeed;
    World::Current().inbox.PostAfter(delaySeconds, [this, succeeded, onDone = std::move(onDone)]() mutable {
        Finish(succeeded, std::move(onDone));
    });
}

void SandboxRemoteConfig::Answer(bool succeeded) {
    // Without a parked fetch the answer sets how later fetches end. With one, the mode stays Wait,
    // so the next fetch is parked again.
    if (!waiting) {
        next = succeeded ? Outcome::Succeed : Outcome::Fail;
        return;
    }
    World::Current().inbox.Post([this, succeeded, onDone = std::move(waiting)]() mutable {
        Finish(succeeded, std::move(onDone));
    });
    waiting = nullptr;
}

void SandboxRemoteConfig::Finish(bool succeeded, std::function<void(bool)> onDone) {
    // With no served values, a successful fetch brings back the active set as it stands.
    if (succeeded) fetched = served.value_or(active);
    onDone(succeeded);
}

void SandboxRemoteConfig::Activate() {
    // Emptying fetched after use means a second Activate without a new fetch neither changes the
    // values nor rewrites the file.
    if (!fetched) return;
    active = std::move(*fetched);
    fetched.reset();
    if (!WriteFileAtomically(activeFile, WriteRemoteValues(active)))
        Log::Warning("Remote sandbox: the active values could not be kept in {}", activeFile.string());
}

std::optional<std::string> SandboxRemoteConfig::GetValue(const std::string& key) const {
    const auto found = active.find(key);
    if (found == active.end()) return std::nullopt;
    return found->second;
}

}  // namespace Engine
