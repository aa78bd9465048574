#include "src/view/events-v2/components/GameViewBaseClass.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

GameViewBaseClass::GameViewBaseClass(std::string teaserSlug, GameViewFrameClass* frame)
    : Teaser(std::move(teaserSlug)), frame_(frame), params_(eventManager->getGameViewTeaserBySlug(slug)) {}

GameViewBaseClass::~GameViewBaseClass() = default;

std::string GameViewBaseClass::imageSuffix() const { return assetManager->getImageSuffix(); }

std::string GameViewBaseClass::ingamePath(const std::string& file) const {
    std::string assetSlug = slug;
    if (params_ && engine::json::has(*params_, "theme")) {
        assetSlug = engine::json::getString(*params_, "theme", slug, "TeaserRecord");
    }
    return "events/" + assetSlug + "/ingame/" + file;
}

void GameViewBaseClass::inView(bool state) {
    // A panel made before its record existed, or whose record changed,
    // picks it up here; a vanished record leaves the last one.
    if (auto record = eventManager->getGameViewTeaserBySlug(slug)) params_ = std::move(record);
    isInView_ = state;
    if (!state || isDestroyed() || (content_ && !remoteImageLoadFailed_)) return;
    dropLoad();
    if (content_) content_->removeSelf();
    content_.reset();
    loadAssets();
}

void GameViewBaseClass::loadAssets(const std::optional<std::string>& backgroundURL,
                                   std::shared_ptr<BulkImageList> assets) {
    if (content_) return;
    if (!backgroundURL) {
        engine::log::warn("Background url is not set: " + slug);
        return;
    }
    if (!assets) assets = BulkImageList::create();
    (*assets)["bg"].url = *backgroundURL;
    startLoad(kSpinnerBack, -17, 0, std::move(assets));
}

void GameViewBaseClass::startLoad(const char* spinnerBack, double backX, double rotatorX,
                                  std::shared_ptr<BulkImageList> list) {
    content_ = kit::_newGrp(view());
    spinner_ = kit::_newGrp(content_);
    kit::_newImg(spinner_, spinnerBack)->setX(backX);
    rotator_ = kit::_newImg(spinner_, kSpinnerRotator);
    rotator_->setX(rotatorX);
    tweenGroup()->to(rotator_, {.rotation = 180, .relative = true, .timeMs = 500, .iterations = -1});
    loading_ = list;

    std::weak_ptr<Teaser> weak = weak_from_this();
    auto arrived = [weak](BulkImageList& l) {
        auto self = std::static_pointer_cast<GameViewBaseClass>(weak.lock());
        if (!self || self->isDestroyed() || self->loading_.get() != &l) return;
        self->finishLoad(l);
    };
    // The spinner keeps turning; the next showing starts again.
    auto failed = [weak, list = std::weak_ptr<BulkImageList>(list)](const std::optional<std::string>&) {
        auto self = std::static_pointer_cast<GameViewBaseClass>(weak.lock());
        if (!self || self->isDestroyed() || self->loading_ != list.lock()) return;
        self->remoteImageLoadFailed_ = true;
    };
    assetManager->loadBulkRemoteImages(list, std::move(arrived), true, std::move(failed));
}

void GameViewBaseClass::finishLoad(BulkImageList& list) {
    auto done = std::move(loading_);
    remoteImageLoadFailed_ = false;
    if (rotator_) tweenGroup()->cancel(rotator_);
    if (spinner_) spinner_->removeSelf();
    spinner_.reset();
    rotator_.reset();
    assetList_ = done;
    onAssetsComplete(list);
}

void GameViewBaseClass::onAssetsComplete(BulkImageList& list) {
    auto* entry = list.find("bg");
    if (!entry || !entry->group || !content_) return;
    bg_ = entry->group;
    content_->insert(bg_);
    bg_->setX(-13);
}

// A load that is replaced or outlived: its late pictures go nowhere.
void GameViewBaseClass::dropLoad() {
    if (auto list = std::move(loading_)) assetManager->destroyBulkList(list);
}

void GameViewBaseClass::destroy() {
    if (isDestroyed()) return;
    dropLoad();
    Teaser::destroy();
    content_.reset();
    spinner_.reset();
    rotator_.reset();
}
