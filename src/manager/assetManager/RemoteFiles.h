#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "src/manager/assetManager/BulkRemoteImages.h"

// The view kit's one way to the remote file cache, so remote pictures and
// preloads share its index and its validated set. Tests may replace the
// source to feed files without a server.
namespace remotefiles {

struct Request {
    std::string url;   // a content path (cdn) or a full address
    bool cdn = true;
    bool noCache = false;  // ask the server even when validated in this run
    // True once whoever asked has ended (its picture destroyed or taken off
    // the screen): a request still waiting for its turn is then dropped,
    // without a callback. Empty: the request is always served.
    std::function<bool()> ended = {};
};

// Fetches through the file cache run at most this many at a time, so a list
// of thousands of avatars does not open thousands of requests at once; the
// others wait in the order they were asked for.
inline constexpr std::size_t kMaxInFlight = 6;
// Asks for one address while its fetch waits or runs share that fetch. An
// address whose fetch failed is asked again no sooner than this after the
// failure (shorter than any picture's own retry).
inline constexpr std::int64_t kFailedPauseMs = 1000;

using Done = std::function<void(const CachedFileRef& file)>;
using Failed = std::function<void(const std::string& address)>;

// Either callback may run before this returns (a file already validated
// while fewer than kMaxInFlight fetches run).
void fetch(const Request& request, Done onDone, Failed onFailed);
// Fetches through the file cache running and waiting now.
std::size_t inFlight();
std::size_t waiting();
// All content paths into the cache: onDone once after all, onFailed once at
// the first failure.
void preload(const std::vector<std::string>& urls, std::function<void()> onDone, std::function<void()> onFailed);
// The cached file of an address without asking the server.
std::optional<CachedFileRef> cachedFile(const std::string& url, bool cdn = true);

// A replacement source (tests); empty functions bring back the file cache.
struct Source {
    std::function<void(const Request&, Done, Failed)> fetch;
    std::function<void(const std::vector<std::string>&, std::function<void()>, std::function<void()>)> preload;
    std::function<std::optional<CachedFileRef>(const std::string&, bool)> cachedFile;
};
void setSource(Source source);

}  // namespace remotefiles
