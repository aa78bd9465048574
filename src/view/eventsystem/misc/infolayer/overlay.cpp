/*
 * Shows one remote picture in a window over a darkened screen. The window is built with a spinner
 * and invisible buttons while the picture loads; its arrival stops the spinner and brings in
 * picture and buttons, and any tap that closes runs the exit motions, the darkener's end then
 * asking the manager to hide the overlay. The picture can arrive at any time, even during init or
 * after destroy, so view_ and closing_ are checked before anything is shown. Destroying resets
 * both, which lets init run again on the same object.
 */
#include "src/view/eventsystem/misc/infolayer/overlay.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/soundManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TableKit.h"

namespace jr = engine::json;
namespace easing = engine::easing;

namespace {

constexpr const char* kInfoLayerContext = "infolayer";
// The picture drops in from this far above the centre and leaves by moving the same distance down.
constexpr double kDropDistance = 200;
constexpr std::int64_t kInMs = 500, kButtonInMs = 300, kButtonDelayMs = 250, kOutMs = 250, kSoundDelayMs = 250;

// Wraps a plain function as a tap listener; returning true reports the tap as handled.
void onTap(engine::DisplayObject& object, std::function<void()> fn) {
    object.addTapListener([fn = std::move(fn)](const engine::TapEvent&) {
        fn();
        return true;
    });
}

}  // namespace

InfoLayerOverlay::~InfoLayerOverlay() {
    // Needed when the layer goes without destroy; otherwise view_ is already null.
    if (view_) view_->removeSelf();
}

void InfoLayerOverlay::toFront() {
    if (view_) view_->toFront();
}

void InfoLayerOverlay::init(const OverlayParams& params) {
    // A second init during a showing is ignored; only destroy clears view_.
    if (view_) return;
    const nlohmann::json& data = params.data();
    const std::string layerName = jr::getString(data, "layerName", {}, kInfoLayerContext);
    if (!kit::isSafeAssetPath(layerName)) {
        // Opened without its record (the "overlay" action passes none): a
        // layer with nothing to show would hide the bars behind an empty screen.
        engine::log::info("infolayer: no usable layerName, closing");
        uiManager->hideOverlay();
        return;
    }
    // destroy keeps the old tween group, so its motions are stopped before it is replaced.
    cancelMotion();
    closing_ = false;
    tweens_ = TweenGroup::create();
    const auto* callback = params.get<std::function<void()>>("buttonCallBack");
    // Without the extra the function is empty, which press tests before scheduling it.
    buttonCallBack_ = callback ? *callback : std::function<void()>{};

    view_ = kit::_newGrp(engine::stage().topLayer());
    view_->setName("infolayer");
    view_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());

    auto darkener = engine::Rect::create(view_.get(), 0, 0, kit::_screenWidth(), kit::_screenHeight());
    darkener->setFillColor(0, 0, 0, 0.8);
    // The object's alpha multiplies the fill's 0.8: the screen is dimmed by 0.4 while loading and
    // by 0.64 once pictureArrived has raised the alpha to 0.8.
    darkener->setAlpha(0.5);
    darkener->setName("infolayer.darkener");
    darkener_ = darkener;
    // The listeners sit on objects this overlay owns, so a strong pointer in them would form a
    // cycle and keep it alive.
    std::weak_ptr<Overlay> weak = weak_from_this();
    const auto closeTap = [weak] {
        if (auto self = std::static_pointer_cast<InfoLayerOverlay>(weak.lock())) self->close();
    };
    // Ahead of the swallowing listeners, which end a tap's way.
    onTap(*darkener_, closeTap);
    kit::Utils::stopPropagation(*darkener);

    closeButton_ = kit::_newImg(view_, "common-v2/buttons/btn_close");
    closeButton_->setName("infolayer.close");
    closeButton_->setWidth(25);
    closeButton_->setHeight(25);
    closeButton_->setPosition(jr::getNumber(data, "closeX", 118, kInfoLayerContext), jr::getNumber(data, "closeY", -70, kInfoLayerContext));
    // Invisible until pictureArrived pops it in; the same goes for the action button.
    closeButton_->setAlpha(0);
    onTap(*closeButton_, closeTap);

    const std::string buttonText = jr::getString(data, "buttonText", {}, kInfoLayerContext);
    // Without a text actionButton_ stays null, so the later steps test it before use.
    if (!buttonText.empty()) {
        auto button = kit::Utils::getGenericButton(buttonText, 120, [weak] {
            if (auto self = std::static_pointer_cast<InfoLayerOverlay>(weak.lock())) self->press();
        }, themeManager->getDefaultBuyButtonHexColor(), 38, 13);
        actionButton_ = button.view;
        actionButton_->setName("infolayer.action");
        actionButton_->setPosition(jr::getNumber(data, "buttonX", 0, kInfoLayerContext), jr::getNumber(data, "buttonY", 87, kInfoLayerContext));
        actionButton_->setAlpha(0);
        view_->insert(actionButton_);
    }

    spinner_ = kit::_newImg(view_, "common/loading");
    spinner_->setName("infolayer.spinner");
    // One full turn per second, repeated until cancelled. The spinner and both buttons must exist
    // before the request below, as pictureArrived uses them and may run at once.
    tweens_->to(spinner_, {.rotation = 360, .relative = true, .timeMs = 1000, .iterations = -1});

    // A picture in the cache may arrive within create().
    picture_ = kit::RemoteSourceImage::create(
        {.url = "popup/" + layerName + "/info_bg_" + localizationManager->getLocaleShort() + ".png",
         .onLoaded = [weak](kit::RemoteSourceImage& image) {
             auto self = std::static_pointer_cast<InfoLayerOverlay>(weak.lock());
             if (self) self->pictureArrived(image.shared_from_this());
         },
         .fromContentServer = true});
}

void InfoLayerOverlay::pictureArrived(std::shared_ptr<kit::RemoteSourceImage> image) {
    // Null after destroy, when a late picture may still come in. While closing, the spinner is
    // stopped here but the picture is dropped by the next check.
    if (spinner_) {
        tweens_->cancel(spinner_);
        spinner_->setVisible(false);
    }
    // Gone, or already on its way out: the picture is not shown.
    if (!view_ || closing_) return;
    // Set here as well as in init, because a picture that arrives within create() gets here before
    // init's assignment has happened.
    picture_ = std::move(image);
    tweens_->to(darkener_, {.alpha = 0.8, .timeMs = kInMs, .easing = easing::outQuad});
    // Captures this without a weak pointer because it is called only within this method. The
    // buttons start at 250 ms together with the sound and end at 550 ms, shortly after the picture
    // has landed; outBack takes them a little past full size first.
    const auto popIn = [this](const std::shared_ptr<engine::DisplayObject>& object) {
        object->setScale(0, 0);
        tweens_->to(object, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = kButtonInMs, .delayMs = kButtonDelayMs,
                             .easing = easing::outBack});
    };
    const auto& picture = picture_->getDisplayGroup();
    picture->setName("infolayer.picture");
    view_->insert(picture);
    picture->setPosition(0, -kDropDistance);
    picture->setScale(0, 0);
    picture->setAlpha(0);
    std::weak_ptr<Overlay> weak = weak_from_this();
    onTap(*picture, [weak] {
        if (auto self = std::static_pointer_cast<InfoLayerOverlay>(weak.lock())) self->close();
    });
    tweens_->to(picture, {.y = 0, .alpha = 1, .xScale = 1, .yScale = 1, .timeMs = kInMs, .delayMs = 1,
                          .easing = easing::outBack});
    // The picture was inserted after the buttons and would cover them.
    closeButton_->toFront();
    popIn(closeButton_);
    if (actionButton_) {
        actionButton_->toFront();
        popIn(actionButton_);
    }
    soundManager->playDelayedSound("pop1", kSoundDelayMs);
}

void InfoLayerOverlay::close() {
    // Several taps can lead here, from the darkener, the picture and both buttons; the first one
    // wins.
    if (closing_ || !view_) return;
    closing_ = true;
    // Must come before the exit motions are added, or it would cancel those too.
    tweens_->cancelAll();
    if (spinner_) spinner_->setVisible(false);
    const engine::transition::Params out{.alpha = 0, .xScale = 0, .yScale = 0, .timeMs = kOutMs, .delayMs = 1,
                                         .easing = easing::outQuad};
    // The parent is null while the picture is still loading, as only pictureArrived inserts it.
    // The target is counted from the current place: from rest at 0 it sinks to 200, caught on its
    // way in at -120 it goes to 80.
    if (picture_ && picture_->getDisplayGroup()->parent()) {
        auto down = out;
        down.y = picture_->getDisplayGroup()->y() + kDropDistance;
        tweens_->to(picture_->getDisplayGroup(), down);
    }
    tweens_->to(closeButton_, out);
    if (actionButton_) tweens_->to(actionButton_, out);
    // The darkener carries the completion because it exists in every showing, unlike the picture
    // and the action button.
    tweens_->to(darkener_, {.alpha = 0, .timeMs = kOutMs, .easing = easing::outQuad,
                            .onComplete = [](engine::DisplayObject&) { uiManager->hideOverlay(); }});
}

void InfoLayerOverlay::press() {
    if (closing_ || !view_) return;
    // Copied because destroy clears the member, and the call comes only after 245 ms, just before
    // the darkener's 250 ms fade ends. The check above keeps a double tap from running it twice.
    auto callback = buttonCallBack_;
    close();
    // Tied to the login: a logout in between must not open the shop in the
    // next player's session.
    if (callback) loginSession->later(kCallbackDelayMs, std::move(callback));
}

void InfoLayerOverlay::cancelMotion() {
    if (tweens_) tweens_->cancelAll();
}

void InfoLayerOverlay::destroy() {
    // Motions stop first, so that none goes on moving objects that are being removed.
    cancelMotion();
    if (picture_) picture_->destroy();
    picture_.reset();
    if (view_) view_->removeSelf();
    view_.reset();
    actionButton_.reset();
    darkener_.reset();
    closeButton_.reset();
    spinner_.reset();
    buttonCallBack_ = {};
    closing_ = false;
}
