#include "platform/net/WebRequest.h"

#include <mutex>

#include <curl/curl.h>

namespace Engine {

namespace {

// The check fetches a small page; a body past this is not the page we asked for.
constexpr curl_off_t MaxBodyBytes = 1 << 20;

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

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
        const long timeoutMs = static_cast<long>(options.timeoutSeconds * 1000.0);
        curl_easy_setopt(easy.curl, CURLOPT_URL, options.url.c_str());
        curl_easy_setopt(easy.curl, CURLOPT_ERRORBUFFER, message);
        curl_easy_setopt(easy.curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy.curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy.curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy.curl, CURLOPT_MAXREDIRS, static_cast<long>(options.maxRedirects));
        curl_easy_setopt(easy.curl, CURLOPT_TIMEOUT_MS, timeoutMs > 0 ? timeoutMs : 1L);
        curl_easy_setopt(easy.curl, CURLOPT_NOSIGNAL, 1L);  // signals would reach the game's threads
        curl_easy_setopt(easy.curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy.curl, CURLOPT_MAXFILESIZE_LARGE, MaxBodyBytes);
        curl_easy_setopt(easy.curl, CURLOPT_WRITEFUNCTION, &DiscardBody);
        curl_easy_setopt(easy.curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy.curl, CURLOPT_XFERINFOFUNCTION, &ProgressCallback);
        curl_easy_setopt(easy.curl, CURLOPT_XFERINFODATA, this);
        const CURLcode code = curl_easy_perform(easy.curl);
        if (code == CURLE_ABORTED_BY_CALLBACK) {
            error = "cancelled";
        } else if (code != CURLE_OK) {
            error = message[0] ? message : curl_easy_strerror(code);
        }
    }
    done.store(true, std::memory_order_release);
}

}  // namespace Engine
