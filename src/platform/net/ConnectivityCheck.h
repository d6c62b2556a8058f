// Is the internet there? One GET of a small public page (the setting "connectivity.testPage") with a
// time-out ("connectivity.timeoutSeconds", default 8). One check per world runs at a time: starting one
// stops the one before, and a stopped check's answer is never read. The frame loop polls `Status`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/WebRequest.h"

namespace Engine {

class Settings;
class World;

class ConnectivityCheck {
public:
    enum class Status { Idle, Running, Connected, NotConnected };

    explicit ConnectivityCheck(const Settings& settings);
    ~ConnectivityCheck();
    ConnectivityCheck(const ConnectivityCheck&) = delete;
    ConnectivityCheck& operator=(const ConnectivityCheck&) = delete;

    // The world's check, made from its settings on first use.
    static ConnectivityCheck& Of(World& world);

    // Offline, every check fails at once without touching the network (`--offline`).
    void SetOffline(bool value) { offline = value; }
    bool Offline() const { return offline; }
    void SetTestPage(std::string url) { options.url = std::move(url); }
    void SetTimeoutSeconds(double seconds) { options.timeoutSeconds = seconds; }
    const std::string& TestPage() const { return options.url; }

    // Stops a check still running (its answer is dropped) and starts a new one.
    void Start();
    // Stops the running check; its answer is dropped and Status reads Idle.
    void Cancel();
    // Running until the answer is in, then Connected or NotConnected (with `Error`) until the next Start.
    Status Poll();
    const std::string& Error() const { return error; }

private:
    void Retire();

    WebRequestOptions options;
    bool offline = false;
    Status status = Status::Idle;
    std::string error;
    std::unique_ptr<WebRequest> running;
    // Cancelled requests whose workers have not noticed yet: joined once done, or with the world.
    std::vector<std::unique_ptr<WebRequest>> retired;
};

}  // namespace Engine
