#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/files/FileSystem.h"
#include "engine/net/HttpTypes.h"

// One fetch through the file cache, on the event loop: a HEAD (or, for the
// social network's picture hosts, a GET) validates the stored copy by size,
// entity tag and content-version tag; only a difference or a missing file
// leads to a download into a new cache file. A fetch keeps itself alive
// until its last callback, so a caller may drop the object at once.
class PersistentFileDownload {
public:
    // The cache file name ("persist/file" + number + extension) and its folder.
    using DoneFn = std::function<void(const std::string& fileName, engine::BaseDir directory)>;
    // The address of the failed request and the network event.
    using ErrorFn = std::function<void(const std::string& address, const engine::net::HttpResult& event)>;
    using ProgressFn = std::function<void(const engine::net::HttpProgress& event)>;
    // Content-Length, Last-Modified and ETag as text; all nothing after a failure.
    using HeadDoneFn = std::function<void(const std::optional<std::string>& size,
                                          const std::optional<std::string>& modified,
                                          const std::optional<std::string>& eTag)>;

    PersistentFileDownload();
    ~PersistentFileDownload();

    // cdn: url is a content-delivery path. ignoreCache: ask the server even
    // when the address was validated in this run. forceReload: always
    // download. noFileCheck has no effect. An empty url or one without "/"
    // ends the fetch without any callback. onDone may run before this returns.
    void getPersistentFileASync(const std::string& url, DoneFn onDone, ErrorFn onError = {}, bool cdn = false,
                                bool ignoreCache = false, bool forceReload = false, bool noFileCheck = false);

    // A HEAD only; neither the index nor the validated set changes. A failure
    // calls onError (when given), then onDone with nothing.
    void getFileHeadInfo(const std::string& url, HeadDoneFn onDone, ErrorFn onError = {}, bool cdn = false,
                         bool ignoreCache = false);

    // Runs for each progress event of this object's download.
    void setProgressCallbackFunc(ProgressFn fn);

    struct Fetch;

private:
    std::shared_ptr<Fetch> fetch_;
};
