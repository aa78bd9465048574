// The blocking client: one easy transfer run to its end on the caller's thread.
#include <chrono>

#include <curl/curl.h>

#include "engine/net/CurlTransfer.h"
#include "engine/net/Http.h"
#include "engine/net/NetTrace.h"

namespace engine::net {
namespace {

// Passed to curl as the callback's user pointer. The start time is taken as the struct is built,
// before the transfer is prepared, so the elapsed seconds include that preparation.
struct ProgressWatch {
    BlockingProgressFn fn;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

int onTransferInfo(void* data, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t, curl_off_t) {
    auto* watch = static_cast<ProgressWatch*>(data);
    HttpProgress progress;
    progress.bytesTransferred = static_cast<std::int64_t>(downloadNow);
    // curl reports a total of 0 while the size is unknown; bytesEstimated then stays empty instead
    // of claiming an empty body.
    if (downloadTotal > 0) progress.bytesEstimated = static_cast<std::int64_t>(downloadTotal);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - watch->start;
    watch->fn(progress, elapsed.count());
    return 0;  // go on
}

HttpResult run(const HttpRequest& request, std::FILE* out, BlockingProgressFn progress = {}) {
    // The loop's clock stands still while the request holds it: the wall clock measures.
    const auto start = std::chrono::steady_clock::now();
    CurlTransfer transfer(request, out);
    // curl is given the address of this local, so it must stay in scope until curl_easy_perform
    // has returned.
    ProgressWatch watch{std::move(progress)};
    std::string reason;
    HttpResult result;
    if (!transfer.prepare(reason)) {
        result = transfer.fail(HttpFailure::Transport, reason);
    } else {
        // Zero or less also takes the default of 30000 ms: curl reads a time-out of 0 as no limit
        // at all, which could block the caller for good.
        std::int64_t timeoutMs = request.timeoutMs.value_or(kDefaultTimeoutMs);
        if (timeoutMs <= 0) timeoutMs = kDefaultTimeoutMs;
        curl_easy_setopt(transfer.easy(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
        if (watch.fn) {
            curl_easy_setopt(transfer.easy(), CURLOPT_XFERINFOFUNCTION, &onTransferInfo);
            curl_easy_setopt(transfer.easy(), CURLOPT_XFERINFODATA, &watch);
            // curl skips the progress callback unless NOPROGRESS is turned off.
            curl_easy_setopt(transfer.easy(), CURLOPT_NOPROGRESS, 0L);
        }
        result = transfer.finish(curl_easy_perform(transfer.easy()));
    }
    // Reached after a failed prepare too, so a request that was not sent still gets its trace
    // line.
    if (request.traced)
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

HttpResult fetchBlocking(const HttpRequest& request, std::FILE* out, BlockingProgressFn progress) {
    // The two-argument overload builds the failure for a missing file; the callback is not called
    // then.
    if (!out) return fetchBlocking(request, out);
    return run(request, out, std::move(progress));
}

}  // namespace engine::net
