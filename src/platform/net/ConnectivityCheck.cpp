/*
 * Each check is a WebRequest with its own worker thread, owned by `running`; Poll reads the
 * outcome, an empty error meaning Connected and any text NotConnected. A cancelled request moves
 * to `retired`, so Cancel and Start need not wait for its worker to stop. Cancel and Poll erase
 * the retired requests that are done, and the destructor waits for the rest.
 */
#include "platform/net/ConnectivityCheck.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/World.h"

namespace Engine {

namespace {

constexpr double DefaultTimeoutSeconds = 8;

bool IsWebAddress(const std::string& url) { return url.starts_with("https://") || url.starts_with("http://"); }

}  // namespace

ConnectivityCheck::ConnectivityCheck(const Settings& settings) {
    options.url = settings.GetString("connectivity.testPage");
    options.timeoutSeconds = settings.GetDouble("connectivity.timeoutSeconds", DefaultTimeoutSeconds);
    // Negated so that NaN, which fails every comparison, also takes the default, as 0 and -3 do.
    if (!(options.timeoutSeconds > 0)) {
        Log::Warning("connectivity.timeoutSeconds must be above 0; {} s is used", DefaultTimeoutSeconds);
        options.timeoutSeconds = DefaultTimeoutSeconds;
    }
}

ConnectivityCheck::~ConnectivityCheck() {
    Cancel();
    retired.clear();  // each waits for its worker, which stops at its next progress call
}

ConnectivityCheck& ConnectivityCheck::Of(World& world) {
    if (auto* check = world.services.Find<ConnectivityCheck>()) return *check;
    return world.services.Emplace<ConnectivityCheck>(world.settings);
}

void ConnectivityCheck::Start() {
    Cancel();
    error.clear();
    if (offline) {
        status = Status::NotConnected;
        error = "offline";
        return;
    }
    if (!IsWebAddress(options.url)) {
        status = Status::NotConnected;
        error = options.url.empty() ? "no connectivity.testPage is set" : "connectivity.testPage is not an http(s) address";
        Log::Error("Connectivity check: {}", error);
        return;
    }
    running = std::make_unique<WebRequest>(options);
    status = Status::Running;
}

void ConnectivityCheck::Cancel() {
    if (running) {
        running->Cancel();
        // Destroying the request here would join its worker and stall the caller until the
        // transfer stops.
        retired.push_back(std::move(running));
    }
    status = Status::Idle;
    Retire();
}

ConnectivityCheck::Status ConnectivityCheck::Poll() {
    // `running` is set whenever status is Running: Start sets both, Cancel and Poll clear both.
    if (status == Status::Running && running->Done()) {
        error = running->Error();
        status = error.empty() ? Status::Connected : Status::NotConnected;
        // The error is copied before this, since the reset destroys the request that holds it.
        running.reset();
    }
    Retire();
    return status;
}

void ConnectivityCheck::Retire() {
    std::erase_if(retired, [](const std::unique_ptr<WebRequest>& request) { return request->Done(); });
}

}  // namespace Engine
