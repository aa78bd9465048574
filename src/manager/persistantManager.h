#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "engine/files/FileSystem.h"
#include "engine/net/HttpTypes.h"
#include "src/manager/persistant/CacheIndex.h"

// A file handed out by the cache: its name relative to `directory`.
struct CachedFile {
    std::string fileName;  // "persist/file" + number + extension
    engine::BaseDir directory = engine::BaseDir::Temporary;
};

// What the index holds for an address, for callers that look a file up
// without asking the server.
struct CacheEntry {
    CachedFile file;
    std::optional<std::string> fileSize;  // as text
    std::optional<std::string> fileModified;
    std::optional<std::string> eTag;
    std::optional<std::string> cv;
};

// The blocking fetch got no usable answer (no answer at all, or an error
// status); the stored file and the index are untouched.
class CacheFetchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The remote file cache: files fetched by address and kept in the folder
// "persist" of the temporary folder across runs, validated by one HEAD per
// run (size, entity tag, content-version tag). The asynchronous way in is
// PersistentFileDownload; this module holds the shared index and the blocking
// operations.
class PersistantManager {
public:
    PersistantManager();
    ~PersistantManager();

    // Blocking fetch of host + relativePath + fileName (with cdn: the content
    // path relativePath + fileName). urlAddOn replaces the content-version
    // tag in the request address; cvFlag is then the tag stored. Throws
    // CacheFetchError when it gets no usable answer.
    CachedFile getPersistentFile(const std::string& host, const std::string& relativePath,
                                 const std::string& fileName, bool cdn = false, const std::string& urlAddOn = {},
                                 const std::optional<std::string>& cvFlag = std::nullopt);

    // Fetches content paths into the cache: onComplete once after all
    // succeeded, onError once at the first failure (then never onComplete).
    void preload(const std::vector<std::string>& urls, std::function<void()> onComplete = {},
                 std::function<void()> onError = {});

    // The index entry for url (with cdn: for the full address of the content
    // path) without any network access; the file itself is not checked.
    std::optional<CacheEntry> getFileFromCacheWithoutOnlineCheck(const std::string& url, bool cdn = false);

    // Deletes the stored file of the index key url and its entry; false when
    // there is no entry or the file could not be deleted (the entry stays).
    bool deletePersistFile(const std::string& url);

    // The base of every cache file name.
    engine::BaseDir getPersistRootDirectory() const { return engine::BaseDir::Temporary; }

    // A blocking GET whose body goes into the open file; redirects follow the
    // cache's rule.
    // Writes a progress line at most once a second, and one at the end
    // (percent and time left from expectedBytes, the size a HEAD reported).
    engine::net::HttpResult getByHttp(const std::string& url, std::FILE* file,
                                      std::optional<std::int64_t> expectedBytes = {});

    // Picture hosts of the social network whose validating request must be a
    // GET (a setting).
    void setPictureHosts(std::vector<std::string> hosts) { pictureHosts_ = std::move(hosts); }
    bool isPictureHost(const std::string& address) const;

    // Shared by every downloader of this run.
    CacheIndex& index() { return index_; }
    // Downloads started before a reset check this before touching the index.
    std::weak_ptr<void> aliveToken() const { return alive_; }

private:
    CacheIndex index_;
    std::vector<std::string> pictureHosts_{"fbcdn.net", "fbsbx.com"};
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    engine::Handle systemListener_;
    std::optional<std::int64_t> suspendedAt_;
};

extern engine::Global<PersistantManager> persistantManager;
