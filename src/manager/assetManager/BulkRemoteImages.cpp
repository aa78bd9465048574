/*
 * Loads remote pictures singly or as a list whose entries report together. Each list entry is
 * either shown, which builds a RemoteSourceImage and stores its image and group, or only preloaded
 * into the file cache. The callbacks of one load share a BulkLoad, which holds the list weakly and
 * calls onLoaded once all entries are ready. Dropping the list or calling destroyBulkList turns
 * later arrivals into no-ops for the caller.
 */
#include "src/manager/assetManager/BulkRemoteImages.h"

#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/RemoteFiles.h"
#include "utils/kit/RemoteSourceImage.h"

// Makes a separate request for the same address, so the copy has its own group and the entry's own
// objects stay untouched. No error callback is passed, so a failure is not reported to the caller
// here.
std::shared_ptr<engine::Group> ImageBufferItem::cloneGroup(RemoteImageLoaded onLoaded) const {
    return assetManager->getRemoteImage(url, std::move(onLoaded), {}, cache);
}

std::optional<CachedFileRef> ImageBufferItem::getMaskAsset() const {
    // Before the entry has arrived there is no file to rely on for a mask.
    if (!ready) return std::nullopt;
    return remotefiles::cachedFile(url, true);
}

void ImageBufferItem::remove() {
    if (group && !group->isRemoved()) group->removeSelf();
    // Checked after the group is gone, so an image that went with its group is not removed a
    // second time. The entry stays marked ready; only its display objects are let go.
    if (image && !image->isRemoved()) image->removeSelf();
    group.reset();
    image.reset();
}

ImageBufferItem* BulkImageList::find(std::string_view key) {
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : &it->second;
}

bool BulkImageList::allReady() const {
    // An empty list counts as not ready, so it cannot be taken for a finished load.
    if (entries.empty()) return false;
    for (const auto& [key, entry] : entries) {
        if (!entry.ready) return false;
    }
    return true;
}

std::shared_ptr<engine::Group> AssetManager::getRemoteImage(const std::string& url, RemoteImageLoaded onLoaded,
                                                            RemoteImageFailed onError, bool cache) {
    kit::RemoteSourceImage::Params params;
    params.url = url;
    params.noCache = !cache;
    params.fromContentServer = true;
    if (onLoaded) {
        params.onLoaded = [onLoaded = std::move(onLoaded)](kit::RemoteSourceImage& remote) {
            onLoaded({remote.getImage(), remote.getDisplayGroup()});
        };
    }
    auto remote = kit::RemoteSourceImage::create(std::move(params));
    if (onError) remote->setErrorCallback(std::move(onError));
    // The group is returned while the picture may still be loading, so the caller can place it
    // right away and the image turns up in it later.
    return remote->getDisplayGroup();
}

namespace {

// Runs the completion check after an entry arrived: onLoaded once, after the
// last entry, and never after a failure or destroyBulkList.
struct BulkLoad {
    // Weak, so a running download does not keep a list alive that its owner has dropped.
    std::weak_ptr<BulkImageList> list;
    BulkLoaded onLoaded;
    BulkFailed onError;
    bool failed = false;
    bool finished = false;

    void check() {
        auto l = list.lock();
        if (!l || l->destroyed || failed || finished || !l->allReady()) return;
        finished = true;
        // `finished` is set first and the callback is moved out before the call, so a callback
        // that leads back into check() cannot run twice, and what it captured is released
        // afterwards.
        if (auto fn = std::move(onLoaded)) fn(*l);
    }
};

}  // namespace

void AssetManager::loadBulkRemoteImages(const std::shared_ptr<BulkImageList>& list, BulkLoaded onLoaded, bool cdn,
                                        BulkFailed onError) {
    if (!list) return;
    if (list->entries.empty()) engine::log::warn("empty bulk image list: nothing will report loaded");
    auto load = std::make_shared<BulkLoad>();
    load->list = list;
    load->onLoaded = std::move(onLoaded);
    load->onError = std::move(onError);
    // Keys first: an entry may complete before this loop ends.
    std::vector<std::string> keys;
    for (const auto& [key, entry] : list->entries) keys.push_back(key);

    for (const auto& key : keys) {
        // Looked up again by key, because a callback that ran during this loop may have changed
        // the list.
        ImageBufferItem* entry = list->find(key);
        if (!entry) continue;
        bool noCache = !entry->cache;
        if (!entry->isShown()) {
            remotefiles::preload(
                {entry->url},
                [load, key] {
                    auto l = load->list.lock();
                    if (!l || l->destroyed) return;
                    if (ImageBufferItem* e = l->find(key)) e->ready = true;
                    load->check();
                },
                [load, url = entry->url, cdn] {
                    // Reported before the list is checked, so an undelivered picture is recorded
                    // even if nobody waits for the list any more.
                    engine::content::reportFault(cdn ? engine::content::FaultKind::ContentPicture
                                                     : engine::content::FaultKind::RemotePicture,
                                                 url, "not delivered");
                    auto l = load->list.lock();
                    if (!l || l->destroyed) return;
                    // One failure rules out onLoaded for the whole load, even if all other entries
                    // arrive. This path passes no address to onError; a shown entry's failure
                    // does.
                    load->failed = true;
                    if (load->onError) load->onError(std::nullopt);
                });
            continue;
        }
        kit::RemoteSourceImage::Params params;
        params.url = entry->url;
        params.noCache = noCache;
        params.fromContentServer = cdn;
        params.onLoaded = [load, key](kit::RemoteSourceImage& remote) {
            auto l = load->list.lock();
            if (!l || l->destroyed) {
                // No list is left to own the picture, so it is destroyed here instead of staying
                // on the display.
                remote.destroy();
                return;
            }
            ImageBufferItem* e = l->find(key);
            if (!e) return;
            e->ready = true;
            e->image = remote.getImage();
            e->group = remote.getDisplayGroup();
            load->check();
        };
        auto remote = kit::RemoteSourceImage::create(std::move(params));
        remote->setErrorCallback([load](const std::string& address) {
            auto l = load->list.lock();
            if (!l || l->destroyed) return;
            load->failed = true;
            // A partly loaded list is not left on the screen: the shown entries that have arrived
            // so far are taken down before the caller hears of the failure.
            for (auto& [k, e] : l->entries) {
                if (e.ready && e.isShown()) e.remove();
            }
            if (load->onError) load->onError(address);
        });
    }
}

void AssetManager::destroyBulkList(const std::shared_ptr<BulkImageList>& list) {
    if (!list) return;
    // Set before the removal so that arrivals from now on stop at their check. Entries still
    // loading have nothing to remove yet; a shown one destroys its picture when it arrives.
    list->destroyed = true;
    for (auto& [key, entry] : list->entries) {
        if (entry.ready && entry.isShown()) entry.remove();
    }
}
