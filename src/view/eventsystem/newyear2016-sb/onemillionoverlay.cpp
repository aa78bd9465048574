/*
 * Runs the gift as a chain of delayed steps: init fetches the headline, either answer leads to
 * start, and start builds the scene and sets the rocket and caption timers going. A tap on the
 * button leads to collect, which reports the change and later fades the view and hides the
 * overlay. The object is reused, so showing_ numbers the showings: callbacks remember the number
 * they were made under and do nothing once init or destroy has raised it. clear undoes what start
 * built and runs at both ends of a showing.
 */
#include "src/view/eventsystem/newyear2016-sb/onemillionoverlay.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/RemoteFiles.h"
#include "src/manager/connectionManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/eventsystem/newyear2016-sb/rocket.h"
#include "src/view/ui/animatedCoinStackLayer.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr const char* kFolder = "onemilliongift/";
constexpr const char* kPictures = "newyear2016Teaser/congrats/";
// The header shrinks from 4 times its size to 1, while the ornaments grow from a hundredth of
// theirs.
constexpr double kFireworksBelow = 40, kHeaderFrom = 4, kHeaderBelow = 30, kOrnamentX = 150, kOrnamentFrom = 0.01,
                 kCaptionY = -27;

// Both the fetch in init and the picture in start take their address from here, so they name the
// same file.
std::string headlineUrl() {
    return std::string(kFolder) + "newyear2016/headline_" + localizationManager->getLocaleShort() +
           assetManager->getImageSuffix() + ".png";
}

}  // namespace

// Runs fn after the delay only if the same showing is still on screen. The locked self keeps the
// overlay alive while fn runs, which is why callers may capture a bare this. For example, a timer
// set in showing 3 finds showing_ at 4 after destroy and is dropped.
void OneMillionGiftOverlay::later(std::int64_t delayMs, std::function<void()> fn) {
    if (!tweenGroup()) return;
    std::weak_ptr<Overlay> weak = weak_from_this();
    const std::uint64_t showing = showing_;
    tweenGroup()->timer(delayMs, [weak, showing, fn = std::move(fn)] {
        auto self = std::static_pointer_cast<OneMillionGiftOverlay>(weak.lock());
        if (self && self->showing_ == showing && self->show_) fn();
    });
}

void OneMillionGiftOverlay::init(const OverlayParams& params) {
    // One object serves every showing: whatever the last one left goes first.
    clear();
    BaseOverlay::init(params);
    // Raised before the number is captured below, so an answer still due from an earlier showing
    // no longer matches.
    ++showing_;
    collected_ = false;
    setDarkenerAlpha(0.8);
    uiManager->showWaitBlocker();
    std::weak_ptr<Overlay> weak = weak_from_this();
    const std::uint64_t showing = showing_;
    auto answer = [weak, showing](bool withHeadline) {
        // The blocker is taken down before the checks, so it goes even when the overlay was closed
        // while the fetch was running.
        uiManager->hideWaitBlocker();
        auto self = std::static_pointer_cast<OneMillionGiftOverlay>(weak.lock());
        if (!self || self->isDestroyed() || self->showing_ != showing) return;
        self->start(withHeadline);
    };
    // A missing headline leaves the gift without it, not the screen empty.
    remotefiles::fetch(
        {.url = headlineUrl()}, [answer](const CachedFileRef&) { answer(true); },
        [answer](const std::string& address) {
            engine::log::warn("one-million gift: no headline " + address);
            answer(false);
        });
}

void OneMillionGiftOverlay::start(bool withHeadline) {
    present();
    show_ = kit::_newGrp(content());
    show_->setName("gift.show");

    fireworks_ = kit::_newGrp(show_);
    fireworks_->setY(kFireworksBelow);
    // The first rocket starts at once. show_ is already set by now, which the timer of the next
    // one checks for.
    rocketStep();

    // Made without a parent because it is handed to the coin stack layer below, whose view then
    // goes into show_.
    header_ = kit::_newGrp();
    header_->setName("gift.header");
    header_->setY(kHeaderBelow);
    auto glow = assetManager->getImageRectAdd(header_.get(), std::string(kPictures) + "top2");
    glow->setName("gift.glow");
    glow->setScale(1.5, 1.5);
    // Shrinking and dimming are separate motions: the brightness is down at 1000 ms, the size
    // settles at 1300 ms.
    tweenGroup()->to(glow, {.xScale = 1, .yScale = 1, .timeMs = 1000, .delayMs = 300, .easing = engine::easing::outBack});
    // Where the effect can't be set, the glow simply appears at its normal brightness.
    if (engine::setFillEffect(*glow, "brightness")) {
        engine::setEffectParam(*glow, "intensity", 1);
        tweenGroup()->to(glow, {.effect = {{"intensity", 0.01}},
                                .timeMs = 1000,
                                .onComplete = [](engine::DisplayObject& shown) { engine::clearFillEffect(shown); }});
    }
    assetManager->getImageRectAdd(header_.get(), std::string(kPictures) + "blob_halfsize");
    auto top = assetManager->getImageRectAdd(header_.get(), std::string(kPictures) + "top1");
    top->setY(20);
    if (withHeadline) {
        headline_ = kit::RemoteSourceImage::create({.url = headlineUrl(), .fromContentServer = true});
        auto picture = headline_->getDisplayGroup();
        picture->setName("gift.headline");
        picture->setY(-17);
        picture->setScale(0.7, 0.7);
        header_->insert(picture);
        tweenGroup()->to(picture, {.xScale = 1, .yScale = 1, .timeMs = 1000, .delayMs = 500,
                                   .easing = engine::easing::outBack});
    }
    // This scale multiplies those of the children: at the start the headline shows at 4 * 0.7 =
    // 2.8 and the glow at 4 * 1.5 = 6 times its size.
    header_->setScale(kHeaderFrom, kHeaderFrom);
    header_->setAlpha(0);
    tweenGroup()->to(header_, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500, .easing = engine::easing::outBack});
    soundManager->playSFX("newyear_firework_win");

    std::weak_ptr<Overlay> weak = weak_from_this();
    const std::uint64_t showing = showing_;
    auto button = kit::Interface::createPositiveButton(nullptr, kit::S_("scratchcards.collectrewardbutton"), [weak, showing] {
        auto self = std::static_pointer_cast<OneMillionGiftOverlay>(weak.lock());
        if (self && self->showing_ == showing) self->collect();
    });
    button.view->setName("gift.collect");
    layer_ = AnimatedCoinStackLayer::create(header_, {.bonusChips = kChips,
                                                      .scoreDuration = 1500,
                                                      .delay = 2000,
                                                      .phase2YShift = 30,
                                                      .phase1EndY = 90,
                                                      .headerBelowScore = true,
                                                      .noDarkener = true,
                                                      .customButton = button.view});
    // Inserted after the fireworks group, so the header and chips are drawn in front of the
    // rockets.
    if (layer_ && layer_->getView()) show_->insert(layer_->getView());
    // The same 2000 ms as the layer's delay above. The caption hangs on the layer's amount group,
    // so keep the two in step.
    later(kCaptionMs, [this] { showCaption(); });
}

void OneMillionGiftOverlay::rocketStep() {
    if (!fireworks_ || !tweenGroup()) return;
    // Together with the group's own offset of 40 this puts the rockets' start values 270 to 310
    // below the top edge.
    newyearrocket::launch(*fireworks_, tweenGroup(), newyearrocket::draw(230, 270));
    std::weak_ptr<Overlay> weak = weak_from_this();
    const std::uint64_t showing = showing_;
    // Set directly rather than through later, which gives no handle back; clear needs the handle
    // to stop the chain.
    rocketTimer_ = tweenGroup()->timer(kit::_random(400, 600), [weak, showing] {
        auto self = std::static_pointer_cast<OneMillionGiftOverlay>(weak.lock());
        if (self && self->showing_ == showing && self->show_) self->rocketStep();
    });
}

void OneMillionGiftOverlay::showCaption() {
    if (!header_) return;
    // Without an amount group only the caption is left out; the ornaments below still come in.
    if (const auto box = layer_ ? layer_->getAmountGroup() : nullptr) {
        caption_ = kit::_newGrp(box);
        caption_->setName("gift.caption");
        caption_->setY(kCaptionY);
        auto blob = assetManager->getImageRectAdd(caption_.get(), std::string(kPictures) + "blob_halfsize");
        blob->setScale(2, 0.5);
        blob->setY(3);
        kit::Utils::createTextOption(
            caption_.get(), {.text = kit::S_("newyear2016-sb.onemillionforyou"), .size = 13, .font = UiManager::getBoldFont(),
                             .color = kit::Utils::gradient("FFFFFF", "d144bb"), .shadowColor = std::string("000000"),
                             .shadowAlpha = 0.7, .shadowSizeX = 1, .shadowSizeY = 1});
    }
    for (const double side : {-1.0, 1.0}) {
        auto ornament = assetManager->getImageRectAdd(header_.get(), std::string(kPictures) + "deco_left");
        ornament->setName("gift.ornament");
        ornament->setX(side * kOrnamentX);
        // The right ornament is the left one mirrored.
        ornament->setScale(side * kOrnamentFrom, kOrnamentFrom);
        // Start and end scale share their sign, -0.01 to -1 on the left side and 0.01 to 1 on the
        // right, so an ornament never flips over while growing.
        tweenGroup()->to(ornament, {.xScale = side, .yScale = 1, .timeMs = 500, .delayMs = 400,
                                    .easing = engine::easing::outBack});
    }
}

void OneMillionGiftOverlay::collect() {
    // A second tap is ignored, so the change is reported and the fade started once per showing.
    if (collected_ || !show_) return;
    collected_ = true;
    // The stacks leave 800 ms after the tap by the layer's own timing.
    later(kChangeMs, [] {
        connectionManager->_dispatchChangeEvent();
        connectionManager->startHeartbeat();
    });
    // Counted from the tap like the step above: the fade starts 1100 ms after the change is
    // reported and ends at 2400 + 500 = 2900 ms.
    later(kFadeAfterMs, [this] {
        std::weak_ptr<Overlay> weak = weak_from_this();
        const std::uint64_t showing = showing_;
        tweenGroup()->fadeOut(view(), kFadeMs, [weak, showing](engine::DisplayObject&) {
            auto self = std::static_pointer_cast<OneMillionGiftOverlay>(weak.lock());
            // hideOverlay is not told which overlay to hide, so it is called only while this
            // showing is still the current one.
            if (self && self->showing_ == showing && !self->isDestroyed()) uiManager->hideOverlay();
        });
    });
}

// Can run with nothing built or twice in a row, since each step checks its pointer. The layer is
// destroyed before show_, which holds its view, is removed. Emptying header_ and headline_ also
// turns isShowing and hasHeadline false.
void OneMillionGiftOverlay::clear() {
    if (tweenGroup() && rocketTimer_) tweenGroup()->stopTimer(rocketTimer_);
    rocketTimer_ = {};
    if (layer_) layer_->destroy();
    layer_.reset();
    if (headline_) headline_->destroy();
    headline_.reset();
    if (show_) show_->removeSelf();
    show_.reset();
    fireworks_.reset();
    header_.reset();
    caption_.reset();
}

void OneMillionGiftOverlay::destroy() {
    // Raised first so that pending timers and a late fetch answer are stale from here on. clear
    // comes before the base's destroy because it stops the rocket timer through the tween group.
    ++showing_;
    clear();
    BaseOverlay::destroy();
}

void registerOneMillionGiftOverlay(OverlayRegistry& overlays) {
    overlays.add(OneMillionGiftOverlay::kPath, [] { return std::make_shared<OneMillionGiftOverlay>(); });
}
