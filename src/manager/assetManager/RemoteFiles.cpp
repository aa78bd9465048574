#include "src/manager/assetManager/RemoteFiles.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#if __has_include("src/manager/persistantManager.h")
#include "src/manager/persistantManager.h"
#include "src/manager/persistant/PersistentFileDownload.h"
#define KIT_HAS_FILE_CACHE 1
#endif

namespace remotefiles {

namespace {

// A holder, so an app reset brings the file cache back.
engine::Global<Source> replacement;

Source& source() { return replacement.get(); }

#ifdef KIT_HAS_FILE_CACHE
struct Waiting {
    Request request;
    Done onDone;
    Failed onFailed;
};

// Everyone who asked for one address while its fetch waits or runs: they
// share that fetch and its answer.
struct Parties {
    std::string key;
    std::vector<Waiting> list;
    bool allEnded() const {
        return std::all_of(list.begin(), list.end(),
                           [](const Waiting& w) { return w.request.ended && w.request.ended(); });
    }
};

struct Line {
    std::size_t running = 0;
    std::deque<std::shared_ptr<Parties>> waiting;
    std::map<std::string, std::shared_ptr<Parties>> open;  // by key, waiting or running
    std::map<std::string, double> failedAt;                // by key, app time
    bool pumping = false;
};

// Shared, so that a place given back after an app reset (a download that
// ends late) finds its own line gone rather than counting down the new one.
struct LineHolder {
    std::shared_ptr<Line> line = std::make_shared<Line>();
};
engine::Global<LineHolder> lines;

std::string keyOf(const Request& request) {
    return request.url + (request.cdn ? "\n1" : "\n0") + (request.noCache ? "1" : "0");
}

void pump(const std::shared_ptr<Line>& line);

// A running fetch's place in the line. Given back after the fetch's callback
// has run, and the next fetch waiting starts then. A fetch that lets go of
// its callbacks without calling one (an address it cannot ask for, an app
// reset dropping its request) gives the place back quietly: it may be in the
// middle of the network layer's own clean-up, which must not start a request.
class Place {
public:
    explicit Place(std::weak_ptr<Line> line) : line_(std::move(line)) {}
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place() { (void)giveBack(); }

    void release() {
        if (auto line = giveBack()) pump(line);
    }

private:
    std::shared_ptr<Line> giveBack() {
        auto line = line_.lock();
        line_.reset();
        if (line) --line->running;
        return line;
    }

    std::weak_ptr<Line> line_;
};

// The parties leave the open set before their callbacks run, so a callback
// that asks again starts a fetch of its own.
std::vector<Waiting> close(const std::weak_ptr<Line>& weak, const std::shared_ptr<Parties>& parties, bool failed) {
    if (auto line = weak.lock()) {
        if (auto it = line->open.find(parties->key); it != line->open.end() && it->second == parties) line->open.erase(it);
        if (failed) line->failedAt[parties->key] = engine::runtime().getTimer();
        else line->failedAt.erase(parties->key);
    }
    return std::move(parties->list);
}

// Held by a fetch's two callbacks: one that ends without calling either
// still takes its parties out of the open set, so a later ask starts afresh.
struct Closing {
    Closing(std::weak_ptr<Line> l, std::shared_ptr<Parties> p) : line(std::move(l)), parties(std::move(p)) {}
    Closing(const Closing&) = delete;
    Closing& operator=(const Closing&) = delete;
    std::weak_ptr<Line> line;
    std::shared_ptr<Parties> parties;
    bool closed = false;
    std::vector<Waiting> close(bool failed) {
        closed = true;
        return ::remotefiles::close(line, parties, failed);
    }
    ~Closing() {
        if (!closed) (void)close(false);
    }
};

void start(const std::shared_ptr<Line>& line, const std::shared_ptr<Parties>& parties) {
    ++line->running;
    auto place = std::make_shared<Place>(line);
    auto closing = std::make_shared<Closing>(line, parties);
    const Request first = parties->list.front().request;  // a copy: a fetch may end before it returns
    PersistentFileDownload download;
    download.getPersistentFileASync(
        first.url,
        [place, closing](const std::string& fileName, engine::BaseDir directory) {
            for (auto& party : closing->close(false)) {
                if (party.onDone) party.onDone(CachedFileRef{fileName, directory});
            }
            place->release();
        },
        [place, closing](const std::string& address, const engine::net::HttpResult&) {
            for (auto& party : closing->close(true)) {
                if (party.onFailed) party.onFailed(address);
            }
            place->release();
        },
        first.cdn, first.noCache);
}

// Starts waiting fetches while places are free. A fetch that ends on the
// way (a file already validated answers at once) gives its place back and
// may ask for more: those join the line, and this loop, not a nested one,
// starts them.
void pump(const std::shared_ptr<Line>& line) {
    if (line->pumping) return;
    line->pumping = true;
    while (line->running < kMaxInFlight && !line->waiting.empty()) {
        auto next = std::move(line->waiting.front());
        line->waiting.pop_front();
        if (next->allEnded()) {
            engine::log::debug("remote file no longer wanted: " + next->list.front().request.url);
            if (auto it = line->open.find(next->key); it != line->open.end() && it->second == next) line->open.erase(it);
            continue;
        }
        start(line, next);
    }
    line->pumping = false;
}

void enqueue(const std::shared_ptr<Line>& line, Waiting asked) {
    const std::string key = keyOf(asked.request);
    if (auto it = line->open.find(key); it != line->open.end()) {
        it->second->list.push_back(std::move(asked));
        return;
    }
    // An address that has just failed is asked again only after a pause:
    // a screen that asks once a frame for a picture the server refuses
    // would otherwise ask sixty times a second.
    if (auto it = line->failedAt.find(key); it != line->failedAt.end()) {
        const double wait = it->second + kFailedPauseMs - engine::runtime().getTimer();
        if (wait > 0) {
            auto parties = std::make_shared<Parties>(Parties{key, {}});
            parties->list.push_back(std::move(asked));
            line->open[key] = parties;
            std::weak_ptr<Line> weak = line;
            engine::runtime().performWithDelay(
                line, static_cast<std::int64_t>(std::ceil(wait)), [weak, parties](const engine::TimerEvent&) {
                    auto held = weak.lock();
                    if (!held) return;
                    held->failedAt.erase(parties->key);
                    held->waiting.push_back(parties);
                    pump(held);
                });
            return;
        }
        line->failedAt.erase(it);
    }
    auto parties = std::make_shared<Parties>(Parties{key, {}});
    parties->list.push_back(std::move(asked));
    line->open[key] = parties;
    line->waiting.push_back(parties);
    pump(line);
}
#endif

}  // namespace

void setSource(Source replacement) { source() = std::move(replacement); }

void fetch(const Request& request, Done onDone, Failed onFailed) {
    if (source().fetch) {
        source().fetch(request, std::move(onDone), std::move(onFailed));
        return;
    }
#ifdef KIT_HAS_FILE_CACHE
    enqueue(lines->line, {request, std::move(onDone), std::move(onFailed)});
#else
    engine::log::warn("no file cache for " + request.url);
    if (onFailed) onFailed(request.url);
#endif
}

std::size_t inFlight() {
#ifdef KIT_HAS_FILE_CACHE
    return lines->line->running;
#else
    return 0;
#endif
}

std::size_t waiting() {
#ifdef KIT_HAS_FILE_CACHE
    std::size_t count = 0;
    for (const auto& parties : lines->line->waiting) count += parties->list.size();
    return count;
#else
    return 0;
#endif
}

void preload(const std::vector<std::string>& urls, std::function<void()> onDone, std::function<void()> onFailed) {
    if (source().preload) {
        source().preload(urls, std::move(onDone), std::move(onFailed));
        return;
    }
#ifdef KIT_HAS_FILE_CACHE
    persistantManager->preload(urls, std::move(onDone), std::move(onFailed));
#else
    if (onFailed) onFailed();
#endif
}

std::optional<CachedFileRef> cachedFile(const std::string& url, bool cdn) {
    if (source().cachedFile) return source().cachedFile(url, cdn);
#ifdef KIT_HAS_FILE_CACHE
    auto entry = persistantManager->getFileFromCacheWithoutOnlineCheck(url, cdn);
    if (!entry) return std::nullopt;
    return CachedFileRef{entry->file.fileName, entry->file.directory};
#else
    (void)url;
    (void)cdn;
    return std::nullopt;
#endif
}

}  // namespace remotefiles
