/*
 * Builds a tappable event card from a remote picture, with an optional counter, a countdown and a
 * notice for bets below the event's minimum. init lays out the groups and requests the picture;
 * its arrival runs backgroundLoaded, which registers the update listener, fills the card through
 * updateParts and then reports to the frame. Later notifications return to updateParts until the
 * view is removed. The kinds share this code and differ by their Member record. Callbacks hold the
 * module weakly, since it owns the view and the picture they hang on.
 */
#include "src/view/eventsystem/generic/topteaser.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/transition/Easing.h"
#include "engine/json/JsonRead.h"
#include "src/data/vo/changedInfo.h"
#include "src/data/vo/notificationDataVO.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr const char* kTopTeaserContext = "topteaser";
constexpr double kCounterWidth = 58;
constexpr double kAdX = 18, kAdY = -17;

}  // namespace

const LegacyTopTeaser::Member LegacyTopTeaser::kGeneric{.countdown = Countdown::AtCreation};
// The counter and the minimum bet notice are both refreshed by the listener, and an unchanged
// counter text is left alone.
const LegacyTopTeaser::Member LegacyTopTeaser::kSpinPoints{.countdown = Countdown::AfterBackground,
                                                           .listener = Listener::SlugTopbar,
                                                           .counterText = &LegacyTopTeaser::spinPointsText,
                                                           .counterOnlyWhenChanged = true,
                                                           .minBetNotice = true};
const LegacyTopTeaser::Member LegacyTopTeaser::kDeal{.image = "deal", .countdown = Countdown::AtCreation};
// With `reportsFailure` off, the frame hears nothing when the picture fails; only a loaded card
// reaches its callback.
const LegacyTopTeaser::Member LegacyTopTeaser::kSparfuchs{.width = 75,
                                                          .height = 41.5,
                                                          .listener = Listener::SlugTopbar,
                                                          .counterText = &LegacyTopTeaser::spinPointsText,
                                                          .reportsFailure = false};

LegacyTopTeaser::LegacyTopTeaser(Member member) : member_(std::move(member)) {}

// The picture is destroyed only when its view is gone or off the display. A view that is still
// shown outlives the module and keeps its picture.
LegacyTopTeaser::~LegacyTopTeaser() {
    if (background_ && (!view_ || view_->isRemoved())) background_->destroy();
}

std::string LegacyTopTeaser::spinPointsText() { return kit::Utils::formatNumber(dataManager->getSpinPoints()); }

std::string LegacyTopTeaser::eventSpinsText() {
    // A maximum of 0 means there is nothing to count against and gives "-". With 3 spins of at
    // most 10 the text is "3 / 10".
    const std::string most = kit::Utils::formatNumber(dataManager->getMaxEventSpins());
    if (most == "0") return "-";
    return kit::Utils::formatNumber(dataManager->getEventSpins()) + " / " + most;
}

void LegacyTopTeaser::showNotification() {
    bannerQueueLink->showForced(notificationDataVO::newCustom("rapidRounds", json{{"endTime", 0}}, [](const JsonBox&) {}));
}

std::string LegacyTopTeaser::listenerKey() const {
    switch (member_.listener) {
        case Listener::None: return {};
        // A record with the slug "wheel" listens under "wheel-topbar".
        case Listener::SlugTopbar: return jr::getString(*params_, "slug", {}, kTopTeaserContext) + "-topbar";
        case Listener::Fixed: return member_.listenerKey;
    }
    return {};
}

std::string LegacyTopTeaser::minBetAmountText() const { return minBetAmount_ ? minBetAmount_->text() : std::string(); }

std::shared_ptr<engine::Group> LegacyTopTeaser::init(const json& record, const std::string& eventId,
                                                     LegacyTeaserFrame frame) {
    params_ = record;
    const auto event = eventManager->getEventBySlug(eventId);
    // An unknown event becomes a null value, and addCountDown then builds no clock.
    event_ = event ? *event : json();
    frame_ = std::move(frame);
    tweens_ = TweenGroup::create();
    // The picture, clock and counter go into `content_`, the notice into a group above it.
    // showMinBet can so dim the content without dimming the notice.
    content_ = kit::_newGrp();
    auto carrier = kit::_newGrp();
    carrier->insert(content_);
    minBetGroup_ = kit::_newGrp(carrier);
    std::weak_ptr<LegacyTopTeaser> weak = weak_from_this();
    // The button takes the whole carrier, so a tap on the notice counts like one on the picture.
    view_ = kit::TouchGroupButton::create(carrier, [weak] {
                auto self = weak.lock();
                if (!self) return;
                switch (self->member_.tap) {
                    case Tap::Action:
                        return legacyteaser::runAction(jr::field(*self->params_, "action"),
                                                       jr::field(*self->params_, "param"));
                    case Tap::Leaderboard: return legacyteaser::openLeaderboard(*self->params_, false);
                    case Tap::LeaderboardWithBoard: return legacyteaser::openLeaderboard(*self->params_, true);
                }
            })->view();
    // Done before the path is looked at, so the clock is there even when the picture is refused or
    // fails later.
    if (member_.countdown == Countdown::AtCreation) addCountDown();

    const std::string path = legacyteaser::imagePath(record, member_.image);
    if (path.empty()) {
        // Reported from inside init: the frame's callback gets the view before the caller has it
        // as the return value.
        backgroundFailed();
        return view_;
    }
    background_ = kit::RemoteSourceImage::create({.url = path,
                                                  .width = member_.width,
                                                  .height = member_.height,
                                                  .onLoaded =
                                                      [weak](kit::RemoteSourceImage&) {
                                                          if (auto self = weak.lock()) self->backgroundLoaded();
                                                      },
                                                  .fromContentServer = true});
    background_->setErrorCallback([weak](const std::string&) {
        if (auto self = weak.lock()) self->backgroundFailed();
    });
    // Otherwise the picture's group joins the content only in backgroundLoaded.
    if (!member_.backgroundOnArrival) {
        content_->insert(background_->getDisplayGroup());
        // The ad notice and the clock may already be in the content; the picture has to go below
        // them.
        background_->getDisplayGroup()->toBack();
    }
    return view_;
}

void LegacyTopTeaser::backgroundFailed() {
    // The second argument tells the frame the outcome: true for a failed picture, false for a
    // loaded one.
    if (member_.reportsFailure && frame_.callback) frame_.callback(view_, true);
}

void LegacyTopTeaser::backgroundLoaded() {
    if (!view_ || view_->isRemoved()) {
        // Removed while it loaded: the late picture goes too.
        if (background_) background_->destroy();
        return;
    }
    if (member_.backgroundOnArrival && background_) {
        content_->insert(background_->getDisplayGroup());
        background_->getDisplayGroup()->toBack();
    }
    // The member's hook comes before the first refresh, so what it adds is in place when
    // updateParts runs.
    backgroundArrived();
    if (member_.listener != Listener::None) {
        // A later teaser of the same key takes the listener over.
        listening_ = listenerKey();
        std::weak_ptr<LegacyTopTeaser> weak = weak_from_this();
        // Held by value next to the weak pointer, because the listener must still be able to
        // remove itself when the module is gone.
        const std::string key = listening_;
        connectionManager->addUpdateListener(key, [weak, key](const changedInfo&) {
            auto self = weak.lock();
            if (!self || !self->view_ || self->view_->isRemoved()) {
                connectionManager->removeUpdateListener(key);
                return;
            }
            self->updateParts();
        });
    }
    // Fills the card at once instead of leaving it empty until the first notification.
    updateParts();
    if (member_.countdown == Countdown::AfterBackground) addCountDown();
    // Last, so the frame gets the card with its counter and clock already on it.
    if (frame_.callback) frame_.callback(view_, false);
}

void LegacyTopTeaser::updateParts() {
    if (!view_ || view_->isRemoved()) return;
    refreshed();
    // Comes before the counter's early returns, so the notice is also refreshed for a kind without
    // a counter or with an unchanged text.
    if (member_.minBetNotice) updateMinBet();
    if (!member_.counterText) return;
    // Built at the first refresh and reused afterwards; without a configured place it stands at x
    // 0, y 9.
    if (!counter_) {
        const json& place = jr::getObject(jr::getObject(*params_, "config", kTopTeaserContext), "counter", kTopTeaserContext);
        counter_ = legacyteaser::textPair(*content_, jr::getNumber(place, "x", 0, kTopTeaserContext),
                                          jr::getNumber(place, "y", 9, kTopTeaserContext), 11,
                                          jr::getString(place, "color", "#FFFFFF", kTopTeaserContext), true);
        counter_->group()->setName("legacyteaser.counter");
    }
    const std::string text = member_.counterText();
    // Skips the scaling and the reordering as well, since both were done when this text was set.
    if (member_.counterOnlyWhenChanged && text == counter_->text()) return;
    counter_->setText(text);
    // Must follow setText, as the scale depends on the width of the new text.
    kit::Utils::scaleText(*counter_, kCounterWidth);
    counter_->group()->toFront();
}

void LegacyTopTeaser::addCountDown() {
    // Independent of the clock: the ad notice also appears when the config has no countdown place
    // or the event is unknown.
    if (jr::getBool(*params_, "show_ad_notice", false, kTopTeaserContext)) {
        auto label = kit::_newGrp(content_);
        label->setName("legacyteaser.adnotice");
        label->setPosition(kAdX, kAdY);
        // Created without a parent, because its width is needed for the plate and the plate has to
        // be inserted first to lie below it. A text 20 wide gets a plate 24 wide.
        auto text = kit::Utils::createTextOption(
            nullptr, {.text = kit::S_("eventsystem.ad_notice"), .size = 5, .font = UiManager::getRegularFont()});
        auto back = engine::RoundedRect::create(label.get(), 0, 0, text->getWidth() + 4, 6, 2);
        back->setFillColor(0, 0, 0, 0.5);
        label->insert(text->group());
    }
    const json& place = jr::getObject(jr::getObject(*params_, "config", kTopTeaserContext), "countdown", kTopTeaserContext);
    if (!place.is_object() || !event_->is_object()) return;
    const json& round = jr::field(*event_, "countdown");
    const bool isRound = round.is_number();
    // A running round wins over the event's end: with a `countdown` of 500 and an `end` of 900 the
    // clock runs to 500.
    const double target = isRound ? round.get<double>() : jr::getNumber(*event_, "end", 0, kTopTeaserContext);
    clock_ = legacyteaser::textPair(*content_, jr::getNumber(place, "x", 0, kTopTeaserContext),
                                    jr::getNumber(place, "y", 0, kTopTeaserContext), 9,
                                    jr::getString(place, "color", "#FFFFFF", kTopTeaserContext), false);
    clock_->group()->setName("legacyteaser.countdown");
    const bool rapid = jr::getBool(jr::getObject(*event_, "outputData", kTopTeaserContext), "rapid_rounds", false, kTopTeaserContext);
    std::weak_ptr<LegacyTopTeaser> weak = weak_from_this();
    // Stays empty unless a round with `rapid_rounds` is counted down; the end of a whole event
    // triggers nothing here.
    std::function<void()> expired;
    if (isRound && rapid) {
        expired = [weak] {
            if (auto self = weak.lock()) self->roundOver();
        };
    }
    legacyteaser::runCountdown(tweens_, view_, clock_, target, std::move(expired));
}

void LegacyTopTeaser::roundOver() {
    // Once per view, however often it is asked.
    if (std::exchange(roundEnded_, true)) return;
    showNotification();
    // The next round comes with the refreshed event list; a logout first
    // drops the call.
    loginSession->later(1000, [] { connectionManager->makeHeartbeat(); });
}

// A member's own function replaces the event manager's value entirely, also when it answers none.
std::optional<double> LegacyTopTeaser::minimumBet() const {
    return member_.minBet ? member_.minBet() : eventManager->getEventMinBet();
}

void LegacyTopTeaser::updateMinBet() {
    const auto minimum = minimumBet();
    const auto bet = dataManager->lastBetAmount();
    // A bet of 0 counts as no bet, so it never brings up the notice.
    const bool betSet = bet && *bet != 0;
    // Three outcomes: hide, show or leave as it is. Outside the lobby with a minimum of 50, a bet
    // of 20 shows the notice. A bet of 50 hides it, but only while the game's web view is on top;
    // otherwise nothing changes. In the lobby it is hidden whatever the bet.
    if (uiManager->isInLobby() || (uiManager->isGameWebViewOnTop() && minimum && betSet && *bet >= *minimum)) {
        showMinBet(false);
    } else if (minimum && betSet && *bet < *minimum) {
        showMinBet(true);
    }
}

void LegacyTopTeaser::buildMinBetLayer() {
    minBetLayer_ = kit::_newGrp(minBetGroup_);
    minBetLayer_->setName("legacyteaser.minbet");
    // Starts invisible, because showMinBet also builds the layer when it is asked to hide; only
    // the show branch fades it in.
    minBetLayer_->setAlpha(0);
    if (auto plate = kit::_newImg(minBetLayer_, "mainbar/topteaserInfo_bg")) plate->setScale(1.15, 1.15);
    kit::_newImg(minBetLayer_, "mainbar/topteaserInfo");
    const kit::ColorSpec gold(kit::Utils::gradient("FEFE9C", "D7A82A"));
    auto label = kit::Utils::createBorderTextOption(
        {.text = kit::S_("eventsystem.event_bet"), .size = 8, .font = UiManager::getBoldFont(), .y = -6}, gold,
        "333333");
    minBetLayer_->insert(label->group());
    minBetAmount_ = kit::Utils::createTextOption(
        minBetLayer_.get(), {.text = "0", .size = 8, .font = UiManager::getBoldFont(), .color = gold, .y = 6,
                             .shadowColor = std::string("000000"), .shadowAlpha = 0.6});
}

void LegacyTopTeaser::showMinBet(bool show) {
    const auto minimum = minimumBet();
    // updateParts comes here with every notification. Without this return the same state would
    // restart the animation each time; a changed minimum passes, so the new amount is shown.
    if (minBetShown_ == show && lastMinBet_ == minimum) return;
    minBetShown_ = show;
    auto image = background_ ? background_->getImage() : nullptr;
    // With no minimum left the layer is dropped, not just hidden. Clearing `lastMinBet_` makes the
    // next minimum count as new, so a fresh layer gets its amount.
    if (!minimum) {
        if (minBetLayer_) minBetLayer_->removeSelf();
        minBetLayer_.reset();
        minBetAmount_.reset();
        lastMinBet_.reset();
        if (image) engine::clearFillEffect(*image);
        content_->setAlpha(1);
        return;
    }
    if (!minBetLayer_) buildMinBetLayer();
    // The amount runs up only when the minimum has changed, not each time the notice comes or
    // goes.
    if (lastMinBet_ != minimum) {
        kit::Utils::showScore(minBetAmount_, *minimum, 0, 1000, 30);
        lastMinBet_ = minimum;
    }
    // An earlier fade may still run on the same two groups and would pull their alpha against the
    // new one.
    tweens_->cancel(minBetLayer_);
    tweens_->cancel(content_);
    if (show) {
        if (image) engine::setFillEffect(*image, "grayscale");
        minBetLayer_->toFront();
        // Reset to nothing, so the notice pops up in full even when it is called back halfway
        // through its fade-out.
        minBetLayer_->setAlpha(0);
        minBetLayer_->setScale(0, 0);
        tweens_->to(minBetLayer_, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 550, .delayMs = 100,
                                   .easing = engine::easing::outBack});
        // Starts 50 ms before the notice and ends at 550 ms, while the notice ends at 650 ms.
        tweens_->to(content_, {.alpha = 0.8, .timeMs = 500, .delayMs = 50, .easing = engine::easing::outCubic});
    } else {
        if (image) engine::clearFillEffect(*image);
        // Goes on from the current alpha and scale without a reset, so hiding a half-open notice
        // does not make it jump.
        tweens_->to(minBetLayer_, {.alpha = 0, .xScale = 0.3, .yScale = 0.3, .timeMs = 450, .delayMs = 25,
                                   .easing = engine::easing::outCirc});
        tweens_->to(content_, {.alpha = 1, .timeMs = 400, .delayMs = 150, .easing = engine::easing::outCubic});
    }
}

void registerTopTeasers(LegacyTeaserRegistry& registry) {
    auto add = [&registry](const char* folder, const char* kind, const LegacyTopTeaser::Member& member) {
        // The member is copied into the factory, and each call makes a new module with a view of
        // its own.
        registry.addView(folder, kind, [member] { return std::make_shared<LegacyTopTeaser>(member); });
    };
    add("generic", "topteaser", LegacyTopTeaser::kGeneric);
    add("generic", "topteaser-sp", LegacyTopTeaser::kSpinPoints);
    add("generic", "dealteaser", LegacyTopTeaser::kDeal);
}
