// The blocking client: one easy transfer run to its end on the caller's thread.
#include <chrono>

#include <curl/curl.h>

#include "engine/net/CurlTransfer.h"
#include "engine/net/Http.h"
#include "engine/net/NetTrace.h"

namespace engine::net {
namespace {

HttpResult run(const HttpRequest& request, std::FILE* out) {
    // The loop's clock stands still while the request holds it: the wall clock measures.
    const auto start = std::chrono::steady_clock::now();
    CurlTransfer transfer(request, out);
    std::string reason;
    HttpResult result;
    if (!transfer.prepare(reason)) {
        result = transfer.fail(HttpFailure::Transport, reason);
    } else {
        std::int64_t timeoutMs = request.timeoutMs.value_or(kDefaultTimeoutMs);
        if (timeoutMs <= 0) timeoutMs = kDefaultTimeoutMs;
        curl_easy_setopt(transfer.easy(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
        result = transfer.finish(curl_easy_perform(transfer.easy()));
    }
    trace::request(request, result,
                   std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    return result;
}

}  // namespace

HttpResult fetchBlocking(const HttpRequest& request) { return run(request, nullptr); }

HttpResult fetchBlocking(const HttpRequest& request, std::FILE* out) {
    if (!out) {
        HttpResult result;
        result.failure = HttpFailure::Transport;
        result.reason = "no file to write into";
        result.url = request.url;
        return result;
    }
    return run(request, out);
}

}  // namespace engine::net
