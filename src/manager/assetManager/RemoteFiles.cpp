#include "src/manager/assetManager/RemoteFiles.h"

#include <deque>
#include <memory>

#include "engine/core/Global.h"
#include "engine/core/Log.h"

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

struct Line {
    std::size_t running = 0;
    std::deque<Waiting> waiting;
    bool pumping = false;
};

// Shared, so that a place given back after an app reset (a download that
// ends late) finds its own line gone rather than counting down the new one.
struct LineHolder {
    std::shared_ptr<Line> line = std::make_shared<Line>();
};
engine::Global<LineHolder> lines;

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

void start(const std::shared_ptr<Line>& line, Waiting next) {
    ++line->running;
    auto place = std::make_shared<Place>(line);
    PersistentFileDownload download;
    download.getPersistentFileASync(
        next.request.url,
        [place, onDone = std::move(next.onDone)](const std::string& fileName, engine::BaseDir directory) {
            if (onDone) onDone(CachedFileRef{fileName, directory});
            place->release();
        },
        [place, onFailed = std::move(next.onFailed)](const std::string& address, const engine::net::HttpResult&) {
            if (onFailed) onFailed(address);
            place->release();
        },
        next.request.cdn, next.request.noCache);
}

// Starts waiting fetches while places are free. A fetch that ends on the
// way (a file already validated answers at once) gives its place back and
// may ask for more: those join the line, and this loop, not a nested one,
// starts them.
void pump(const std::shared_ptr<Line>& line) {
    if (line->pumping) return;
    line->pumping = true;
    while (line->running < kMaxInFlight && !line->waiting.empty()) {
        Waiting next = std::move(line->waiting.front());
        line->waiting.pop_front();
        if (next.request.ended && next.request.ended()) {
            engine::log::debug("remote file no longer wanted: " + next.request.url);
            continue;
        }
        start(line, std::move(next));
    }
    line->pumping = false;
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
    auto line = lines->line;
    line->waiting.push_back({request, std::move(onDone), std::move(onFailed)});
    pump(line);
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
    return lines->line->waiting.size();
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
