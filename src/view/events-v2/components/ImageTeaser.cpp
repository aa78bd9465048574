/*
 * Loads one remote picture of an event into a content group, with a spinner under it and, where
 * the look asks, a countdown over it. loadAsset builds that group from the refreshed record and
 * leaves callbacks that end in either removeSpinner or imageFailed. A failure only sets a flag;
 * the rebuild happens in inView(true), called from outside or by the retry timer, which drops the
 * old group and runs loadAsset again. Callbacks and timers hold the teaser weakly and check
 * isDestroyed() before touching it.
 */
#include "src/view/events-v2/components/ImageTeaser.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace {

constexpr const char* kContext = "TeaserRecord";
constexpr const char* kTimeLeft = "dailychallenges.timeleftforchallenge";

}  // namespace

ImageTeaser::ImageTeaser(std::string slug, ImageTeaserLook look)
    : RecordTeaser(std::move(slug), look.kind), look_(look) {}

// Runs after construction because loadAsset takes weak_from_this(), which is empty until a
// shared_ptr owns the object. The record is refreshed first, since the picture's path and the
// countdown are read from it.
void ImageTeaser::start() {
    refreshRecord();
    loadAsset();
    listenForOwnTaps();
}

std::string ImageTeaser::backgroundPath(const nlohmann::json& record, bool prizePart) {
    return picturePath(record, "lobbyteaser", prizePart);
}

// The rotator is handed back separately so that removeSpinner can cancel its tween; the returned
// group holds both pictures.
std::shared_ptr<engine::Group> ImageTeaser::makeSpinner(engine::Group& parent, TweenGroup& tween,
                                                        std::shared_ptr<engine::DisplayObject>& rotator) {
    auto spinner = kit::_newGrp(&parent);
    kit::_newImg(spinner, "common-v2/loader_bg");
    rotator = kit::_newImg(spinner, "common-v2/loader_rotator");
    tween.to(rotator, {.rotation = 180, .relative = true, .timeMs = 500, .iterations = -1});
    return spinner;
}

// The folder is the record's theme, or its slug when the theme is empty. The prize suffix comes
// before the locale: slug "x" without a theme, multilanguage, multiprize and real prizes not
// allowed gives "events/x/lobbyteaser_noprize_en.png" when the short locale is "en".
std::string ImageTeaser::picturePath(const nlohmann::json& record, const std::string& name, bool prizePart) {
    std::string folder = engine::json::getString(record, "theme", {}, kContext);
    if (folder.empty()) folder = engine::json::getString(record, "slug", {}, kContext);
    const std::string locale = engine::json::getBool(record, "multilanguage", false, kContext)
                                   ? "_" + localizationManager->getLocaleShort()
                                   : "";
    const bool noPrize = prizePart && engine::json::getBool(record, "multiprize", false, kContext) &&
                         !dataManager->isRealPrizeVuzidi();
    return "events/" + folder + "/" + name + (noPrize ? "_noprize" : "") + locale + ".png";
}

void ImageTeaser::loadAsset() {
    // An existing content_ blocks a second load, so a caller that wants a reload must reset it
    // first, as inView does.
    if (content_ || isDestroyed()) return;
    ++loads_;
    content_ = kit::_newGrp(view());
    spinner_ = makeSpinner(*content_, *tweenGroup(), rotator_);

    // The picture's callbacks may come after the teaser is gone, so they go through this check,
    // which gives null for a freed or destroyed teaser.
    std::weak_ptr<Teaser> weak = weak_from_this();
    auto alive = [weak]() -> ImageTeaser* {
        auto self = weak.lock();
        return self && !self->isDestroyed() ? static_cast<ImageTeaser*>(self.get()) : nullptr;
    };
    image_ = kit::RemoteSourceImage::create({.url = backgroundPath(params(), look_.prizePart),
                                             .onLoaded =
                                                 [alive](kit::RemoteSourceImage&) {
                                                     auto* self = alive();
                                                     if (!self) return;
                                                     self->removeSpinner();
                                                     self->remoteImageLoadFailed_ = false;
                                                     // Called last, so that a member drawing here already
                                                     // finds pictureLoaded() true and the failure flag
                                                     // cleared.
                                                     if (self->content_) self->pictureArrived(*self->content_);
                                                 },
                                             .fromContentServer = true});
    image_->setErrorCallback([alive](const std::string&) {
        if (auto* self = alive()) self->imageFailed();
    });
    // Inserted after the spinner and before the countdown and extras, which sets the drawing order
    // from back to front.
    content_->insert(image_->getDisplayGroup());
    drawCountdown();
    drawExtras(*content_);
}

// Resetting spinner_ is also what makes pictureLoaded() true. Both pointers are checked, so a
// second call does nothing.
void ImageTeaser::removeSpinner() {
    if (rotator_) tweenGroup()->cancel(rotator_);
    if (spinner_) spinner_->removeSelf();
    spinner_.reset();
    rotator_.reset();
}

void ImageTeaser::imageFailed() {
    remoteImageLoadFailed_ = true;
    ++failures_;
    // Without retry the flag alone remains, and the next inView(true) loads again.
    if (!look_.retry) return;
    // retries_ is not reset by a success, so the limit covers the teaser's whole life. Ten retries
    // after the first failure make the 11 in the log line.
    if (retries_ >= kMaxRetries) {
        engine::log::info("teaser " + slug + ": its picture failed " + std::to_string(retries_ + 1) +
                          " times, not asked for again");
        return;
    }
    ++retries_;
    std::weak_ptr<Teaser> weak = weak_from_this();
    tweenGroup()->timerId(kRetryTimer, kRetryMs, [weak] {
        // inView(true) gets past its early return here because remoteImageLoadFailed_ is still
        // set.
        if (auto self = weak.lock(); self && !self->isDestroyed()) self->inView(true);
    });
}

void ImageTeaser::drawCountdown() {
    // After a reload these still point into the removed group. If the fresh record no longer asks
    // for a countdown, they must be null so that stripShown() and the countdown text don't report
    // the old one.
    strip_.reset();
    timeLabel_.reset();
    const bool wanted = look_.countdown == ImageTeaserLook::Countdown::Always ||
                        (look_.countdown == ImageTeaserLook::Countdown::WhenAsked &&
                         engine::json::getBool(params(), "countdown", false, kContext));
    if (!wanted) return;
    if (look_.strip == ImageTeaserLook::Strip::ShadowImage) {
        strip_ = kit::_newImg(content_, "events/lobbyteaser_bc_bg_shadow");
        strip_->setY(look_.stripY);
    } else {
        auto rect = engine::Rect::create(content_.get(), 0, look_.stripY, 109, 10);
        rect->setFillColor(0, 0, 0);
        rect->setAlpha(0.5);
        strip_ = rect;
    }
    kit::TextOption o;
    o.text = kit::S_(kTimeLeft) + " 00:00";
    o.font = FNT->numberCondensed();
    o.size = 11;
    o.maxWidth = 108;
    o.y = look_.textY;
    if (look_.gradientText) {
        // Each end of the gradient falls back to white by itself when the theme has no such
        // colour.
        o.color = kit::Utils::gradient(themeManager->getDesignText("v2_wallet_color_1").value_or("ffffff"),
                                       themeManager->getDesignText("v2_wallet_color_2").value_or("ffffff"));
    } else {
        o.color = "fffbf2";
    }
    o.shadowColor = "000000";
    o.shadowAlpha = 0.5;
    timeLabel_ = kit::Utils::createTextOption(content_.get(), o);
    std::weak_ptr<Teaser> weak = weak_from_this();
    tweenGroup()->timerId(kTickTimer, 1000, [weak] {
        if (auto self = weak.lock(); self && !self->isDestroyed()) static_cast<ImageTeaser*>(self.get())->tick();
    }, 0, true);
}

void ImageTeaser::tick() {
    if (!timeLabel_) return;
    // Looked up anew on each tick, so a countdown blanked because its event was missing comes
    // back, strip included, once the event is found again.
    const auto event = eventManager->getEventBySlug(engine::json::getString(params(), "eventSlug", {}, kContext));
    if (!event) {
        timeLabel_->setText("");
        if (strip_) strip_->setVisible(false);
        return;
    }
    // Not clamped: between the event's end and the next refresh the count
    // shows what the clock makes of a negative time.
    const auto left = engine::json::getInt(*event, "end", 0, "EventRecord", engine::json::range::kTimeMs) -
                      dataManager->getServerTime();
    timeLabel_->setText(kit::S_(kTimeLeft) + " " + kit::Utils::timeToClockAndDay(left));
    if (strip_) strip_->setVisible(true);
}

std::string ImageTeaser::imageTeaserCountdownText() const { return timeLabel_ ? timeLabel_->text() : std::string(); }
bool ImageTeaser::stripShown() const { return strip_ && strip_->isVisible(); }

// The record is refreshed even when the teaser goes out of view. A rebuild follows only for state
// true, and only if the last load failed or there is no content.
void ImageTeaser::inView(bool state) {
    if (isDestroyed()) return;
    refreshRecord();
    if (!state || (!remoteImageLoadFailed_ && content_)) return;
    // Stops the tweens and timers of the old content before it is removed; loadAsset starts the
    // spinner and the countdown again.
    tweenGroup()->cancelAll();
    if (image_) image_->destroy();
    image_.reset();
    if (content_) content_->removeSelf();
    // Must be null before loadAsset, which otherwise returns at once.
    content_.reset();
    spinner_.reset();
    rotator_.reset();
    loadAsset();
}

void ImageTeaser::destroy() {
    if (image_) image_->destroy();
    image_.reset();
    Teaser::destroy();
}
