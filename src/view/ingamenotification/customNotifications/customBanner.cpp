/*
 * Drives a banner from its record to its end through hooks that the concrete banners override.
 * init runs build, and once the pictures are there arrived runs place, starts the slide and the
 * stay timer, and calls show last. The stay timer and the tap both leave through close, whose
 * finished slide ends the banner, while a failed or late load ends it without a slide. The Banner
 * struct carries the state between these steps, and its shown, closing, tapped and gone flags tell
 * late callbacks what has already happened. Callbacks hold weak pointers, so a pending one keeps
 * neither view nor banner alive.
 */
#include "src/view/ingamenotification/customNotifications/customBanner.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/input/TouchEvent.h"
#include "engine/transition/Easing.h"
#include "engine/transition/Transition.h"
#include "src/manager/assetManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/TextKit.h"

CustomBanner::CustomBanner() : BannerSlot("custom banner") {}

// Called at this level because a virtual call made from the base destructor could no longer reach
// this class's releaseParts.
CustomBanner::~CustomBanner() { destroy(); }

// The cast holds because init creates the slot's content as a Banner.
std::shared_ptr<CustomBanner::Banner> CustomBanner::banner() const { return std::static_pointer_cast<Banner>(shown()); }

void CustomBanner::init(const notificationDataVO& record, OnHide onHide) {
    auto banner = std::make_shared<Banner>();
    fill(banner, record, std::move(onHide), "customNotification." + record.p_notificationType,
         layoutManager->getTop() + topOffset());
    // The groups and the picture list must exist before build, since text() writes into textGroup
    // and picture() into pictures.
    banner->group->setVisible(false);
    banner->background = engine::Group::create(banner->group.get());
    banner->textGroup = engine::Group::create(banner->group.get());
    banner->textGroup->setVisible(false);
    banner->pictures = BulkImageList::create();
    // With nothing to load, the whole path to arrived runs inside init, without a time limit or
    // load callbacks.
    if (builtAtOnce()) {
        build(*banner);
        if (!banner->gone) arrived(banner);
        return;
    }

    std::weak_ptr<Banner> weak = banner;
    std::weak_ptr<CustomBanner> self = weak_from_this();
    // Pictures that never come must not hold the banner slot.
    later(*banner, kPictureLimitMs, [self, weak](Banner&) {
        auto view = self.lock();
        auto b = weak.lock();
        if (view && b && !b->shown) view->finish(b, "pictures missing");
    });
    build(*banner);
    // A banner that ended during build must not start a load.
    if (banner->gone) return;
    assetManager->loadBulkRemoteImages(
        banner->pictures,
        [self, weak](BulkImageList&) {
            auto view = self.lock();
            auto b = weak.lock();
            if (view && b && !b->gone) view->arrived(b);
        },
        true,
        [self, weak](const std::optional<std::string>& address) {
            auto view = self.lock();
            auto b = weak.lock();
            if (!view || !b || b->gone) return;
            engine::log::warn("banner picture failed: " + address.value_or("(file)"));
            view->finish(b, "picture failed");
        });
}

// The same sum that init hands to fill; an override of this alone changes only where the slide
// ends.
double CustomBanner::restY(const Banner&) const { return layoutManager->getTop() + topOffset(); }

double CustomBanner::startY() const { return builtAtOnce() ? layoutManager->getTop() : kHiddenY; }

void CustomBanner::picture(Banner& banner, const std::string& key, const std::string& path) {
    (*banner.pictures)[key].url = path;
}

// Insertion order is stacking order, so a later call lands on top. Callers must expect null for an
// unknown key or a picture without a group.
std::shared_ptr<engine::Group> CustomBanner::putPicture(Banner& banner, const std::string& key, double x, double y,
                                                       engine::Group* into) {
    auto* item = banner.pictures->find(key);
    if (!item || !item->group) return nullptr;
    (into ? *into : *banner.background).insert(item->group);
    item->group->setPosition(x, y);
    return item->group;
}

// A missing picture takes no space. With widths 20 and 30 from x = 0, the second picture stands at
// 19 and a third at 48.
void CustomBanner::putRow(Banner& banner, const std::vector<std::string>& keys, double x, double y) {
    for (const auto& key : keys) {
        if (!putPicture(banner, key, x, y)) continue;
        const auto& image = banner.pictures->find(key)->image;
        x += (image ? image->width() : 0) - 1;
    }
}

std::shared_ptr<engine::DisplayObject> CustomBanner::resource(Banner& banner, const std::string& name, double x,
                                                             double y, engine::Group* into) {
    banner.resources.push_back(name);
    auto image = assetManager->getImageRectAdd(into ? into : banner.background.get(), name);
    image->setPosition(x, y);
    return image;
}

std::shared_ptr<kit::TextObject> CustomBanner::text(Banner& banner, kit::TextOption options) {
    // A caller's own shadow or glow wins; black is only the fallback. The options are a copy, so
    // the caller's stay unchanged.
    if (!options.shadowColor && !options.glowColor) options.shadowColor = "000000";
    banner.texts.push_back(options.text);
    return kit::Utils::createTextOption(banner.textGroup.get(), options);
}

engine::Handle CustomBanner::later(Banner& banner, std::int64_t delayMs, std::function<void(Banner&)> step, int iterations) {
    // The guard comes from banner(), not from the argument, so the banner passed in must be the
    // current one.
    std::weak_ptr<Banner> weak = this->banner();
    return banner.tweens->timer(
        delayMs,
        [weak, step = std::move(step)] {
            auto b = weak.lock();
            if (b && !b->gone) step(*b);
        },
        iterations);
}

void CustomBanner::sound(Banner& banner, const std::string& name, std::int64_t delayMs, const std::string& eventSlug) {
    // The mute check runs when the sound is due, not when it is scheduled, and a muted sound is
    // not recorded. Name and slug are captured by value because a delayed play outlives this call.
    auto play = [name, eventSlug](Banner& b) {
        if (!soundManager->isSoundAllowedForEvent(eventSlug)) return;
        b.sounds.push_back(name);
        soundManager->playSFX(name, {}, 0, eventSlug);
    };
    if (delayMs <= 0) {
        play(banner);
    } else {
        later(banner, delayMs, play);
    }
}

void CustomBanner::arrived(const std::shared_ptr<Banner>& banner) {
    if (banner->shown) return;
    // From here on the picture limit does nothing when it fires, and taps are accepted.
    banner->shown = true;
    place(*banner);
    // Nothing beneath the banner reacts to a touch on it.
    banner->background->setHitTestable(true);
    banner->background->addTouchListener([](const engine::TouchEvent&) { return true; });
    // The banner's own group holds the listener, so a strong pointer to the view would form an
    // ownership cycle.
    std::weak_ptr<CustomBanner> self = weak_from_this();
    banner->background->addTapListener([self](const engine::TapEvent&) {
        if (auto view = self.lock()) view->tap();
        return true;
    });
    engine::trace::emit("banner", {{"action", "start"}, {"id", banner->record.p_id},
                                   {"type", banner->record.p_notificationType}});
    // Set while the group is still hidden, so it first appears at the start of its slide.
    banner->group->setY(startY());
    banner->group->setVisible(true);
    banner->textGroup->setVisible(true);
    banner->slide = banner->tweens->to(banner->group, {.y = restY(*banner),
                                                       .timeMs = kSlideMs,
                                                       .easing = engine::easing::outQuad});
    // The time includes the slide in: a stay of 5000 ms leaves 4500 ms at rest. Zero still sets a
    // timer; only a negative value sets none.
    const auto stay = stayMs(*banner);
    if (stay >= 0) {
        std::weak_ptr<Banner> weak = banner;
        later(*banner, stay, [self, weak](Banner&) {
            if (auto view = self.lock()) view->close(weak.lock());
        });
    }
    show(*banner);
}

void CustomBanner::close(const std::shared_ptr<Banner>& banner) {
    if (!banner || banner->gone) return;
    banner->closing = true;
    // The slide in may still be running, and two tweens would fight over y. The way out starts
    // from wherever the banner stands, also when close is called again during it.
    engine::transition::cancel(banner->slide);
    std::weak_ptr<CustomBanner> self = weak_from_this();
    std::weak_ptr<Banner> weak = banner;
    banner->slide = banner->tweens->to(banner->group, {.y = kHiddenY,
                                                       .timeMs = kSlideMs,
                                                       .easing = engine::easing::outQuad,
                                                       .onComplete = [self, weak](engine::DisplayObject&) {
                                                           auto view = self.lock();
                                                           auto b = weak.lock();
                                                           if (view && b) view->finish(b, nullptr);
                                                       }});
}

void CustomBanner::releaseParts(Shown& shown) { assetManager->destroyBulkList(static_cast<Banner&>(shown).pictures); }

void CustomBanner::tap() {
    // This local pointer keeps the banner and its record alive until the callback has returned.
    auto banner = this->banner();
    if (!banner || banner->gone || !banner->shown || banner->tapped || !tapCloses()) return;
    banner->tapped = true;
    // The banner is already leaving when the callback runs, so whatever that opens finds it marked
    // as closing.
    close(banner);
    if (tapRunsCallback() && banner->record.p_callback) banner->record.p_callback(banner->record.p_notificationData);
}
