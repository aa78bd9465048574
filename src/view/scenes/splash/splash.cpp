/*
 * Builds the start screen's layers, drives its progress bar and status line, and swaps in season
 * artwork and login views. init makes the tween group, then the layers, then the first bar state,
 * and last hands out callbacks that come back through a weak pointer. Progress comes in through
 * updateProgressBar or, from the HD loader, through onHdProgress; the bar then either slides its
 * mask or loops its highlight. destroy empties the display members, and the other methods test
 * them for null because calls can still arrive between showings.
 */
#include "src/view/scenes/splash/splash.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/net/HttpTypes.h"
#include "engine/transition/Easing.h"
#include "engine/transition/Transition.h"
#include "src/manager/assetHdLoadManager.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/seasonEventManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace {

// Offsets from the screen's centre, not from its top, because arrange puts the whole group at the
// centre.
constexpr double kBarY = 130;
constexpr double kStatusY = 108;
constexpr double kLogoY = 85;
constexpr double kSeasonLogoY = 59;
constexpr std::int64_t kIndeterminateMs = 1200;

std::string boldFont() { return themeManager->getDesignText("boldFont").value_or(FNT->bold()); }
std::string regularFont() { return themeManager->getDesignText("regularFont").value_or(FNT->regular()); }

}  // namespace

Splash::Splash() = default;

Splash::~Splash() {
    if (tweens_) tweens_->cancelAll();
    if (group_) group_->removeSelf();
}

void Splash::init(const OverlayParams&) {
    // A second init while shown must take the old layers down first: build overwrites the
    // pointers, and the old group would stay on the stage with nothing left to remove it.
    if (group_) destroy();
    tweens_ = TWEEN->createTweenGroup();
    build();
    // lastAmount_ survives from the showing before. If that ended at 0.8, this 0 counts as a step
    // back and sets the count to 0 again, so the first real progress slides forward.
    updateProgressBar(0, "0");
    arrange();
    // Called directly as well as by the listener, since the event may already be active and loaded
    // before the listener is added.
    onSeasonEventChanged();
    // The managers must not keep the splash alive, so their callbacks lock a weak pointer and do
    // nothing once it is gone. weak_from_this needs a shared_ptr as owner, which
    // registerSplashOverlay provides.
    std::weak_ptr<Overlay> weak = weak_from_this();
    seasonEventManager->addChangeListener(kSeasonTag, [weak] {
        if (auto self = weak.lock()) static_cast<Splash*>(self.get())->onSeasonEventChanged();
    });
    assetHdLoadManager->setProgressCallbackFunc([weak](const std::string& kind, const engine::net::HttpProgress& data) {
        if (auto self = weak.lock()) static_cast<Splash*>(self.get())->onHdProgress(kind, data);
    });
}

void Splash::build() {
    const double cx = layoutManager->getCenterX(), cy = layoutManager->getCenterY();
    // Edges are turned into offsets from the centre, as the group's children need them: a left
    // edge of 0 with the centre at 240 becomes -240.
    const double left = layoutManager->getLeft() - cx, right = layoutManager->getRight() - cx;
    const double bottom = layoutManager->getBottom() - cy;
    const auto [visibleWidth, visibleHeight] = layoutManager->getActualSize();

    group_ = engine::Group::create(engine::stage().topLayer().get());
    group_->setName("splash");

    auto background = assetManager->getImageRectAdd(group_.get(), "splashscreen/background");
    background->setName("splashBackground");
    background->setWidth(visibleWidth);
    background->setHeight(visibleHeight);
    kit::Utils::stopPropagation(*background);

    startPicture_ = assetManager->getImageRectAdd(group_.get(), "splashscreen/splash");
    startPicture_->setName("startPicture");
    if (themeManager->getDesignFlag("splashscreen_show_logo").value_or(false)) {
        logo_ = assetManager->getImageRectAdd(group_.get(), themeManager->getLogoTheme(deviceConfig->getDeviceLocale()));
        logo_->setY(kLogoY);
    }
    assetManager->getImageRectAdd(group_.get(), "splashscreen/bar/start_bar_bg")->setY(kBarY);
    status_ = kit::Utils::createTextOption(group_.get(), {.text = "", .size = 12, .font = boldFont(), .y = kStatusY});
    status_->group()->setName("statusLine");

    bar_ = engine::Group::create(group_.get());
    bar_->setName("bar");
    bar_->setY(kBarY);
    fill_ = assetManager->getImageRectAdd(bar_.get(), "splashscreen/bar/start_bar_fill");
    // Mask offsets and highlight positions are all worked out from this width, so the fill must be
    // loaded before either is set.
    barWidth_ = fill_->width();
    highlight_ = assetManager->getImageRectAdd(bar_.get(), "splashscreen/bar/start_bar_highlight");
    highlight_->setName("highlight");
    highlight_->setX(-barWidth_ / 2);
    if (engine::setMask(*bar_, kBarMask)) {
        engine::setMaskScale(*bar_, assetManager->getMaskSize(), assetManager->getMaskSize());
    }
    // An offset of minus the full width is amount 0, so the bar starts empty. With a width of 200,
    // amount 0.25 would be -150.
    engine::setMaskX(*bar_, -barWidth_);

    // A notch pushes the label further in from the left edge, 22 units instead of 2.
    const double versionX = left + (deviceConfig->hasNotch() ? 22 : 2);
    version_ = kit::Utils::createTextOption(group_.get(), {.text = "", .size = 7, .font = regularFont(),
                                                           .x = versionX, .y = bottom - 5, .align = "left",
                                                           .anchorX = 0, .anchorY = 1});
    version_->group()->setName("versionLabel");

    auto help = assetManager->getImageRectAdd(group_.get(), "splashscreen/help_btn2");
    help->setName("helpButton");
    help->setAnchor(1, 1);
    help->setPosition(right - 3, bottom - 3);
    help->setHitTestable(true);
    help->addTapListener([](const engine::TapEvent&) {
        gameManager->openHelpSupport();
        return true;
    });

    // Created last so that the login views are drawn above the artwork, the bar and the help
    // button.
    loginLayer_ = engine::Group::create(group_.get());
    loginLayer_->setName("loginLayer");
}

// Moves the group only. Offsets and sizes that build took from the screen's edges stay as they
// were.
void Splash::arrange() {
    if (group_) group_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
}

void Splash::toFront() {
    if (group_) group_->toFront();
}

// Takes the group off the display but keeps the members, so isShown goes on answering true until
// destroy.
void Splash::removeSelf() {
    if (group_) group_->removeSelf();
}

std::string Splash::versionText() const { return version_ ? version_->text() : std::string(); }
std::string Splash::shownStatus() const { return status_ ? status_->text() : std::string(); }

void Splash::setVersionLabel(const std::string& stateLabel) {
    if (!version_) return;
    std::string text = "v" + dataManager->getVersion();
    if (deviceConfig->isDevEnvironment()) text += " " + appConfig->serviceUrl;
    version_->setText(text + " (" + stateLabel + ")");
}

void Splash::stopFill() {
    if (fillAnim_) engine::transition::cancel(fillAnim_);
    fillAnim_ = {};
}

void Splash::updateProgressBar(double amount, const std::string& stateLabel) {
    setVersionLabel(stateLabel);
    // A slide still running would go on writing the mask offset over the one set below, so it is
    // cancelled first.
    stopFill();
    if (indeterminate_) stopIndeterminate();
    // highlight_ is set and cleared together with bar_, so this check covers both. Without layers
    // only the amount is kept.
    if (!bar_) {
        lastAmount_ = amount;
        return;
    }
    const double w = barWidth_;
    // A step back jumps. With width 200, last amount 0.6 and new amount 0.25, the mask goes to
    // -150 and the highlight to -60, ten units inside the fill's right edge at -50.
    if (amount < lastAmount_) {
        const double shown = std::min(amount, 1.0);
        engine::setMaskX(*bar_, w * (shown - 1));
        highlight_->setX(w * (shown - 1) + w / 2 - 10);
        lastAmount_ = shown;
        return;
    }
    // The amount is kept uncapped here, so 1.2 followed by 1 counts as a step back and sets the
    // full bar at once.
    lastAmount_ = amount;
    const double shown = std::min(amount, 1.0);
    highlight_->setVisible(false);
    // Amounts up to 0.01 start no slide and leave the mask where it is. An amount equal to the
    // last one does slide, which finishes a move that stopFill has just cut short.
    if (shown > 0.01) {
        fillAnim_ = tweens_->to(bar_, {.maskX = w * (shown - 1), .timeMs = kFillMs, .easing = engine::easing::inQuad});
    }
}

void Splash::startIndeterminate() {
    // Each progress report without a size calls this, so a loop already running is left alone
    // instead of starting again from the left.
    if (!bar_ || indeterminate_) return;
    stopFill();
    indeterminate_ = true;
    const double w = barWidth_;
    highlight_->setVisible(true);
    // The highlight runs between points ten units inside the bar's ends, -90 to 90 for a width of
    // 200, and repeats until stopIndeterminate cancels it.
    highlight_->setX(-w / 2 + 10);
    indeterminateAnim_ = tweens_->to(highlight_, {.x = w / 2 - 10, .timeMs = kIndeterminateMs,
                                                  .easing = engine::easing::continuousLoop, .iterations = -1});
}

// Leaves the highlight where the loop stopped; updateProgressBar then moves or hides it. Clearing
// the flag lets startIndeterminate run again.
void Splash::stopIndeterminate() {
    if (indeterminateAnim_) engine::transition::cancel(indeterminateAnim_);
    indeterminateAnim_ = {};
    indeterminate_ = false;
}

void Splash::onHdProgress(const std::string& kind, const engine::net::HttpProgress& data) {
    if (!status_) return;
    if (kind == "download") {
        status_->setText(kit::S_("login.load_hd_graphics"));
        // The estimate can be absent or zero, and both must be ruled out before the division. 5 of
        // 20 bytes gives 0.25.
        if (data.bytesEstimated && *data.bytesEstimated > 0) {
            updateProgressBar(static_cast<double>(data.bytesTransferred) / static_cast<double>(*data.bytesEstimated),
                              "");
        } else {
            // No size to divide by: show that something is coming.
            startIndeterminate();
        }
    } else if (kind == "unzip") {
        status_->setText(kit::S_("login.prepare_hd_graphics"));
        // After a full download 0 is a step back, so the bar jumps to empty. The call also ends
        // the loop of a download without a size.
        updateProgressBar(0, "");
    } else if (kind == "finished") {
        status_->setText("");
        updateProgressBar(0, "");
    }
}

void Splash::showBannedLogin() {
    if (!loginLayer_) return;
    // The other login view is destroyed first, so the layer never holds both. loginView_ then
    // records which one hideFallbackLogin has to take down.
    fallback_.destroy();
    banned_.init();
    loginLayer_->insert(banned_.getView());
    loginView_ = LoginView::Banned;
    updateProgressBar(0, "");
}

void Splash::showFallbackLogin(const nlohmann::json& params) {
    if (!loginLayer_) return;
    banned_.destroy();
    fallback_.init(params);
    loginLayer_->insert(fallback_.getView());
    loginView_ = LoginView::Fallback;
    updateProgressBar(0, "");
}

// Takes down whichever login view is open, the banned one too, and does nothing when there is
// none.
void Splash::hideFallbackLogin() {
    switch (loginView_) {
        case LoginView::Banned: banned_.destroy(); break;
        case LoginView::Fallback: fallback_.destroy(); break;
        case LoginView::None: return;
    }
    loginView_ = LoginView::None;
}

void Splash::onSeasonEventChanged() {
    // destroy leaves the season listener registered, so a change can arrive when there are no
    // layers to dress.
    if (!group_) return;
    auto& season = seasonEventManager.get();
    if (!season.eventActive || !season.loaded) return;
    if (auto background = season.getBackground()) {
        group_->insert(0, background);
        kit::Utils::stopPropagation(*background);
    }
    if (season.hasLogoBg()) {
        if (auto picture = season.getLogoBg()) {
            // The old picture is removed only once the new one is in hand, so a missing season
            // picture leaves the standard one standing. The member then follows the new picture,
            // for the next change to replace.
            if (startPicture_) startPicture_->removeSelf();
            group_->insert(1, picture);
            startPicture_ = picture;
        }
    }
    if (season.hasLogo()) {
        if (auto picture = season.getLogo()) {
            if (logo_) logo_->removeSelf();
            group_->insert(2, picture);
            picture->setY(kSeasonLogoY);
            logo_ = picture;
        }
    }
}

// Ends what could still touch the layers, meaning the login views, the loader's callback and the
// tweens, before letting go of them. lastAmount_ is left alone on purpose of the next init's
// comparison.
void Splash::destroy() {
    hideFallbackLogin();
    assetHdLoadManager->setProgressCallbackFunc({});
    stopIndeterminate();
    if (tweens_) tweens_->cancelAll();
    fillAnim_ = {};
    if (group_) group_->removeSelf();
    group_.reset();
    bar_.reset();
    loginLayer_.reset();
    startPicture_.reset();
    logo_.reset();
    fill_.reset();
    highlight_.reset();
    status_.reset();
    version_.reset();
}

void registerSplashOverlay(OverlayRegistry& registry) {
    // The shared_ptr made here is what lets init take weak_from_this.
    registry.add(Splash::kPath, [] { return std::make_shared<Splash>(); });
}
