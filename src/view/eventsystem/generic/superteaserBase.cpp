/*
 * Loads a super teaser's pictures, keeps the card hidden until the counted ones are in, then adds
 * the countdowns, shows it and pulses the info button. init opens a showing and asks for the
 * pictures; each counted arrival raises `loaded_` and calls checkComplete, which runs the
 * completion steps when `loaded_` has reached `needed_`. Callbacks hold the module weakly, and the
 * picture callbacks also compare `showing_`, which destroy() raises, so a picture from an ended
 * showing cannot touch the next one. After destroy() the same module can go through init again.
 */
#include "src/view/eventsystem/generic/superteaserBase.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/eventManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr const char* kSuperTeaserContext = "superteaser";
constexpr double kPulseScale = 1.1;

}  // namespace

SuperTeaserBase::SuperTeaserBase(SuperTeaserOptions options) : options_(std::move(options)) {}

// Takes the view off the display if destroy() has not done so already. onDestroy() is not run from
// here.
SuperTeaserBase::~SuperTeaserBase() {
    if (view_) view_->removeSelf();
}

// Looked up afresh at each call, so after a second init it answers from the new record.
const json& SuperTeaserBase::config() const { return jr::getObject(*record_, "config", kSuperTeaserContext); }


std::string SuperTeaserBase::roundCountdownText() const {
    return roundCountdown_ ? roundCountdown_->text() : std::string();
}

std::shared_ptr<engine::Group> SuperTeaserBase::init(const json& record, const std::string& eventId,
                                                     LegacyTeaserFrame frame) {
    if (view_) {
        // A second caller gets the same view, on its own record, event and
        // frame; nothing is built or loaded again.
        *record_ = record.is_object() ? record : json::object();
        const auto event = eventManager->getEventBySlug(eventId);
        *event_ = event ? *event : json();
        frame_ = std::move(frame);
        return view_;
    }
    // Holds the gate shut while init still asks for pictures. If the background arrived at once,
    // the count would stand at 1 of 1 and the teaser would complete before its info button was
    // even requested.
    inProgress_ = true;
    countdownExpired_ = false;
    complete_ = false;
    // These two start again with each showing, while `completions_` and `pulses_` run on over the
    // module's life.
    needed_ = loaded_ = 0;
    infoButtonPulseAnim_ = false;
    *record_ = record.is_object() ? record : json::object();
    // An unknown event becomes a null value; addCountDown tests for an object and then builds no
    // event countdown.
    const auto event = eventManager->getEventBySlug(eventId);
    *event_ = event ? *event : json();
    frame_ = std::move(frame);
    // Provisional size for callers that ask before the background is in: a fixed size first, else
    // the size before the background, and 0 for a height that was not given.
    teaserWidth_ = options_.fixedWidth.value_or(options_.widthBeforeBackground);
    teaserHeight_ = options_.fixedHeight.value_or(options_.heightBeforeBackground.value_or(0));
    tweens_ = TweenGroup::create();

    view_ = kit::_newGrp();
    view_->setVisible(false);
    kit::Utils::stopPropagation(*view_);
    // Made before the button layer, so a background that arrives after the button still lies below
    // it.
    backgroundLayer_ = kit::_newGrp(view_);
    buttonLayer_ = kit::_newGrp(view_);

    // A copy, so that the asset's folder replaces the slug for the background only; the info
    // button's path starts again from the untouched record.
    json backgroundRecord = *record_;
    const std::string asset = jr::getString(*record_, "asset", {}, kSuperTeaserContext);
    if (options_.backgroundFromAsset && !asset.empty()) backgroundRecord["slug"] = asset;
    const bool fixed = options_.fixedWidth && options_.fixedHeight;
    if (!options_.packBackground.empty()) {
        // Placed without raising `needed_`, so backgroundArrived() runs inside init, before the
        // info button is requested.
        auto picture = kit::_newImg(backgroundLayer_, options_.packBackground);
        if (!options_.fixedWidth) teaserWidth_ = picture->width();
        if (!options_.fixedHeight) teaserHeight_ = picture->height();
        backgroundArrived();
    } else {
        std::optional<double> backgroundWidth, backgroundHeight;
        if (fixed) {
            backgroundWidth = options_.fixedWidth;
            backgroundHeight = options_.fixedHeight;
        } else if (options_.backgroundSize) {
            backgroundWidth = options_.backgroundSize->first;
            backgroundHeight = options_.backgroundSize->second;
        }
        const std::string backgroundUrl =
            options_.backgroundUrl.empty()
                ? legacyteaser::imagePath(backgroundRecord, backgroundName(), options_.alwaysTranslated)
                : options_.backgroundUrl;
        // The plain `this` in onArrive relies on requestImage, which calls it only while it holds
        // a strong reference to the module.
        requestImage(backgroundUrl, backgroundWidth, backgroundHeight,
                     [this, fixed](const std::shared_ptr<engine::Group>& picture) {
                         // Below whatever a member put into the layer before it came.
                         backgroundLayer_->insert(0, picture);
                         // The requested size is taken over only now. With the default 200 x 300
                         // and a `backgroundSize` of 220 x 310, getTeaserWidth() answers 200 until
                         // the picture is in and 220 afterwards.
                         if (!fixed && options_.backgroundSize) {
                             teaserWidth_ = options_.backgroundSize->first;
                             teaserHeight_ = options_.backgroundSize->second;
                         } else if (!fixed) {
                             teaserWidth_ = picture->width();
                             teaserHeight_ = picture->height();
                         }
                         backgroundArrived();
                     });
    }

    const json& info = jr::getObject(config(), "infobutton", kSuperTeaserContext);
    if (options_.infoButton && info.is_object()) {
        std::optional<double> width, height;
        if (options_.infoButtonSize) {
            width = options_.infoButtonSize->first;
            height = options_.infoButtonSize->second;
        }
        // Both sizes must be in the config; a width alone changes nothing and `infoButtonSize`
        // stays in force.
        if (options_.infoButtonSizeFromConfig && jr::has(info, "width") && jr::has(info, "height")) {
            width = jr::getNumber(info, "width", 0, kSuperTeaserContext);
            height = jr::getNumber(info, "height", 0, kSuperTeaserContext);
        }
        json buttonRecord = *record_;
        if (options_.infoButtonUntranslated) buttonRecord["multilanguage"] = false;
        requestImage(legacyteaser::imagePath(buttonRecord, "super_infobutton", options_.alwaysTranslated), width, height,
                     [this, info](const std::shared_ptr<engine::Group>& picture) {
                         std::weak_ptr<SuperTeaserBase> weak = weak_from_this();
                         // The module owns the button and the button owns this callback; a strong
                         // reference here would keep both alive for good.
                         infoButton_ = kit::TouchGroupButton::create(picture, [weak] {
                                           if (auto self = weak.lock()) self->runInfoTap();
                                       })->view();
                         infoButton_->setName("legacyteaser.info");
                         infoButton_->setPosition(jr::getNumber(info, "x", 0, kSuperTeaserContext),
                                                  jr::getNumber(info, "y", 0, kSuperTeaserContext));
                         if (options_.infoButtonScale != 1) picture->setScale(options_.infoButtonScale, options_.infoButtonScale);
                         buttonLayer_->insert(infoButton_);
                         // Only noted here. The pulse itself waits until the frame reports the
                         // card as shown.
                         infoButtonPulseAnim_ = jr::getString(info, "animated", {}, kSuperTeaserContext) == "pulse";
                         infoButtonArrived();
                     });
    }
    // Still inside the held gate, so a member's extra pictures are counted before the first check
    // can succeed.
    requestExtras();
    inProgress_ = false;
    // Pictures that arrived during init were counted but could not complete the teaser, so the
    // check is made up for here. With a pack background, no info button and no extras it passes at
    // 0 of 0.
    checkComplete();
    return view_;
}

void SuperTeaserBase::requestImage(const std::string& url, std::optional<double> width, std::optional<double> height,
                                   std::function<void(const std::shared_ptr<engine::Group>&)> onArrive) {
    ++needed_;
    // A refused path never arrives: the teaser stays hidden, as for a
    // picture the server does not deliver.
    if (url.empty()) return;
    std::weak_ptr<SuperTeaserBase> weak = weak_from_this();
    // The number of the showing that asks. If destroy() raises it from 3 to 4 before the picture
    // arrives, the callback still carries 3 and drops out, even when a new init has built another
    // view.
    const std::uint64_t showing = showing_;
    kit::RemoteSourceImage::create(
        {.url = url, .width = width, .height = height,
         .onLoaded = [weak, showing, onArrive = std::move(onArrive)](kit::RemoteSourceImage& image) {
             auto self = weak.lock();
             if (!self || !self->view_ || self->showing_ != showing) return;
             // Placed before it is counted: the last picture's count can complete the teaser, and
             // the completion steps need its size and position.
             onArrive(image.getDisplayGroup());
             ++self->loaded_;
             self->checkComplete();
         },
         .fromContentServer = true});
}

std::function<void()> SuperTeaserBase::expectImage() {
    ++needed_;
    std::weak_ptr<SuperTeaserBase> weak = weak_from_this();
    const std::uint64_t showing = showing_;
    // Shared through a pointer, because copies of the returned function must count as one picture
    // together.
    auto done = std::make_shared<bool>(false);
    return [weak, showing, done] {
        auto self = weak.lock();
        // The exchange stands last, so the flag is only used up by a call that really counts.
        if (!self || !self->view_ || self->showing_ != showing || std::exchange(*done, true)) return;
        ++self->loaded_;
        self->checkComplete();
    };
}

void SuperTeaserBase::loadPicture(const std::string& url, std::optional<double> width, std::optional<double> height,
                                  std::function<void(const std::shared_ptr<engine::Group>&)> onArrive) {
    if (url.empty()) return;
    std::weak_ptr<SuperTeaserBase> weak = weak_from_this();
    const std::uint64_t showing = showing_;
    kit::RemoteSourceImage::create(
        {.url = url, .width = width, .height = height,
         .onLoaded = [weak, showing, onArrive = std::move(onArrive)](kit::RemoteSourceImage& image) {
             auto self = weak.lock();
             if (!self || !self->view_ || self->showing_ != showing) {
                 // No one has taken this picture over, so it is removed here instead of being
                 // handed to onArrive.
                 image.getDisplayGroup()->removeSelf();
                 return;
             }
             onArrive(image.getDisplayGroup());
         },
         .fromContentServer = true});
}

void SuperTeaserBase::checkComplete() {
    // Each arrival and init itself come through here; `complete_` lets only one of them pass in a
    // showing.
    if (complete_ || inProgress_ || !view_ || loaded_ < needed_) return;
    // Set before the steps below, so a picture counted in during one of them cannot start them a
    // second time.
    complete_ = true;
    ++completions_;
    // The view stays hidden up to show(), so the countdowns and whatever a member adds in the
    // first hooks appear together with the card.
    beforeCountdown();
    addCountDown();
    beforeShow();
    show();
    completed();
}

void SuperTeaserBase::runInfoTap() {
    if (!view_) return;
    // The frame is told before the action runs, so its timer cannot close the teaser under the
    // action. A frame may leave this function empty.
    if (options_.closeTimerTap && frame_.killCloseTimer) frame_.killCloseTimer();
    infoAction();
}

void SuperTeaserBase::infoAction() {
    // Read at the tap, not at creation, so after a second init the button runs the new record's
    // action.
    const json& info = jr::getObject(config(), "infobutton", kSuperTeaserContext);
    legacyteaser::runAction(jr::field(info, "action"), jr::field(info, "param"));
}

void SuperTeaserBase::show() {
    if (!view_) return;
    view_->setVisible(true);
    afterVisible();
    // Checked again, because a member's afterVisible() may have destroyed the teaser.
    if (!view_) return;
    std::weak_ptr<SuperTeaserBase> weak = weak_from_this();
    const std::uint64_t showing = showing_;
    auto shown = [weak, showing] {
        auto self = weak.lock();
        // A showing destroyed before the frame calls back gets no pulse.
        if (self && self->showing_ == showing) self->startPulse();
    };
    // The pulse starts once the caller has the card on screen; a caller
    // that does not bring it on gets no pulse.
    if (frame_.show) frame_.show(shown);
}

// Touches neither the view nor the tweens itself; destroy() is what ends a showing.
void SuperTeaserBase::hide() {
    if (frame_.hide) frame_.hide();
    onHide();
}

void SuperTeaserBase::addCountDown() {
    // An existing countdown ends the call, so repeated calls build one pair for a showing.
    if (!view_ || !options_.countdown || countdown_) return;
    const json& place = jr::getObject(config(), "countdown", kSuperTeaserContext);
    if (!place.is_object()) return;
    if (event_->is_object()) {
        countdown_ = legacyteaser::textPair(*view_, jr::getNumber(place, "x", 0, kSuperTeaserContext),
                                            jr::getNumber(place, "y", 0, kSuperTeaserContext), 12,
                                            jr::getString(place, "color", "#FFFFFF", kSuperTeaserContext), options_.shadowRight);
        countdown_->group()->setName("legacyteaser.countdown");
        std::weak_ptr<SuperTeaserBase> weak = weak_from_this();
        const std::uint64_t showing = showing_;
        legacyteaser::runCountdown(tweens_, view_, countdown_, jr::getNumber(*event_, "end", 0, kSuperTeaserContext), [weak, showing] {
            if (auto self = weak.lock(); self && self->showing_ == showing) self->countdownExpired_ = true;
        });
    }
    // Reached without an event object too, but not without a `countdown` place, since that has
    // already returned above.
    if (options_.roundCountdown) addRoundCountdown();
}

void SuperTeaserBase::addRoundCountdown() {
    const json& place = jr::getObject(config(), "round_countdown", kSuperTeaserContext);
    if (!view_ || roundCountdown_ || !place.is_object()) return;
    roundCountdown_ = legacyteaser::textPair(*view_, jr::getNumber(place, "x", 0, kSuperTeaserContext),
                                             jr::getNumber(place, "y", 0, kSuperTeaserContext), 12,
                                             jr::getString(place, "color", "#FFFFFF", kSuperTeaserContext), false);
    roundCountdown_->group()->setName("legacyteaser.roundcountdown");
    // A round that runs ends at the event's `countdown`; without one the texts stay empty.
    const json& end = jr::field(*event_, "countdown");
    if (end.is_number() && end.get<double>() > 0) {
        legacyteaser::runCountdown(tweens_, view_, roundCountdown_, end.get<double>());
    }
}

// Does nothing unless the config's `animated` was "pulse" when the button arrived.
void SuperTeaserBase::startPulse() {
    if (infoButtonPulseAnim_) pulse();
}

void SuperTeaserBase::pulse() {
    // Ends the loop when the frame has removed the view without calling destroy().
    if (!view_ || !infoButton_ || view_->isRemoved()) return;
    ++pulses_;
    kit::Anim::prepareBrightness(*infoButton_);
    kit::Anim::flash(infoButton_, 0.3, 700);
    std::weak_ptr<SuperTeaserBase> weak = weak_from_this();
    // Each round starts the next one from its last tween, so the pulse repeats until the button or
    // the view is gone.
    auto again = [weak](engine::DisplayObject&) {
        if (auto self = weak.lock()) self->pulse();
    };
    if (options_.pulse == SuperTeaserOptions::Pulse::JumpThenShrink) {
        infoButton_->setScale(kPulseScale, kPulseScale);
        tweens_->to(infoButton_, {.xScale = 1, .yScale = 1, .timeMs = 1500, .delayMs = 300,
                                  .easing = engine::easing::outBack, .onComplete = again});
        return;
    }
    // The growth takes 300 ms and the shrink waits just as long, so the two follow each other and
    // a round lasts 300 + 1500 = 1800 ms. Only the shrink carries `again`; on both tweens it would
    // start two rounds for each one.
    tweens_->to(infoButton_, {.xScale = kPulseScale, .yScale = kPulseScale, .timeMs = 300,
                              .easing = engine::easing::outBack});
    tweens_->to(infoButton_, {.xScale = 1, .yScale = 1, .timeMs = 1500, .delayMs = 300,
                              .easing = engine::easing::outQuad, .onComplete = again});
}

void SuperTeaserBase::destroy() {
    // Raised first, so anything that calls back during the teardown already counts as belonging to
    // an old showing.
    ++showing_;
    if (tweens_) tweens_->cancelAll();
    if (view_) view_->removeSelf();
    // The empty view is the sign that nothing is showing: init then builds anew instead of
    // answering the old view.
    view_.reset();
    backgroundLayer_.reset();
    buttonLayer_.reset();
    infoButton_.reset();
    countdown_.reset();
    roundCountdown_.reset();
    // Runs last: a member finds view() empty here, but record(), event() and frame() still hold
    // their values.
    onDestroy();
}
