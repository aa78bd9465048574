/*
 * Runs the life cycle of a view that waits for pictures: init() builds the groups and calls
 * start(), loadAssets() shows a spinner and starts the bulk load, and destroy() ends both and
 * drops the view. The load callbacks hold the object weakly, so an answer that finds it gone or
 * destroyed is ignored. That needs a shared_ptr owner, as weak_from_this() is empty without one.
 */
#include "src/view/baseClasses/RemoteAssetBaseClass.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/manager/assetManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

RemoteAssetBaseClass::RemoteAssetBaseClass() : params_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}

RemoteAssetBaseClass::~RemoteAssetBaseClass() = default;

const nlohmann::json& RemoteAssetBaseClass::params() const { return *params_; }

void RemoteAssetBaseClass::init() { init(nlohmann::json::object()); }

void RemoteAssetBaseClass::init(const nlohmann::json& params) {
    // view marks an initialised object. destroy() resets it, so init() can build everything anew
    // afterwards.
    if (view) return;
    tweenGroup = TWEEN->createTweenGroup();
    isDestroyed = false;
    areAssetsLoaded = false;
    *params_ = params.is_null() ? nlohmann::json::object() : params;
    view = kit::_newGrp();
    content = kit::_newGrp(view);
    start();
}

void RemoteAssetBaseClass::prepareAssets() { areAssetsLoaded = false; }

void RemoteAssetBaseClass::onAssetsLoaded(BulkImageList&) { areAssetsLoaded = true; }

void RemoteAssetBaseClass::loadAssets(const std::shared_ptr<BulkImageList>& assets, Loaded onLoaded,
                                      Failed onError) {
    if (!view || !content || isDestroyed) return;
    auto list = assets ? assets : BulkImageList::create();
    spinner_ = kit::_newGrp(content);
    rotator_ = kit::_newImg(spinner_, kSpinnerImage);
    // Half a turn every 500 ms, repeated until the list arrives or destroy() cancels the tween
    // group.
    tweenGroup->to(rotator_, {.rotation = 180, .relative = true, .timeMs = 500, .iterations = -1});
    loading_ = list;

    std::weak_ptr<RemoteAssetBaseClass> weak = weak_from_this();
    auto arrived = [weak, onLoaded = std::move(onLoaded)](BulkImageList& l) {
        auto self = weak.lock();
        if (!self || self->isDestroyed) return;
        if (self->rotator_) self->tweenGroup->cancel(self->rotator_);
        if (self->spinner_) self->spinner_->removeSelf();
        // The spinner references are dropped before onLoaded runs, so that callback may start
        // another loadAssets() with a spinner of its own.
        self->spinner_.reset();
        self->rotator_.reset();
        if (onLoaded) onLoaded(l);
    };
    auto failed = [weak, onError = std::move(onError)](const std::optional<std::string>& address) {
        auto self = weak.lock();
        if (!self || self->isDestroyed) return;
        if (onError) onError(address.value_or(""));
    };
    if (list->entries.empty()) {
        // Nothing to wait for.
        arrived(*list);
        return;
    }
    assetManager->loadBulkRemoteImages(list, std::move(arrived), true, std::move(failed));
}

void RemoteAssetBaseClass::destroy() {
    // Set first, so that a load callback fired during the teardown below returns early.
    isDestroyed = true;
    if (loading_) assetManager->destroyBulkList(loading_);
    loading_.reset();
    if (auto t = std::move(tweenGroup)) t->cancelAll();
    spinner_.reset();
    rotator_.reset();
    if (content) content->removeSelf();
    content.reset();
    if (view) view->removeSelf();
    view.reset();
}
