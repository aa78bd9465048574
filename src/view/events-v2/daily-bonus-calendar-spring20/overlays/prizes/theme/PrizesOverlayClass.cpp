/*
 * Turns a spinner while one prize picture comes from the content server, then removes the spinner
 * and squeezes the picture in. The constructor starts the request, and the picture reports back
 * through onLoaded(), possibly before the constructor has finished. destroyed_ is shared by
 * onLoaded() and destroy(), so a closed page ignores a late picture.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/prizes/theme/PrizesOverlayClass.h"

#include "engine/display/Group.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"

namespace dbc {

namespace {

constexpr double kRealPrizesAbove = 16;

}  // namespace

std::string PrizesOverlay::picturePath(bool realPrizes, const std::string& locale, const std::string& folderSuffix) {
    // With locale "de" and no folder suffix, the chips picture is
    // "events/dbc-<theme>/prizes/chips/prizes_de", then the image suffix and ".png". Without a
    // usable theme the name after "dbc-" stays empty.
    const auto* calendar = runningCalendar();
    // Only a sub-theme the manager accepted names a folder.
    const std::string subTheme = calendar && calendar->themeUsable() ? calendar->getTheme() : std::string();
    return "events/dbc-" + subTheme + "/prizes" + folderSuffix + "/" + (realPrizes ? "prizes" : "chips") +
           "/prizes_" + locale + assetManager->getImageSuffix() + ".png";
}

// Only the sound is moved out of look, so its folder suffix and height can still be read below.
PrizesOverlay::PrizesOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params, PrizesLook look)
    : CalendarSubView(std::move(main), params), arrivalSound_(std::move(look.arrivalSound)) {
    // The spinner must stand before the request starts, because a cached picture runs onLoaded()
    // at once and that removes it.
    spinner_ = kit::_newGrp(view());
    kit::_newImg(spinner_, "mainbar-v3/profile_frame")->setAlpha(0.4);
    auto rotator = kit::_newImg(spinner_, "common-v2/loader_rotator");
    tweenGroup()->to(rotator, {.rotation = 180, .relative = true, .timeMs = 500, .iterations = -1});

    const bool realPrizes = dataManager->isRealPrizeVuzidi();
    picture_ = kit::RemoteSourceImage::create({.url = picturePath(realPrizes, kit::_locale(), look.folderSuffix),
                                               // A cached picture arrives before create() returns, so
                                               // picture_ is not read here.
                                               .onLoaded = [this](kit::RemoteSourceImage& image) { onLoaded(image); },
                                               .fromContentServer = true});
    // A failure keeps the spinner turning; nothing asks again while open.
    view()->insert(picture_->getDisplayGroup());
    // A given height of 0 counts as given; only an absent one falls back to the real-prizes rule.
    picture_->getDisplayGroup()->setY(look.pictureY.value_or(realPrizes ? -kRealPrizesAbove : 0));
}

PrizesOverlay::~PrizesOverlay() { destroy(); }

void PrizesOverlay::onLoaded(kit::RemoteSourceImage& image) {
    if (destroyed_) return;
    // Child 1 is the rotator, inserted after the frame. Its endless tween is cancelled before the
    // group goes.
    tweenGroup()->cancel(spinner_->numChildren() > 1 ? spinner_->child(1) : nullptr);
    spinner_->removeSelf();
    kit::Anim::squeeze(image.getDisplayGroup(), 0.5);
    if (arrivalSound_.empty()) return;
    if (auto* calendar = runningCalendar()) calendar->playSound(arrivalSound_);
}

void PrizesOverlay::destroy() {
    // The destructor calls this again after an explicit destroy(), so the second call must do
    // nothing.
    if (destroyed_) return;
    destroyed_ = true;
    // An arrival after this is dropped by the picture itself.
    if (picture_) picture_->destroy();
    CalendarSubView::destroy();
}

std::shared_ptr<CalendarSubView> makePrizesOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params) {
    return CalendarSubView::make<PrizesOverlay>(std::move(main), params);
}

}  // namespace dbc
