/*
 * Shows a spinner while a list of remote pictures loads, then passes the finished list to a hook.
 * init() must come before loadAssets(), which does nothing without a content group. Success
 * removes the spinner and calls onAssetsComplete(); failure only sets a flag. The callbacks hold
 * the object weakly, so it must be owned by a shared_ptr or no completion reaches it.
 */
#include "src/view/ftue/baseClass/RemoteAssetBaseClass.h"

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "src/manager/assetManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

RemoteAssetObjectBase::~RemoteAssetObjectBase() {
    if (tweenGroup) tweenGroup->cancelAll();
}

void RemoteAssetObjectBase::init() {
    if (view) return;
    tweenGroup = TweenGroup::create();
    isDestroyed = false;
    areAssetsLoaded = false;
    view = kit::_newGrp();
    content = kit::_newGrp(view);
}

void RemoteAssetObjectBase::onAssetsComplete(BulkImageList&) { areAssetsLoaded = true; }

void RemoteAssetObjectBase::loadAssets(const std::shared_ptr<BulkImageList>& list) {
    if (isDestroyed || !content) return;
    auto assets = list ? list : BulkImageList::create();
    showLoader();
    // Kept so that destroy() can hand the list back to assetManager.
    loading_ = assets;

    std::weak_ptr<RemoteAssetObjectBase> weak = weak_from_this();
    auto completed = [weak](BulkImageList& l) {
        auto self = weak.lock();
        // A completion after destroy, or after the owner dropped the view
        // with its own, changes nothing.
        if (!self || self->isDestroyed || !self->view) return;
        self->remoteImageLoadFailed = false;
        if (self->rotator_) self->tweenGroup->cancel(self->rotator_);
        if (self->loader_) self->loader_->removeSelf();
        self->loader_.reset();
        self->rotator_.reset();
        self->onAssetsComplete(l);
    };
    auto failed = [weak](const std::optional<std::string>& address) {
        auto self = weak.lock();
        if (!self || self->isDestroyed) return;
        self->remoteImageLoadFailed = true;
        engine::log::info("ftue: a remote picture failed (" + address.value_or("a file") + "); the loader stays");
    };
    // A null or empty list completes inside this call, so the hook runs before loadAssets()
    // returns.
    if (assets->entries.empty()) {
        completed(*assets);
        return;
    }
    assetManager->loadBulkRemoteImages(assets, std::move(completed), true, std::move(failed));
}

void RemoteAssetObjectBase::showLoader() {
    loader_ = kit::_newGrp(content);
    rotator_ = kit::_newImg(loader_, kLoaderImage);
    // Adds 180 degrees every 500 ms, one full turn a second, until the tween is cancelled.
    tweenGroup->to(rotator_, {.rotation = 180, .relative = true, .timeMs = 500, .iterations = -1});
}

void RemoteAssetObjectBase::refuseLoad(const std::string& why) {
    if (isDestroyed || !content) return;
    engine::log::warn("ftue: " + why + "; the loader stays");
    showLoader();
    remoteImageLoadFailed = true;
}

void RemoteAssetObjectBase::destroy() {
    // Set before the list is destroyed, so a callback running during the clean-up returns early.
    isDestroyed = true;
    if (loading_) assetManager->destroyBulkList(loading_);
    loading_.reset();
    if (auto t = std::move(tweenGroup)) t->cancelAll();
    loader_.reset();
    rotator_.reset();
    content.reset();
    if (view) view->removeSelf();
    view.reset();
}
