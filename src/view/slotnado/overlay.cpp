/*
 * Shows a game's announcement picture over a darkened screen, with buttons to close it or start
 * the game. The views are built hidden behind a turning loading image, and the picture's arrival
 * reveals them; if it stays away, a timer closes the overlay. Closing by button, play or timer
 * runs through one animated path, guarded by a flag, which asks the UI manager to hide the overlay
 * when the animation ends. Work that must happen after that is scheduled outside the overlay's own
 * tween group.
 */
#include "src/view/slotnado/overlay.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/gameManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/soundManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace jr = engine::json;

namespace {

constexpr double kDrop = 200;
constexpr double kButtonSize = 25;

// The fallback covers both a missing key and a value that is not a number.
double numberOr(const nlohmann::json& data, const char* key, double fallback) {
    return jsonvalues::toNumber(jr::field(data, key)).value_or(fallback);
}

// Hidden until the picture is there, then grown like a pop.
void hideForPop(const std::shared_ptr<engine::DisplayObject>& object) {
    object->setAlpha(0);
    object->setScale(0.01, 0.01);
}

}  // namespace

void SlotnadoOverlay::init(const OverlayParams& params) {
    // Comes before anything is written, so a second opening cannot change the slug or the closing
    // flag of the one on screen.
    if (!isDestroyed()) return;
    BaseOverlay::init(params);
    closing_ = false;
    slug_ = jr::getString(params.data(), "gameSlug", "", "unlocked slot");
    // Runs before build(), because it clears loaded_: the other way round, an arrival reported
    // during build() would be forgotten.
    killCheck();
    build();
}

void SlotnadoOverlay::killCheck() {
    loaded_ = false;
    if (!tweenGroup()) return;
    // The check belongs to this showing: the tween group ends with it.
    tweenGroup()->timer(kLoadCheckMs, [this] {
        if (isDestroyed() || loaded_) return;
        engine::log::warn("unlocked slot: the picture of " + slug_ + " did not arrive, closing");
        closeAnimated();
    });
}

void SlotnadoOverlay::build() {
    const auto& data = params().data();
    view()->setAlpha(1);
    auto darkener = getDarkener();
    darkener->setFillColor(0, 0, 0, 0.8);
    // Only half dimmed while loading; the picture's arrival raises this to 0.8.
    darkener->setAlpha(0.5);

    pictureGroup_ = kit::_newGrp(content());
    pictureGroup_->setName(kPicture);

    auto closeImage = kit::_newImg("popup/btn_close");
    closeImage->setWidth(kButtonSize);
    closeImage->setHeight(kButtonSize);
    closeButton_ = kit::TouchGroupButton::create(closeImage, [this] { closeAnimated(); })->view();
    closeButton_->setName(kClose);
    closeButton_->setPosition(190, -98);
    content()->insert(closeButton_);
    hideForPop(closeButton_);

    // Without a label there is no play button and playButton_ stays null, so later code has to
    // test it. An empty theme colour falls back to a fixed one.
    if (const std::string label = kit::S_("slotnado.play_now"); !label.empty()) {
        const std::string hex = themeManager->getDefaultBuyButtonHexColor();
        auto button = kit::Utils::getGenericButton(label, 100, [this] { play(); }, hex.empty() ? "3aa02c" : hex, 32, 14);
        playButton_ = button.view;
        playButton_->setName(kPlay);
        playButton_->setPosition(numberOr(data, "buttonX", 90), numberOr(data, "buttonY", 82));
        content()->insert(playButton_);
        hideForPop(playButton_);
    }

    loading_ = kit::_newImg(content(), "common/loading");
    // Relative, so each round adds another 360 degrees, one turn a second, until
    // onPictureArrived() cancels it.
    tweenGroup()->to(loading_, {.rotation = 360, .relative = true, .timeMs = 1000, .iterations = 0});

    // Always with the locale part and without a size suffix.
    const std::string path = "games-live/" + slug_ + "/slotnado_popup_" + kit::_locale() + ".png";
    // The load may finish after the overlay is gone. The callback tests the weak pointer first,
    // because isDestroyed() may only be asked of a living object; that second test then catches an
    // overlay that is still referenced but already torn down.
    std::weak_ptr<Overlay> weak = weak_from_this();
    picture_ = kit::RemoteSourceImage::create({.url = path,
                                               .onLoaded = [this, weak](kit::RemoteSourceImage&) {
                                                   if (weak.lock() && !isDestroyed()) onPictureArrived();
                                               },
                                               .fromContentServer = true});
    pictureGroup_->insert(picture_->getDisplayGroup());
    hideForPop(pictureGroup_);
}

void SlotnadoOverlay::onPictureArrived() {
    // A picture that comes during the closing animation must not start growing the views again.
    if (closing_) return;
    loaded_ = true;
    auto& tweens = *tweenGroup();
    if (loading_) {
        tweens.cancel(loading_);
        loading_->setVisible(false);
    }
    const auto outBack = engine::easing::outBack;
    tweens.to(getDarkener(), {.alpha = 0.8, .timeMs = 500, .easing = engine::easing::outQuad});
    kit::Utils::stopPropagation(*pictureGroup_);
    // The picture falls into place from 200 above while it grows.
    pictureGroup_->setY(-kDrop);
    tweens.to(pictureGroup_, {.y = 0, .alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500, .easing = outBack});
    for (const auto& button : {closeButton_, playButton_}) {
        // The buttons start 250 ms later, together with the sound, and end at 550 ms, just after
        // the picture's 500 ms.
        if (button) tweens.to(button, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 300, .delayMs = 250,
                                       .easing = outBack});
    }
    soundManager->playDelayedSound("pop1", 250);
}

void SlotnadoOverlay::closeAnimated() {
    if (closing_ || isDestroyed()) return;
    closing_ = true;
    auto& tweens = *tweenGroup();
    // Must come before the new transitions, which go into the same group. It also drops unfinished
    // opening ones, such as the delayed growth of the buttons.
    tweens.cancelAll();
    const auto outQuad = engine::easing::outQuad;
    // Leaves downwards from wherever it stands: from 0 to 200, or from -50 to 150 when the opening
    // was cut short.
    tweens.to(pictureGroup_, {.y = pictureGroup_->y() + kDrop, .alpha = 0, .xScale = 0.01, .yScale = 0.01,
                              .timeMs = kCloseMs, .easing = outQuad});
    for (const auto& button : {closeButton_, playButton_}) {
        if (button) tweens.to(button, {.alpha = 0, .xScale = 0.01, .yScale = 0.01, .timeMs = kCloseMs, .easing = outQuad});
    }
    tweens.to(getDarkener(), {.alpha = 0, .timeMs = kCloseMs, .easing = outQuad});
    // As long as the transitions above, so the overlay is hidden once they have run.
    tweens.timer(kCloseMs, [this] {
        // Only this overlay: one that opened in its place stays.
        if (!isDestroyed() && uiManager->getCurrentOverlay().get() == this) uiManager->hideOverlay();
    });
}

void SlotnadoOverlay::play() {
    if (closing_ || isDestroyed()) return;
    // The game starts 1000 ms from now, but the overlay closes after 250 ms. The callback
    // therefore takes its own copy of the slug instead of this, and the login session keeps the
    // timer, since the tween group ends with the overlay.
    const std::string slug = slug_;
    closeAnimated();
    uiManager->historyBack();
    uiManager->showWaitBlocker();
    loginSession->later(kStartGameMs, [slug] { gameManager->startGame(slug); });
    // The blocker stays for one second beyond the start of the game, so taps in between are held
    // off.
    loginSession->later(kWaitBlockerMs, [] { uiManager->hideWaitBlocker(); });
}

void SlotnadoOverlay::destroy() {
    if (picture_) picture_->destroy();
    picture_.reset();
    pictureGroup_.reset();
    loading_.reset();
    closeButton_.reset();
    playButton_.reset();
    // Both flags return to their initial state, so the same object can be opened again.
    closing_ = false;
    loaded_ = false;
    BaseOverlay::destroy();
}

void registerSlotnadoOverlay(OverlayRegistry& registry) {
    registry.add(SlotnadoOverlay::kName, [] { return std::make_shared<SlotnadoOverlay>(); });
}
