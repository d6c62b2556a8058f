// One HTTP GET on a worker thread of its own. The main thread starts it, polls `Done` from the frame
// loop and may cancel it; the worker only ever writes the answer before it marks the request done, so
// the caller needs no lock of its own.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace Engine {

struct WebRequestOptions {
    std::string url;
    double timeoutSeconds = 8;  // the whole transfer, connection included
    int maxRedirects = 3;
};

class WebRequest {
public:
    // Starts the transfer at once. Only http and https addresses are fetched, and redirects only to them.
    explicit WebRequest(const WebRequestOptions& options);
    // Cancels the transfer and waits for the worker, which notices within its next progress call.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // True once the transfer ended (answered, failed, timed out or cancelled).
    bool Done() const;
    // After Done: empty when the page was fetched with a status below 400, else why not.
    const std::string& Error() const;
    // Stops the transfer from its next progress call; the answer then reads as cancelled.
    void Cancel();
    bool Cancelled() const { return cancelRequested.load(std::memory_order_acquire); }

private:
    void Run(WebRequestOptions options);

    std::string error;                    // written by the worker before `done`
    std::atomic<bool> done{false};
    std::atomic<bool> cancelRequested{false};
    std::thread worker;
};

}  // namespace Engine
