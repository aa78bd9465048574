/*
 * Runs one picture load at a time for a teaser and shows a spinner until it ends. start() puts up
 * the spinner, remembers the list as the current one and hands it to the asset manager; the
 * callbacks act only while that list is still current. A full arrival goes through finish(), a
 * replaced load through drop().
 */
#include "src/view/events-v2/components/TeaserPictureLoad.h"

#include <utility>

#include "engine/display/Group.h"
#include "src/manager/assetManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/components/Teaser.h"
#include "utils/kit/Globals.h"

TeaserPictureLoad::~TeaserPictureLoad() = default;

void TeaserPictureLoad::start(const std::shared_ptr<Teaser>& owner, const std::shared_ptr<TweenGroup>& tween,
                              engine::Group& content, const Spinner& spinner, std::shared_ptr<BulkImageList> list,
                              Loaded onLoaded, Failed onFailed) {
    // showSpinner() drops the previous load and clears list_, so the new list may be stored only
    // after it.
    showSpinner(tween, content, spinner);
    list_ = list;

    // The load is a member of the teaser: alive while the teaser is.
    std::weak_ptr<Teaser> weak = owner;
    std::weak_ptr<BulkImageList> mine = list;
    // The owner is locked first because this load is its member: once the teaser is gone, `this`
    // must not be read. Comparing the lists then turns away callbacks of an earlier load.
    auto current = [this, weak, mine] {
        auto self = weak.lock();
        return self && !self->isDestroyed() && list_ && list_ == mine.lock();
    };
    auto arrived = [this, current, onLoaded = std::move(onLoaded)](BulkImageList&) {
        if (!current()) return;
        // The only strong hold of the list until the teaser takes it.
        auto done = list_;
        finish();
        if (onLoaded) onLoaded(done);
    };
    auto failed = [current, onFailed = std::move(onFailed)](const std::optional<std::string>&) {
        if (current() && onFailed) onFailed();
    };
    assetManager->loadBulkRemoteImages(list, std::move(arrived), true, std::move(failed));
}

void TeaserPictureLoad::showSpinner(const std::shared_ptr<TweenGroup>& tween, engine::Group& content,
                                    const Spinner& spinner) {
    drop();
    tween_ = tween;
    spinner_ = kit::_newGrp(&content);
    spinner_->setScale(spinner.scale, spinner.scale);
    kit::_newImg(spinner_, spinner.back)->setX(spinner.backX);
    rotator_ = kit::_newImg(spinner_, spinner.rotator);
    rotator_->setX(spinner.rotatorX);
    tween->to(rotator_, {.rotation = 180, .relative = true, .timeMs = 500, .iterations = -1});
}

void TeaserPictureLoad::finish() {
    // With list_ empty, current() is false, so a later callback of this load does nothing.
    list_.reset();
    if (auto tween = tween_.lock(); tween && rotator_) tween->cancel(rotator_);
    if (spinner_) spinner_->removeSelf();
    spinner_.reset();
    rotator_.reset();
}

void TeaserPictureLoad::drop() {
    // The move empties list_ before the list is destroyed, so a callback during that call already
    // counts as outdated.
    if (auto list = std::move(list_)) assetManager->destroyBulkList(list);
    spinner_.reset();
    rotator_.reset();
}
