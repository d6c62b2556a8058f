#include "platform/net/WebRequest.h"

#include <algorithm>
#include <mutex>
#include <string>

#include <curl/curl.h>

namespace Engine {

namespace {

// The check fetches a small page; a body past this is not the page we asked for.
constexpr curl_off_t MaxBodyBytes = 1 << 20;
// The transfer library takes the time-out in milliseconds as a long; longer waits are a day.
constexpr double MaxTimeoutMs = 24.0 * 3600.0 * 1000.0;

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Counts the body into `received` and stops the transfer past MaxBodyBytes: the size limit of the
// transfer library only holds for answers that give their length up front.
size_t DiscardBody(char*, size_t size, size_t count, void* received) {
    curl_off_t& total = *static_cast<curl_off_t*>(received);
    total += static_cast<curl_off_t>(size * count);
    return total > MaxBodyBytes ? 0 : size * count;
}

long TimeoutMs(double seconds) {
    const double ms = seconds * 1000.0;
    return static_cast<long>(ms >= 1.0 ? std::min(ms, MaxTimeoutMs) : 1.0);
}

int ProgressCallback(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<WebRequest*>(self)->Cancelled() ? 1 : 0;
}

struct EasyHandle {
    CURL* curl = curl_easy_init();
    ~EasyHandle() {
        if (curl) curl_easy_cleanup(curl);
    }
};

}  // namespace

WebRequest::WebRequest(const WebRequestOptions& options) {
    GlobalInit();
    worker = std::thread([this, options] { Run(options); });
}

WebRequest::~WebRequest() {
    Cancel();
    if (worker.joinable()) worker.join();
}

bool WebRequest::Done() const { return done.load(std::memory_order_acquire); }

const std::string& WebRequest::Error() const {
    static const std::string running = "the request is still running";
    return Done() ? error : running;
}

void WebRequest::Cancel() { cancelRequested.store(true, std::memory_order_release); }

void WebRequest::Run(WebRequestOptions options) {
    EasyHandle easy;
    if (!easy.curl) {
        error = "the transfer library could not start a request";
    } else {
        char message[CURL_ERROR_SIZE] = {};
        curl_off_t received = 0;
        curl_easy_setopt(easy.curl, CURLOPT_URL, options.url.c_str());
        curl_easy_setopt(easy.curl, CURLOPT_ERRORBUFFER, message);
        curl_easy_setopt(easy.curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy.curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy.curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy.curl, CURLOPT_MAXREDIRS, static_cast<long>(options.maxRedirects));
        curl_easy_setopt(easy.curl, CURLOPT_TIMEOUT_MS, TimeoutMs(options.timeoutSeconds));
        curl_easy_setopt(easy.curl, CURLOPT_NOSIGNAL, 1L);  // signals would reach the game's threads
        curl_easy_setopt(easy.curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy.curl, CURLOPT_MAXFILESIZE_LARGE, MaxBodyBytes);
        curl_easy_setopt(easy.curl, CURLOPT_WRITEFUNCTION, &DiscardBody);
        curl_easy_setopt(easy.curl, CURLOPT_WRITEDATA, &received);
        curl_easy_setopt(easy.curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy.curl, CURLOPT_XFERINFOFUNCTION, &ProgressCallback);
        curl_easy_setopt(easy.curl, CURLOPT_XFERINFODATA, this);
        const CURLcode code = curl_easy_perform(easy.curl);
        if (code == CURLE_ABORTED_BY_CALLBACK) {
            error = "cancelled";
        } else if (received > MaxBodyBytes) {
            error = "the page is longer than " + std::to_string(MaxBodyBytes) + " bytes";
        } else if (code != CURLE_OK) {
            error = message[0] ? message : curl_easy_strerror(code);
        }
    }
    done.store(true, std::memory_order_release);
}

}  // namespace Engine
