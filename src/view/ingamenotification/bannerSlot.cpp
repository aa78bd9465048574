/*
 * Holds at most one banner of a kind and takes care of its end. finish() ends a banner and reports
 * it through onHide, while forceHideNotification() ends it silently; both clean up through
 * destroy().
 */
#include "src/view/ingamenotification/bannerSlot.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "src/manager/layoutManager.h"
#include "src/manager/tweenManager.h"

BannerSlot::BannerSlot(std::string kind) : kind_(std::move(kind)) {}

std::shared_ptr<engine::Group> BannerSlot::getView() const {
    return shown_ && !shown_->gone ? shown_->group : nullptr;
}

void BannerSlot::fill(const std::shared_ptr<Shown>& banner, const notificationDataVO& record, OnHide onHide,
                      const std::string& name, double y) {
    if (shown_) forceHideNotification();
    banner->record = record;
    banner->onHide = std::move(onHide);
    banner->tweens = TWEEN->createTweenGroup();
    banner->group = engine::Group::create();
    banner->group->setName(name);
    banner->group->setPosition(layoutManager->getCenterX(), y);
    shown_ = banner;
}

void BannerSlot::finish(const std::shared_ptr<Shown>& banner, const char* why) {
    if (banner->gone) return;
    if (why) engine::log::debug(kind_ + " ended early: " + why);
    // The callback is taken out first and called last, when the slot is already empty, so it can
    // fill the slot again.
    auto onHide = std::move(banner->onHide);
    if (shown_ == banner) {
        destroy();
    } else {
        // A banner that no longer holds the slot is only marked, which leaves its successor
        // untouched.
        banner->gone = true;
    }
    if (onHide) onHide();
}

void BannerSlot::forceHideNotification() {
    if (!shown_) return;
    shown_->onHide = nullptr;
    destroy();
}

void BannerSlot::destroy() {
    auto banner = std::move(shown_);
    shown_.reset();
    if (!banner || banner->gone) return;
    // Marked before the cleanup, so a finish() call made during it returns at once.
    banner->gone = true;
    banner->tweens->cancelAll();
    releaseParts(*banner);
    banner->group->removeSelf();
}
