// The asynchronous client: one libcurl multi handle, pumped by the event loop.
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <poll.h>
#include <sys/select.h>

#include <curl/curl.h>

#include "engine/core/IoPump.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/CurlTransfer.h"
#include "engine/net/Http.h"
#include "engine/net/NetTrace.h"

namespace engine::net {
namespace {

// Keeps each running request in active_ under its handle id, with byEasy_ leading from curl's
// handle back to that id. start() fills both maps and detachWith() empties both, whether a request
// ends by answer, time-out or cancel. poll() moves the transfers along and runs the callbacks.
class HttpPump final : public IoPump {
public:
    HttpPump() {
        ensureCurl();
        multi_ = curl_multi_init();
        runtime().addPump(this);
        runtime().addResetHook([this] { dropAll(); });
    }

    ~HttpPump() override {
        dropAll();
        if (multi_) curl_multi_cleanup(multi_);
        runtime().removePump(this);
    }

    HttpPump(const HttpPump&) = delete;
    HttpPump& operator=(const HttpPump&) = delete;

    // Returns a handle even when the start fails. Such a request never enters active_, so cancel()
    // answers false for it, and its `done` still runs later through deliverLater().
    Handle start(HttpRequest request, HttpDoneFn done, HttpProgressFn progress) {
        Handle handle = nextHandle();
        const double startMs = runtime().getTimer();
        auto transfer = std::make_unique<CurlTransfer>(std::move(request));
        std::string reason;
        if (!multi_ || !transfer->prepare(reason)) {
            if (reason.empty()) reason = "cannot start a transfer";
            log::warn("HTTP request not started: " + reason);
            deliverLater(std::move(done), transfer->fail(HttpFailure::Transport, reason), transfer->request(), startMs);
            return handle;
        }
        if (!multi_ || curl_multi_add_handle(multi_, transfer->easy()) != CURLM_OK) {
            deliverLater(std::move(done), transfer->fail(HttpFailure::Transport, "cannot start a transfer"),
                         transfer->request(), startMs);
            return handle;
        }
        std::int64_t timeoutMs = transfer->request().timeoutMs.value_or(kDefaultTimeoutMs);
        // Zero or a negative time-out selects the default; it does not mean waiting for ever.
        if (timeoutMs <= 0) timeoutMs = kDefaultTimeoutMs;
        Active active;
        // The timer holds the id and not an iterator, because the entry may be gone or the map
        // rebuilt when it fires.
        active.timer = runtime().performWithDelay(timeoutMs, [this, id = handle.id](const TimerEvent&) {
            auto it = active_.find(id);
            if (it == active_.end()) return;
            // This timer is the one now firing; clearing it keeps detachWith() from cancelling it.
            it->second.timer = Handle{};
            Finished finished = detach(it, HttpFailure::Timeout, "no answer in time");
            deliver(finished);
        });
        // Must come before the transfer is moved into `active`. The easy handle itself stays the
        // same, as only the owner changes.
        byEasy_[transfer->easy()] = handle.id;
        active.transfer = std::move(transfer);
        active.done = std::move(done);
        active.progress = std::move(progress);
        active.startMs = startMs;
        active.since = runtime().pendingStamp();
        active_.emplace(handle.id, std::move(active));
        return handle;
    }

    // The transfer leaves curl at once, but `done` waits for a zero-delay timer, so it never runs
    // inside the caller's cancel().
    bool cancel(Handle handle) {
        auto it = active_.find(handle.id);
        if (it == active_.end()) return false;
        Finished finished = detach(it, HttpFailure::Cancelled, "cancelled");
        // Traced here because the next lines move the callback and the result out of `finished`.
        traceFinished(finished);
        auto done = std::move(finished.done);
        runtime().performWithDelay(0, [done = std::move(done), result = std::move(finished.result)](const TimerEvent&) {
            if (done) done(result);
        });
        return true;
    }

    void poll() override {
        // Also covers a multi handle that could not be made: start() adds no entry then.
        if (active_.empty()) return;
        int running = 0;
        // Does the network work that is possible now; onHeader() and onBody() run inside this
        // call.
        curl_multi_perform(multi_, &running);

        // Gather first, then call back: a callback may start or cancel requests.
        std::vector<std::pair<std::uint64_t, HttpProgress>> progressed;
        // Progress is taken before finished transfers are detached, since their CurlTransfer is
        // destroyed there.
        for (auto& [id, active] : active_) {
            HttpProgress progress;
            if (active.progress && active.transfer->takeProgress(progress)) progressed.emplace_back(id, progress);
        }
        std::vector<Finished> finished;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto easy = byEasy_.find(message->easy_handle);
            if (easy == byEasy_.end()) continue;
            auto it = active_.find(easy->second);
            if (it == active_.end()) continue;
            // curl's message is no longer valid once its handle is removed, so the result code is
            // passed by value before detach() does that.
            finished.push_back(detach(it, message->data.result));
        }

        for (auto& [id, progress] : progressed) {
            // Looked up again by id, as an earlier callback in this loop may have cancelled the
            // request. It is then in neither place, `fn` stays empty and nothing is called.
            auto it = active_.find(id);
            // The request may have finished in this same turn: its progress still counts.
            HttpProgressFn fn;
            if (it != active_.end()) {
                // A copy, because the callback may cancel its own request and so destroy the entry
                // that holds the original.
                fn = it->second.progress;
            } else {
                for (auto& f : finished) {
                    if (f.id == id) fn = f.progress;
                }
            }
            if (fn) runtime().guard("HTTP progress", [&] { fn(progress); });
        }
        // Answers come after all progress calls of this turn, so a request's last progress
        // precedes its `done`.
        for (auto& f : finished) deliver(f);
    }

    bool hasPending() const override { return !active_.empty(); }

    // curl's sockets and its own next deadline (a connect step, a retry).
    bool describeWait(IoWait& wait) const override {
        fd_set readable, writable, failed;
        FD_ZERO(&readable);
        FD_ZERO(&writable);
        FD_ZERO(&failed);
        int maxFd = -1;
        if (curl_multi_fdset(multi_, &readable, &writable, &failed, &maxFd) != CURLM_OK) return false;
        // No socket to watch (a name lookup on a thread): curl asks to be polled again soon.
        if (maxFd < 0) return false;
        // Turns select's three sets into poll entries, one per descriptor: a socket waiting for
        // both directions gets a single entry with POLLIN and POLLOUT.
        for (int fd = 0; fd <= maxFd; ++fd) {
            short events = 0;
            if (FD_ISSET(fd, &readable)) events |= POLLIN;
            if (FD_ISSET(fd, &writable)) events |= POLLOUT;
            if (FD_ISSET(fd, &failed)) events |= POLLPRI;
            if (events != 0) wait.fds.push_back(IoWaitFd{fd, events});
        }
        long timeoutMs = -1;
        // curl gives -1 when it has no deadline, which sets no limit. Its milliseconds are
        // multiplied by 1000: 250 is passed as 250000.
        if (curl_multi_timeout(multi_, &timeoutMs) == CURLM_OK && timeoutMs >= 0) wait.limit(timeoutMs * 1000);
        return true;
    }
    bool pendingSince(std::vector<PendingSince>& starts) const override {
        for (const auto& [id, active] : active_) starts.push_back(active.since);
        return true;
    }

    std::size_t pendingCount() const { return active_.size(); }

private:
    // A request in flight. It owns the transfer, so erasing the entry frees the easy handle and
    // removes an unfinished part file.
    struct Active {
        std::unique_ptr<CurlTransfer> transfer;
        HttpDoneFn done;
        HttpProgressFn progress;
        Handle timer;
        double startMs = 0;
        PendingSince since;
    };

    // Holds all that the callbacks and the trace need, so they can run after the entry in active_
    // is gone.
    struct Finished {
        std::uint64_t id = 0;
        HttpDoneFn done;
        HttpProgressFn progress;
        HttpRequest request;
        HttpResult result;
        double startMs = 0;
    };

    using ActiveMap = std::unordered_map<std::uint64_t, Active>;

    // Ends a transfer: curl lets go of it, its timer stops, its result is made.
    Finished detach(ActiveMap::iterator it, HttpFailure failure, std::string reason) {
        return detachWith(it, [&](CurlTransfer& t) { return t.fail(failure, std::move(reason)); });
    }

    Finished detach(ActiveMap::iterator it, CURLcode code) {
        return detachWith(it, [&](CurlTransfer& t) { return t.finish(code); });
    }

    // The order matters: curl must let go of the easy handle before the transfer that owns it is
    // destroyed, and `active` refers into the map, so the erase comes last. The iterator is
    // invalid afterwards.
    template <class MakeResult>
    Finished detachWith(ActiveMap::iterator it, MakeResult make) {
        Active& active = it->second;
        curl_multi_remove_handle(multi_, active.transfer->easy());
        byEasy_.erase(active.transfer->easy());
        if (active.timer) runtime().cancelTimer(active.timer);
        Finished finished;
        finished.id = it->first;
        finished.result = make(*active.transfer);
        finished.done = std::move(active.done);
        finished.progress = std::move(active.progress);
        finished.request = active.transfer->request();
        finished.startMs = active.startMs;
        active_.erase(it);
        return finished;
    }

    void traceFinished(const Finished& f) { trace::request(f.request, f.result, runtime().getTimer() - f.startMs); }

    // For use on the event loop only, where `done` may run directly; the entry has already left
    // active_, so the callback can start or cancel requests freely.
    void deliver(Finished& f) {
        traceFinished(f);
        if (f.done) runtime().guard("HTTP answer", [&] { f.done(f.result); });
    }

    // The trace is written at once, the callback waits for a zero-delay timer. hasPending() does
    // not count an answer waiting this way.
    void deliverLater(HttpDoneFn done, HttpResult result, const HttpRequest& request, double startMs) {
        trace::request(request, result, runtime().getTimer() - startMs);
        runtime().performWithDelay(0, [done = std::move(done), result = std::move(result)](const TimerEvent&) {
            if (done) done(result);
        });
    }

    // At a reset the requests of the previous app go away unanswered.
    void dropAll() {
        // Handles leave curl before clear() destroys their transfers. No `done` runs, and a
        // time-out timer that still fires finds no entry and returns.
        for (auto& [id, active] : active_) {
            if (multi_) curl_multi_remove_handle(multi_, active.transfer->easy());
        }
        active_.clear();
        byEasy_.clear();
    }

    CURLM* multi_ = nullptr;
    ActiveMap active_;
    std::unordered_map<CURL*, std::uint64_t> byEasy_;
};

// Never destroyed: owners of requests may outlive every other static object.
HttpPump& pump() {
    static HttpPump* instance = new HttpPump;
    return *instance;
}

}  // namespace

// The first call to any of these functions creates the pump and so registers it with the runtime.
Handle request(HttpRequest request, HttpDoneFn done, HttpProgressFn progress) {
    return pump().start(std::move(request), std::move(done), std::move(progress));
}

bool cancel(Handle request) { return pump().cancel(request); }

bool hasPending() { return pump().hasPending(); }

std::size_t pendingCount() { return pump().pendingCount(); }

}  // namespace engine::net
