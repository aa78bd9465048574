/*
 * Runs a cache fetch as a chain of asynchronous requests. requestStep answers at once from an
 * address validated in this run or asks the server, validate compares the answer's headers with
 * the stored record, download writes the body to a new cache file and downloaded records it in the
 * index. The state travels in a Fetch that the pending request callbacks hold, and the index is
 * the one owned by persistantManager. getFileHeadInfo stands apart with a small state of its own
 * and does not use the index.
 */
#include "src/manager/persistant/PersistentFileDownload.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "src/manager/cdnManager.h"
#include "src/manager/persistantManager.h"
#include "src/manager/persistant/CacheNames.h"
#include "src/manager/persistant/Redirects.h"

using nlohmann::json;
using engine::net::HttpMethod;
using engine::net::HttpRequest;
using engine::net::HttpResult;

// Shared ownership lets each pending request keep the state alive after the PersistentFileDownload
// is gone. The addresses differ on purpose: initialFileURL is the index key and stays fixed,
// fileurl is the current hop without its tag, and completeFileUrl is what was sent.
struct PersistentFileDownload::Fetch : std::enable_shared_from_this<Fetch> {
    DoneFn callBackFunction;
    ErrorFn callBackErrorFunction;
    ProgressFn progressUpdateFunction;
    std::string relativePath;
    std::string fileurl;
    std::string initialFileURL;
    std::string filename;
    bool cdn = false;
    bool ignoreCache = false;
    bool forceReload = false;
    // A copy of the stored record, empty when there is none to reuse. It is copied because the
    // index can change before the server answers.
    json fileinfo = json::object();
    std::optional<std::string> cvFlag;
    std::string completeFileUrl;
    json fileSize, fileModified, fileEtag;
    std::optional<std::string> contentType;
    std::string fileoutPath;
    // Counts the hops of validation and download together: two hops spent validating leave three
    // of the five for the download.
    int hops = 0;
    std::weak_ptr<void> alive;

    // The token expires with the manager. Answers that arrive later must stop here, because the
    // steps after it use persistantManager.
    bool gone() const { return alive.expired(); }

    // Reporting one outcome clears the other callback, so a fetch does not report both. The
    // callback is moved to a local first, so it may start a new fetch on the same object without
    // overwriting the function that is running.
    void fail(const std::string& address, const HttpResult& event) {
        if (!callBackErrorFunction) return;
        auto onError = std::move(callBackErrorFunction);
        callBackFunction = nullptr;
        onError(address, event);
    }

    void done(const std::string& name) {
        if (!callBackFunction) return;
        auto onDone = std::move(callBackFunction);
        callBackErrorFunction = nullptr;
        onDone(name, engine::BaseDir::Temporary);
    }

    // Each call replaces cvFlag, so it belongs to the address tagged last. The tag is looked up by
    // the original relative path, even when a redirect has changed the address.
    std::string tagged(const std::string& address) {
        if (!cdn) {
            cvFlag.reset();
            return address;
        }
        auto flagged = cdnManager->addCDNFlagToURL(address, relativePath);
        cvFlag = flagged.tag;
        return flagged.url;
    }

    void requestStep(const std::string& address, bool redirected, bool getFirst);
    void validate(const HttpResult& answer);
    void download(const std::string& url);
    void downloaded(const HttpResult& answer);
};

namespace {

// A redirect answer's target by the cache's rule, counting the hop.
std::optional<std::string> followOn(PersistentFileDownload::Fetch& fetch, const HttpResult& answer) {
    auto location = answer.headers.get("Location");
    auto next = location ? redirects::target(answer.url, *location) : std::nullopt;
    // Both a refused target and a used-up hop limit end here; the caller decides what becomes of
    // the fetch.
    if (!next || fetch.hops >= redirects::kMaxHops) {
        engine::log::warn(fmt::format("the file cache did not follow the redirect from {}", answer.url));
        return std::nullopt;
    }
    ++fetch.hops;
    return next;
}

}  // namespace

void PersistentFileDownload::Fetch::requestStep(const std::string& address, bool redirected, bool getFirst) {
    if (address.empty() || address.find('/') == std::string::npos) return;
    fileurl = address;
    filename = cachenames::lastSegment(address);
    CacheIndex& index = persistantManager->index();
    index.access();

    fileinfo = json::object();
    // A forced reload leaves fileinfo empty, so neither the shortcut below nor the comparison in
    // validate can accept the stored file.
    if (!forceReload) {
        if (const json* entry = index.entry(initialFileURL)) {
            if (CacheIndex::fileExists((*entry)["filename"].get<std::string>())) {
                fileinfo = *entry;
            } else {
                index.removeEntry(initialFileURL);
            }
        }
    }
    // Only the first step may skip the server. The file is looked for again because it can vanish
    // after its address was validated.
    if (!ignoreCache && !redirected && index.isValidated(initialFileURL)) {
        if (fileinfo.contains("filename") && CacheIndex::fileExists(fileinfo["filename"].get<std::string>())) {
            done(fileinfo["filename"].get<std::string>());
            return;
        }
        // This empties the whole set, so other addresses will be checked with the server again as
        // well.
        index.clearValidated();
    }

    completeFileUrl = tagged(address);
    HttpRequest request;
    request.method = getFirst ? HttpMethod::Get : HttpMethod::Head;
    request.url = completeFileUrl;
    // Redirects are handled here so that the hop limit and the rule against leaving https apply.
    request.followRedirects = false;
    auto self = shared_from_this();
    engine::net::request(std::move(request), [self, getFirst](const HttpResult& answer) {
        if (self->gone()) return;
        if (answer.status == 302) {
            auto next = followOn(*self, answer);
            if (!next) return self->fail(answer.url, answer);
            // Once a hop leads to a picture host, the remaining validating requests use GET. Only
            // the headers of that answer are used; the file itself still comes from download.
            bool picture = persistantManager->isPictureHost(*next);
            return self->requestStep(*next, true, picture || getFirst);
        }
        self->validate(answer);
    });
}

void PersistentFileDownload::Fetch::validate(const HttpResult& answer) {
    if (!answer.ok()) {
        // Transport errors, 404 and 400 as the cache always did, and any
        // other error status: its headers do not describe the file.
        return fail(answer.url, answer);
    }
    auto length = answer.headers.get("Content-Length");
    // A missing length is stored as the number 0, while a present one stays text. The same server
    // answer therefore compares equal next time.
    fileSize = length ? json(*length) : json(0);
    auto modified = answer.headers.get("Last-Modified");
    fileModified = modified ? json(*modified) : json();
    auto eTag = answer.headers.get("ETag");
    fileEtag = eTag ? json(*eTag) : json();
    contentType = answer.headers.get("Content-Type");

    // Absent fields become null, so a record without an entity tag matches an answer without one.
    // Last-Modified is stored but not compared. A record with size "2048" and no tags matches an
    // answer of length 2048 that has none either.
    auto field = [this](const char* name) { return fileinfo.contains(name) ? fileinfo[name] : json(); };
    const json tag = cvFlag ? json(*cvFlag) : json();
    if (fileinfo.contains("filename") && field("fileSize") == fileSize && field("eTag") == fileEtag &&
        field("cv") == tag && CacheIndex::fileExists(fileinfo["filename"].get<std::string>())) {
        persistantManager->index().markValidated(initialFileURL);
        return done(fileinfo["filename"].get<std::string>());
    }
    CacheIndex& index = persistantManager->index();
    // A fresh number means the old file is not overwritten while the new one is still arriving.
    fileoutPath = cachenames::cacheFileName(index.nextFileNumber(), cachenames::extensionFor(contentType, filename));
    download(tagged(fileurl));
}

void PersistentFileDownload::Fetch::download(const std::string& url) {
    HttpRequest request;
    request.url = url;
    request.followRedirects = false;
    request.bodyFile = fileoutPath;
    auto self = shared_from_this();
    // The progress callback holds only a weak reference; the answer callback is the one that keeps
    // the fetch alive.
    std::weak_ptr<Fetch> weak = self;
    engine::net::request(
        std::move(request),
        [self](const HttpResult& answer) {
            if (self->gone()) return;
            self->downloaded(answer);
        },
        [weak](const engine::net::HttpProgress& progress) {
            auto fetch = weak.lock();
            if (fetch && !fetch->gone() && fetch->progressUpdateFunction) fetch->progressUpdateFunction(progress);
        });
}

void PersistentFileDownload::Fetch::downloaded(const HttpResult& answer) {
    // The download accepts every redirect status, unlike the validating step. The next address is
    // used as it came, without a tag, and the body goes to the same file name.
    if (redirects::isRedirectStatus(answer.status)) {
        auto next = followOn(*this, answer);
        if (next) return download(*next);
    }
    if (!answer.ok()) {
        // A failed download never replaces the stored file: the index keeps
        // its entry, and a partial file is removed by the next start's sweep.
        engine::log::warn(fmt::format("Network error! {} ({})", answer.url,
                                      answer.status ? std::to_string(answer.status) : answer.reason));
        return fail(answer.url, answer);
    }
    // The record holds the headers of the validating answer, since the next validation compares
    // against that kind of answer.
    json info = json::object();
    info["fileSize"] = fileSize;
    if (!fileModified.is_null()) info["fileModified"] = fileModified;
    if (!fileEtag.is_null()) info["eTag"] = fileEtag;
    info["filename"] = fileoutPath;
    if (cvFlag) info["cv"] = *cvFlag;
    CacheIndex& index = persistantManager->index();
    // The index is updated before done runs, so the callback already finds the new record. If
    // saving fails, the entry still serves for this run. A file replaced this way is no longer
    // named by the index and is left to a later sweep.
    index.setEntry(initialFileURL, info);
    index.markValidated(initialFileURL);
    (void)index.save();
    done(fileoutPath);
}

PersistentFileDownload::PersistentFileDownload() : fetch_(std::make_shared<Fetch>()) {}
PersistentFileDownload::~PersistentFileDownload() = default;

void PersistentFileDownload::setProgressCallbackFunc(ProgressFn fn) { fetch_->progressUpdateFunction = std::move(fn); }

void PersistentFileDownload::getPersistentFileASync(const std::string& url, DoneFn onDone, ErrorFn onError, bool cdn,
                                                    bool ignoreCache, bool forceReload, bool /*noFileCheck*/) {
    // All calls on one object share this state, so a second call before the first has ended would
    // take over its callbacks and addresses. Use one object per parallel fetch, as preload does.
    auto& f = *fetch_;
    f.callBackFunction = std::move(onDone);
    f.callBackErrorFunction = std::move(onError);
    f.cdn = cdn;
    f.ignoreCache = ignoreCache;
    f.forceReload = forceReload;
    f.hops = 0;
    f.alive = persistantManager->aliveToken();
    std::string address = url;
    if (cdn) {
        f.relativePath = url;
        address = cdnManager->createUrlWithoutParam(url);
    }
    // The key is taken before any version tag is added, so a new tag finds the old record and
    // replaces it.
    f.initialFileURL = address;
    f.requestStep(address, false, false);
}

void PersistentFileDownload::getFileHeadInfo(const std::string& url, HeadDoneFn onDone, ErrorFn onError, bool cdn,
                                             bool /*ignoreCache*/) {
    std::string address = url;
    if (cdn) address = cdnManager->addCDNFlagToURL(cdnManager->createUrlWithoutParam(url), url).url;
    struct Head {
        HeadDoneFn onDone;
        ErrorFn onError;
        int hops = 0;
        std::weak_ptr<void> alive;
        // The state is passed to itself as a shared pointer because the request callback is its
        // only owner once getFileHeadInfo has returned.
        void send(const std::string& target, std::shared_ptr<Head> self) {
            HttpRequest request;
            request.method = HttpMethod::Head;
            request.url = target;
            request.followRedirects = false;
            engine::net::request(std::move(request), [self](const HttpResult& answer) {
                if (self->alive.expired()) return;
                // When the hop limit is reached or the target is refused, the redirect answer
                // falls through and is treated like a final one.
                if (redirects::isRedirectStatus(answer.status) && self->hops < redirects::kMaxHops) {
                    auto location = answer.headers.get("Location");
                    if (auto next = location ? redirects::target(answer.url, *location) : std::nullopt) {
                        ++self->hops;
                        return self->send(*next, self);
                    }
                }
                auto onDoneFn = std::move(self->onDone);
                if (!answer.ok()) {
                    if (self->onError) self->onError(answer.url, answer);
                    if (onDoneFn) onDoneFn(std::nullopt, std::nullopt, std::nullopt);
                    return;
                }
                if (onDoneFn) {
                    onDoneFn(answer.headers.get("Content-Length"), answer.headers.get("Last-Modified"),
                             answer.headers.get("ETag"));
                }
            });
        }
    };
    auto head = std::make_shared<Head>();
    head->onDone = std::move(onDone);
    head->onError = std::move(onError);
    head->alive = persistantManager->aliveToken();
    head->send(address, head);
}
