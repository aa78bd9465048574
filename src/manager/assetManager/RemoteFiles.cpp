#include "src/manager/assetManager/RemoteFiles.h"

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

}  // namespace

void setSource(Source replacement) { source() = std::move(replacement); }

void fetch(const Request& request, Done onDone, Failed onFailed) {
    if (source().fetch) {
        source().fetch(request, std::move(onDone), std::move(onFailed));
        return;
    }
#ifdef KIT_HAS_FILE_CACHE
    PersistentFileDownload download;
    download.getPersistentFileASync(
        request.url,
        [onDone](const std::string& fileName, engine::BaseDir directory) {
            if (onDone) onDone(CachedFileRef{fileName, directory});
        },
        [onFailed](const std::string& address, const engine::net::HttpResult&) {
            if (onFailed) onFailed(address);
        },
        request.cdn, request.noCache);
#else
    engine::log::warn("no file cache for " + request.url);
    if (onFailed) onFailed(request.url);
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
