/*
 * Offers the blocking side of the file cache, plus preloading, lookups without the network and
 * deletion, all on one shared index. getPersistentFile sends a HEAD, compares the answer with the
 * stored record and, on a difference, downloads through getByHttp and saves a new record; it
 * reports failure by throwing CacheFetchError. preload hands its work to asynchronous fetches
 * instead. A system listener forgets which addresses were validated after a long suspension.
 */
#include "src/manager/persistantManager.h"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/Http.h"
#include "src/manager/cdnManager.h"
#include "src/manager/firstvisit.h"
#include "src/manager/persistant/CacheNames.h"
#include "src/manager/persistant/DownloadProgressLine.h"
#include "src/manager/persistant/PersistentFileDownload.h"
#include "src/manager/persistant/Redirects.h"

engine::Global<PersistantManager> persistantManager;

using nlohmann::json;
using engine::net::HttpFailure;
using engine::net::HttpMethod;
using engine::net::HttpRequest;
using engine::net::HttpResult;

namespace {

// Half an hour; an absence of exactly 1800 seconds already counts as long.
constexpr std::int64_t kLongAbsenceSeconds = 1800;

json headerOrNull(const HttpResult& result, std::string_view name) {
    auto value = result.headers.get(name);
    return value ? json(*value) : json();
}

// A missing record and a missing field both give the same static null, so the returned reference
// stays valid. That null equals the one headerOrNull gives for an absent header.
const json& fieldOf(const json* info, const char* name) {
    static const json kNull;
    if (!info || !info->contains(name)) return kNull;
    return (*info)[name];
}

// Sizes can be stored as text or as the number 0, which comes out here as "0".
std::optional<std::string> asText(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    return std::nullopt;
}

// A blocking request that follows redirects by the cache's rule; a GET into
// `out` reports its progress.
HttpResult blockingFollowing(HttpRequest request, std::FILE* out, engine::net::BlockingProgressFn progress = {}) {
    request.followRedirects = false;
    // Five hops allow at most six requests. When a redirect is refused, the redirect answer itself
    // is returned, so the caller has to check the result.
    for (int hop = 0;; ++hop) {
        HttpResult result =
            out ? engine::net::fetchBlocking(request, out, progress) : engine::net::fetchBlocking(request);
        if (!redirects::isRedirectStatus(result.status)) return result;
        auto location = result.headers.get("Location");
        auto next = location ? redirects::target(request.url, *location) : std::nullopt;
        if (!next || hop >= redirects::kMaxHops) {
            engine::log::warn(fmt::format("the file cache did not follow the redirect from {}", request.url));
            return result;
        }
        request.url = *next;
    }
}

}  // namespace

PersistantManager::PersistantManager() {
    // The listener captures this, so the destructor has to remove it. A resume without an earlier
    // suspend changes nothing.
    systemListener_ = engine::runtime().addSystemListener([this](const engine::SystemEvent& event) {
        if (event.type == engine::SystemEventType::ApplicationSuspend) {
            suspendedAt_ = engine::runtime().deviceTime();
        } else if (event.type == engine::SystemEventType::ApplicationResume && suspendedAt_) {
            if (engine::runtime().deviceTime() - *suspendedAt_ >= kLongAbsenceSeconds) {
                // Files and records stay; asynchronous fetches merely have to ask the server
                // again.
                index_.clearValidated();
                firstvisit->value = true;
            }
        }
    });
}

PersistantManager::~PersistantManager() { engine::runtime().removeSystemListener(systemListener_); }

bool PersistantManager::isPictureHost(const std::string& address) const {
    for (const auto& host : pictureHosts_) {
        // The host is searched for anywhere in the address. Empty entries are skipped because an
        // empty string would be found in every address.
        if (!host.empty() && address.find(host) != std::string::npos) return true;
    }
    return false;
}

HttpResult PersistantManager::getByHttp(const std::string& url, std::FILE* file,
                                        std::optional<std::int64_t> expectedBytes) {
    HttpRequest request;
    request.url = url;
    DownloadProgressLine line(expectedBytes);
    // These keep the last reported values so that the closing line can be written after the
    // transfer, whether it succeeded or not.
    std::int64_t received = 0;
    double elapsed = 0;
    HttpResult result = blockingFollowing(std::move(request), file,
                                          [&](const engine::net::HttpProgress& progress, double seconds) {
                                              received = progress.bytesTransferred;
                                              elapsed = seconds;
                                              if (auto text = line.update(received, seconds)) {
                                                  engine::log::info("download " + url + ": " + *text);
                                              }
                                          });
    engine::log::info("download " + url + ": " + line.finish(received, elapsed));
    // Status 0 means that no HTTP answer came; the caller reports that case from the reason.
    if (result.status && result.status != 200) engine::log::warn(fmt::format("{} answered {}", url, result.status));
    return result;
}

CachedFile PersistantManager::getPersistentFile(const std::string& host, const std::string& relativePath,
                                                const std::string& fileName, bool cdn, const std::string& urlAddOn,
                                                const std::optional<std::string>& cvFlag) {
    // The key leaves out urlAddOn and the version tag, so all variants of an address share one
    // record.
    const std::string key =
        cdn ? cdnManager->createUrlWithoutParam(relativePath + fileName) : host + relativePath + fileName;
    index_.access();

    std::optional<std::string> tag = cvFlag;
    std::string address = key;
    // The manager's own tag replaces cvFlag only for a cdn file without an add-on. With an add-on
    // such as "?v=3" the address is the key plus that text, and the caller's tag is the one
    // compared and stored.
    if (cdn && urlAddOn.empty()) {
        auto tagged = cdnManager->addCDNFlagToURL(key, relativePath + fileName);
        address = tagged.url;
        tag = tagged.tag;
    } else if (!urlAddOn.empty()) {
        address = key + urlAddOn;
    }

    HttpRequest head;
    head.method = HttpMethod::Head;
    head.url = address;
    HttpResult answer = blockingFollowing(head, nullptr);
    // A stored copy is not used as a substitute when the server gives no usable answer.
    if (!answer.ok()) {
        throw CacheFetchError(fmt::format("no usable answer for {} ({})", key,
                                          answer.status ? std::to_string(answer.status) : answer.reason));
    }
    const json size = headerOrNull(answer, "Content-Length");
    const json modified = headerOrNull(answer, "Last-Modified");
    const json eTag = headerOrNull(answer, "ETag");
    const json tagValue = tag ? json(*tag) : json();

    const json* stored = index_.entry(key);
    if (stored && fieldOf(stored, "fileSize") == size && fieldOf(stored, "eTag") == eTag &&
        fieldOf(stored, "cv") == tagValue) {
        // The name is copied because removeEntry below destroys the record it comes from.
        const std::string storedName = (*stored)["filename"].get<std::string>();
        if (CacheIndex::fileExists(storedName)) {
            return {storedName, engine::BaseDir::Temporary};
        }
        // Saving at once keeps the record of a vanished file from surviving on disk if the
        // download below fails.
        index_.removeEntry(key);
        (void)index_.save();
    }

    const std::string name =
        cachenames::cacheFileName(index_.nextFileNumber(), cachenames::extensionOf(cachenames::lastSegment(fileName)));
    auto path = engine::files().pathFor(name, engine::BaseDir::Temporary);
    std::FILE* out = path ? std::fopen(path->c_str(), "wb") : nullptr;
    if (!out) throw CacheFetchError(fmt::format("the cache file {} cannot be written", name));
    // The number serves only the progress line. Text that is not a number or does not fit leaves
    // it empty, and the line then omits percent and time left.
    std::optional<std::int64_t> expected;
    if (size.is_string()) {
        std::int64_t n = 0;
        const auto& text = size.get_ref<const std::string&>();
        if (std::from_chars(text.data(), text.data() + text.size(), n).ec == std::errc()) expected = n;
    }
    HttpResult body = getByHttp(address, out, expected);
    // Buffered data may be written only on closing, so a full disk can show up here. A failed
    // close counts as a failed download.
    const bool written = std::fclose(out) == 0;
    if (!body.ok() || !written) {
        // The partial file goes, and a differing older record remains in the index because it is
        // replaced only after success.
        engine::files().remove(name, engine::BaseDir::Temporary);
        throw CacheFetchError(fmt::format("the download of {} failed ({})", key,
                                          body.status ? std::to_string(body.status) : body.reason));
    }

    json info = json::object();
    if (!size.is_null()) info["fileSize"] = size;
    if (!modified.is_null()) info["fileModified"] = modified;
    if (!eTag.is_null()) info["eTag"] = eTag;
    info["filename"] = name;
    if (tag) info["cv"] = *tag;
    // The address is not marked as validated here, so a later asynchronous fetch may still ask the
    // server.
    index_.setEntry(key, info);
    (void)index_.save();
    return {name, engine::BaseDir::Temporary};
}

void PersistantManager::preload(const std::vector<std::string>& urls, std::function<void()> onComplete,
                                std::function<void()> onError) {
    struct Batch {
        std::size_t pending = 0;
        bool failed = false;
        std::function<void()> onComplete, onError;
    };
    auto batch = std::make_shared<Batch>();
    // The full count is set before the first fetch starts. Cached files can finish inside the
    // loop, and counting up step by step would report completion too early.
    batch->pending = urls.size();
    batch->onComplete = std::move(onComplete);
    batch->onError = std::move(onError);
    for (const std::string& path : urls) {
        // The object may go at the end of each pass, since a pending request holds the fetch
        // state.
        PersistentFileDownload download;
        download.getPersistentFileASync(
            path,
            [batch](const std::string&, engine::BaseDir) {
                if (batch->pending > 0) --batch->pending;
                // Completion needs a success from every path, and one failure rules it out. The
                // first failure alone calls onError; with an empty list neither callback runs.
                if (batch->pending == 0 && !batch->failed && batch->onComplete) {
                    auto done = std::move(batch->onComplete);
                    done();
                }
            },
            [batch, path](const std::string&, const HttpResult&) {
                engine::log::warn(fmt::format("Failed to load image {}", path));
                if (batch->failed) return;
                batch->failed = true;
                if (batch->onError) {
                    auto fail = std::move(batch->onError);
                    fail();
                }
            },
            true);
    }
}

// Answers from the index alone: it neither asks the server nor looks whether the file is still on
// disk.
std::optional<CacheEntry> PersistantManager::getFileFromCacheWithoutOnlineCheck(const std::string& url, bool cdn) {
    index_.access();
    const std::string key = cdn ? cdnManager->createUrlWithoutParam(url) : url;
    const json* info = index_.entry(key);
    if (!info) return std::nullopt;
    CacheEntry entry;
    entry.file.fileName = (*info)["filename"].get<std::string>();
    entry.fileSize = asText(fieldOf(info, "fileSize"));
    entry.fileModified = asText(fieldOf(info, "fileModified"));
    entry.eTag = asText(fieldOf(info, "eTag"));
    entry.cv = asText(fieldOf(info, "cv"));
    return entry;
}

// The url has to be the index key itself, because no cdn address is built from it here.
bool PersistantManager::deletePersistFile(const std::string& url) {
    index_.access();
    const json* info = index_.entry(url);
    if (!info) return false;
    const std::string name = (*info)["filename"].get<std::string>();
    auto path = engine::files().pathFor(name, engine::BaseDir::Temporary);
    std::error_code ec;
    // The record is dropped only after the file has been deleted, so a failed deletion leaves both
    // in place. remove also returns false without an error code when the file was not there.
    if (!path || !std::filesystem::remove(*path, ec)) {
        std::string reason = ec ? ec.message() : "no such file";
        engine::log::warn("ERROR deletePersistFile reason " + reason);
        return false;
    }
    index_.removeEntry(url);
    (void)index_.save();
    return true;
}
