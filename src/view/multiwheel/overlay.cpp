/*
 * Runs the wheel screen from construction to payout, driven by the status that multiWheelManager
 * reports. init() queues the build pieces on short timers and ends with start(), which hooks
 * onUpdateData() to the manager; from then on, status changes decide between waiting, turning and
 * paying out. A spin passes through pressSpin(), turn(), stop() and showWin(), and the flags
 * preparing_, spinning_ and showWin_ keep a stage from being entered twice. Motion runs on the
 * overlay's tween group, where named timers let stopIdle() end the idle show before the real turn
 * takes over the wheel. Callbacks handed to the manager and the coin stack hold a weak reference
 * to alive_, which destroy() drops first.
 */
#include "src/view/multiwheel/overlay.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/transition/Easing.h"
#include "src/manager/connectionManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/multiWheelManager.h"
#include "src/manager/storemanager/PurchaseTypes.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/multiwheel/components/background.h"
#include "src/view/multiwheel/components/multiWheelBorderLight.h"
#include "src/view/multiwheel/components/multiWheelField.h"
#include "src/view/ui/animatedCoinStackLayer.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using nlohmann::json;
using namespace kit;

namespace {

constexpr const char* kRiseSound = "lino_rise_limes";
constexpr const char* kSpinSound = "multiwheel_spin";
// The wheel with its rim, about 310 across at full size, fits between the
// title block (its last line ends 72 below the top) and the screen's bottom
// edge, a few units clear of both, also on the shortest screen (320 high).
constexpr double kWheelScale = 0.75, kWheelDown = 34;

// An empty optional becomes an empty string, so a title or badge line is still built when the
// manager has no multiplier to report.
std::string numberText(std::optional<double> value) {
    if (!value) return "";
    return Utils::formatNumber(*value);
}

}  // namespace

// Field n fills the rotations from 30(n-1) below 30 down to 30(n-1) below 0, modulo 360, so field
// 1 owns 0 up to 30 with its centre at 15. Rotation 2085 gives turned = 255, k = 8 and field 4,
// the inverse of winRotation(4). As the rotation grows, the field number falls.
int MultiWheelOverlay::focusField(double rotation) {
    // The floored modulo keeps the field in 1..12 for any rotation.
    const double turned = std::fmod(std::fmod(rotation - 30, 360) + 360, 360);
    // Subtracting 15 and adding 0.5 cancel out, so k is the whole number of 30-degree steps in
    // turned, 0 to 11. A rotation exactly on a border counts for the field that starts there: 30
    // gives k = 0 and field 12.
    const int k = static_cast<int>(std::floor((turned - 15) / kFieldAngle + 0.5));
    return kFields - k;
}

void MultiWheelOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    built_ = buying_ = preparing_ = spinning_ = showWin_ = false;
    stopField_ = focused_ = sounds_ = focusChanges_ = lit_ = 0;
    windowOpenedAt_ = -1;
    // A new token on each init() makes weak references from an earlier opening expire, so their
    // callbacks do nothing here.
    alive_ = std::make_shared<int>(0);
    setDarkenerAlpha(0.75);
    present();
    auto& manager = *multiWheelManager;
    if (!manager.hasMultiWheelData() || manager.isClaimed()) {
        // A queued opening may start after the wheel was collected or forgotten.
        tweenGroup()->timer(15, [] { uiManager->hideOverlay(); });
        return;
    }
    auto steps = buildSteps();
    // start() goes last because it needs the finished pieces. It is the tenth entry, so it runs
    // nine pauses of 15 ms, 135 ms, after the first piece, which is built at once.
    steps.push_back([this] { start(); });
    runSteps(std::move(steps), 0);
}

// Needs next to be a valid index, as the step is run before the size is checked. The list is moved
// from timer to timer instead of being copied, which is why the lambda is mutable and may run just
// once.
void MultiWheelOverlay::runSteps(std::vector<std::function<void()>> steps, std::size_t next) {
    // One piece per step keeps each frame short while the screen is built.
    steps[next]();
    if (++next >= steps.size()) return;
    tweenGroup()->timer(kBuildStepMs, [this, steps = std::move(steps), next]() mutable {
        runSteps(std::move(steps), next);
    });
}

void MultiWheelOverlay::start() {
    auto& manager = *multiWheelManager;
    // Checked again because the record can disappear during the build pauses that follow the check
    // in init().
    if (!manager.hasMultiWheelData()) {
        uiManager->hideOverlay();
        return;
    }
    built_ = true;
    buying_ = preparing_ = spinning_ = showWin_ = false;
    soundManager->playSFX(kRiseSound);
    tweenGroup()->timer(100, [this] { intro(); });
    std::weak_ptr<int> alive = alive_;
    // Applies the present status once by hand, since the callback set below reports just later
    // changes. A wheel that was already spun is picked up here and goes on to stop() without a new
    // turn.
    onUpdateData();
    manager.setUpdateCallback([this, alive] {
        if (!alive.expired()) onUpdateData();
    });
}

std::vector<std::function<void()>> MultiWheelOverlay::buildSteps() {
    std::vector<std::function<void()>> steps;
    // The screen's halves are read once, now, and captured by value, so the later steps all lay
    // out against the same size.
    const double halfW = layoutManager->getWidth() / 2, halfH = layoutManager->getHeight() / 2;
    steps.emplace_back([this] {
        backdrop_ = _newGrp();
        backdrop_->setAlpha(0.75);
        addToContent(backdrop_);
        // The screen's own black ground: what lies behind (the lobby, a
        // banner) must not show through the pulsing quarters.
        const auto [width, height] = layoutManager->getActualSize();
        blackout_ = engine::Rect::create(backdrop_.get(), 0, 0, width, height);
        blackout_->setFillColor(0, 0, 0);
        blackout_->setAlpha(0);
        blackout_->addTouchListener([](const engine::TouchEvent&) { return true; });
    });
    steps.emplace_back([this] {
        background_ = std::make_shared<MultiWheelBackground>();
        background_->getView()->setVisible(false);
        backdrop_->insert(background_->getView());
    });
    // The order from here on matters: lights and fields are placed into wheel_, fields take their
    // lights from lights_, the button goes into wheelBlock_, and the badge reads that block's y.
    steps.emplace_back([this, halfW, halfH] { buildSidesAndClose(halfW, halfH); });
    steps.emplace_back([this, halfH] { buildTitle(halfH); });
    steps.emplace_back([this, halfH] { buildWheel(halfH); });
    steps.emplace_back([this] { buildLights(); });
    steps.emplace_back([this] { buildFields(); });
    steps.emplace_back([this] { buildButton(); });
    steps.emplace_back([this] { buildBadge(); });
    return steps;
}

void MultiWheelOverlay::buildSidesAndClose(double halfW, double halfH) {
    for (double side : {-1.0, 1.0}) {
        auto bar = _newImg("multiwheel/side_bar");
        bar->setPosition(side * (halfW - 25), 0);
        bar->setAlpha(0.3);
        addToContent(bar);
    }
    auto close = TouchGroupButton::create(_newImg("common-v2/buttons/btn_close"), [] {
        // While the wheel's purchase is on its way the screen stays, so its
        // answer is shown where it was asked for.
        if (uiManager->isBusy()) return;
        // The record is forgotten before the close, so the wheel is not offered again from it.
        multiWheelManager->removeCurrentWheelInfo();
        uiManager->closeByPlayer();
    });
    closeButton_ = close->view();
    closeButton_->setName(kCloseButton);
    closeButton_->setPosition(halfW - 20 - 15, -halfH + 20 + 15);
    // Hidden until intro(), so the screen can't be closed through it while the pieces are still
    // being built.
    closeButton_->setVisible(false);
    addToContent(closeButton_);
}

void MultiWheelOverlay::buildTitle(double halfH) {
    auto& manager = *multiWheelManager;
    top_ = _newGrp();
    top_->setVisible(false);
    top_->setY(-halfH + 40);
    TextOption title{.text = Utils::toUpper(S_("multiwheel.main_title")), .size = 16, .font = UiManager::getBoldFont(), .y = -18};
    Utils::createTextOption(top_.get(), title);
    TextOption maxWin{.text = Utils::formatNumber(manager.getMaxWinChance()),
                      .size = 26,
                      .font = UiManager::getBoldFont(),
                      .color = Utils::gradient("fff3a0", "ffb400")};
    // Kept as a member because intro() animates this number; the other two title lines stay fixed.
    maxWin_ = Utils::createTextOption(top_.get(), maxWin);
    maxWin_->group()->setName("multiwheel.maxwin");
    TextOption range{.text = Utils::toUpper(S_("multiwheel.layer_title2", {{"count", numberText(manager.getMinMultiplierValue())}})) +
                             "\n" +
                             Utils::toUpper(S_("multiwheel.layer_title3", {{"count", numberText(manager.getMaxMultiplierValue())}})),
                     .size = 10,
                     .font = UiManager::getBoldFont(),
                     .y = 22};
    Utils::createTextOption(top_.get(), range);
    addToContent(top_);
}

void MultiWheelOverlay::buildWheel(double halfH) {
    wheelBlock_ = _newGrp();
    // The cap of 34 applies once half the height passes about 97. On a screen 320 high, 0.35 * 160
    // = 56, so the block sits at 34.
    wheelBlock_->setY(std::min(halfH * 0.35, kWheelDown));
    wheelBlock_->setScale(kWheelScale, kWheelScale);
    wheel_ = _newGrp(wheelBlock_);
    wheel_->setName("multiwheel.wheel");
    auto upperHalf = _newImg(wheel_, "multiwheel/wheel");
    // The image is half a wheel. Anchored at the middle of its bottom edge, it turns about the
    // hub, so the same image rotated by 180 completes the disc.
    upperHalf->setAnchor(0.5, 1);
    auto lowerHalf = _newImg(wheel_, "multiwheel/wheel");
    lowerHalf->setAnchor(0.5, 1);
    lowerHalf->setRotation(180);
    // Field 1 lies between the dividers at -30 and 0 degrees, so its middle is at -15 and a start
    // rotation of 15 brings it to the top.
    wheel_->setRotation(kStartRotation);
    wheel_->setVisible(false);
}

// Puts a view on divider line i, counted clockwise from the top, and turns it to face outwards.
// For i = 4 the angle is 90, which gives the position (95, 0) to the right of the hub. Lights and
// fields share this, so field i and light i have the same anchor line.
void MultiWheelOverlay::place(const std::shared_ptr<engine::Group>& view, int i) {
    const double angle = kFieldAngle * (i - 1), rad = angle * std::numbers::pi / 180;
    view->setPosition(std::sin(rad) * kRadius, -std::cos(rad) * kRadius);
    view->setRotation(angle);
    wheel_->insert(view);
}

void MultiWheelOverlay::buildLights() {
    lights_.clear();
    for (int i = 1; i <= kFields; ++i) lights_.push_back(std::make_shared<MultiWheelBorderLight>(i));
    for (int i = 1; i <= kFields; ++i) place(lights_[static_cast<std::size_t>(i - 1)]->getView(), i);
}

void MultiWheelOverlay::buildFields() {
    const auto& types = MultiWheelManager::getMultiWheelValues();
    const auto& values = multiWheelManager->getMultiplierValues();
    fields_.clear();
    for (int i = 1; i <= kFields; ++i) {
        const auto idx = static_cast<std::size_t>(i - 1);
        const double value = idx < values.size() ? values[idx] : 0;
        // Field i lies between light i - 1 and light i, and the modulo wraps the first one round:
        // i = 1 gives index 11, light 12, and i = 2 gives index 0, light 1. Neighbouring fields
        // therefore share a light object.
        auto left = lights_[static_cast<std::size_t>((i + kFields - 2) % kFields)];
        // A short value list is filled up with 0, but types is indexed without a check, so it must
        // hold at least kFields entries.
        auto field = std::make_shared<MultiWheelField>(i, value, MultiWheelField::designOf(types[idx]), left,
                                                       lights_[idx]);
        place(field->getView(), i);
        fields_.push_back(field);
    }
}

void MultiWheelOverlay::buildButton() {
    auto& manager = *multiWheelManager;
    // The glow belongs to the block and not to wheel_, so it can turn against the wheel.
    rimGlow_ = _newImg(wheelBlock_, "multiwheel/rim_glow");

    button_ = _newGrp();
    buttonImage_ = _newImg(button_, "multiwheel/btn");
    waiter_ = _newImg(button_, "common/loading");
    waiter_->setScale(0.7, 0.7);
    waiter_->setVisible(false);
    TextOption priceText{.text = manager.getSpinBuyPrice(), .size = 14, .font = UiManager::getBoldFont()};
    // The price stays inside the hub button.
    priceText.maxWidth = std::max(1.0, buttonImage_->width() - 12);
    price_ = Utils::createTextOption(button_.get(), priceText);
    price_->group()->setName("multiwheel.price");
    TextOption spin{.text = S_("fortunewheel.newFortune_spin_label"), .size = 26, .font = UiManager::getBoldFont(),
                    .shadowColor = "000000"};
    // Price and spin label occupy the same hub; setWaitState() shows one and hides the other,
    // first through the update in start().
    spinLabel_ = Utils::createTextOption(button_.get(), spin);
    // The largest of the sizes 26, 24, 22, ... at which the label is at most 30 wide: a whole
    // word on the hub rather than one cut short.
    for (double size = spin.size; size > 2 && spinLabel_->getWidth() > 30;) {
        size -= 2;
        spinLabel_->setFontSize(size);
    }
    auto tap = TouchGroupButton::create(button_, [this] { pressSpin(); });
    tap->view()->setName(kButton);
    wheelBlock_->insert(tap->view());
    // The block joins the content while hidden, so the half-finished screen doesn't show it;
    // intro() reveals it.
    wheelBlock_->setVisible(false);
    addToContent(wheelBlock_);
}

void MultiWheelOverlay::buildBadge() {
    auto& manager = *multiWheelManager;
    // The info badge at the wheel's left edge: the amount, then the largest multiplier, in turns.
    badge_ = _newGrp();
    badge_->setName("multiwheel.badge");
    // Both texts stay on the badge's plate, clear of its point: a longer one wraps.
    const double textWidth = _newImg(badge_, "multiwheel/arrowbadge")->width() - 20;
    badgeBlink_ = _newImg(badge_, "multiwheel/arrowbadge_seq");
    TextOption amount{.text = Utils::toUpper(S_("multiwheel.layer_info1")) + "\n" + Utils::formatNumber(manager.getChipAmount()),
                      .size = 11,
                      .font = UiManager::getBoldFont(),
                      .maxWidth = textWidth};
    badgeTexts_[0] = Utils::createTextOption(badge_.get(), amount)->group();
    TextOption most{.text = Utils::toUpper(S_("multiwheel.layer_info2", {{"count", numberText(manager.getMaxMultiplierValue())}})),
                    .size = 11,
                    .font = UiManager::getBoldFont(),
                    .maxHeight = 30.0,
                    .maxAreaWidth = textWidth};
    badgeTexts_[1] = Utils::createTextOption(badge_.get(), most)->group();
    // The second text starts transparent because swapBadgeTexts(0) begins with the first one
    // showing.
    badgeTexts_[1]->setAlpha(0);
    badge_->setRotation(20);
    // Its point ends just short of the wheel's rim.
    badge_->setPosition(-150 * kWheelScale - 50, wheelBlock_->y() - 40);
    badge_->setVisible(false);
    addToContent(badge_);
}

// Reveals the hidden pieces and moves them in. Each moving piece has its resting position read
// first, is then shifted away and tweened back, so the layout set by the build functions stays the
// one source of the final places.
void MultiWheelOverlay::intro() {
    std::weak_ptr<int> alive = alive_;
    auto& t = *tweenGroup();
    for (const auto& shown : {background_->getView(), top_, wheelBlock_, wheel_, badge_}) shown->setVisible(true);
    closeButton_->setVisible(true);
    backdrop_->setAlpha(1);
    t.to(blackout_, {.alpha = 1, .timeMs = 500, .easing = engine::easing::outCirc});
    background_->getView()->setAlpha(0);
    t.to(background_->getView(), {.alpha = 1, .timeMs = 550, .easing = engine::easing::outQuad});
    t.timer(150, [this] {
        tweenGroup()->to(wheel_, {.rotation = 40, .timeMs = 800, .easing = engine::easing::inSine});
        // Its end starts the idle motions, unless the stop came first.
        tweenGroup()->to(rimGlow_, {.rotation = -60, .timeMs = 800, .easing = engine::easing::inQuad,
                                    .onComplete = [this](engine::DisplayObject&) { idle(); }});
        const double y = wheelBlock_->y();
        wheelBlock_->setY(y + 600);
        tweenGroup()->to(wheelBlock_, {.y = y, .timeMs = 850, .easing = engine::easing::outBack});
        const double bx = badge_->x(), by = badge_->y();
        badge_->setPosition(bx - 500, by - 150);
        badge_->setAlpha(0);
        tweenGroup()->to(badge_, {.x = bx, .y = by, .alpha = 1, .timeMs = 850, .easing = engine::easing::outBack});
    });
    button_->setScale(0, 0);
    t.to(button_, {.xScale = 1.1, .yScale = 1.1, .timeMs = 650, .delayMs = 300, .easing = engine::easing::outQuad});
    const double topY = top_->y();
    top_->setY(topY + 200);
    top_->setAlpha(0);
    t.to(top_, {.y = topY, .alpha = 1, .timeMs = 750, .delayMs = 10, .easing = engine::easing::outBack});
    // The count-up runs alongside the entrance and ends on the same amount buildTitle() wrote.
    if (maxWin_) Utils::showScore2(maxWin_, multiWheelManager->getMaxWinChance(), 0, 1500);
}

void MultiWheelOverlay::idle() {
    // A used spin picked up in start() sets showWin_ before the intro ends, and a quick tap can
    // set spinning_; in both cases the idle motions must not start.
    if (spinning_ || showWin_ || !wheel_) return;
    for (const auto& field : fields_) field->highlight(false);
    tweenGroup()->timer(10, [this] { runningLight(); });
    tweenGroup()->timerId("badgeblink", 400, [this] { badgeBlink_->setVisible(!badgeBlink_->isVisible()); }, 0);
    tweenGroup()->timerId("buttonpulse", 410, [this] {
        // The intro leaves the scale at 1.1, so the first beat goes to 1, the next to 1.07, and so
        // on. Each tween lasts 400 ms and the timer 410 ms, so a beat normally finishes before the
        // scale is read again.
        const double to = button_->xScale() >= 1.05 ? 1 : 1.07;
        tweenGroup()->to(button_, {.xScale = to, .yScale = to, .timeMs = 400, .easing = engine::easing::inQuad});
    }, 0);
    swapBadgeTexts(0);
    idleTurn(true);
}

// Takes 0 or 1, the index of the text now visible. The timer fires once and the fade-in's end arms
// the next, so a text changes about every 2250 ms.
void MultiWheelOverlay::swapBadgeTexts(int shown) {
    tweenGroup()->timerId("badgetexts", 2000, [this, shown] {
        const auto& out = badgeTexts_[shown];
        const auto& in = badgeTexts_[1 - shown];
        tweenGroup()->to(out, {.alpha = 0, .yScale = 0.5, .timeMs = 250, .easing = engine::easing::inQuad});
        // This text was squashed to half its height when it last faded out, so its scale is
        // restored before it returns.
        in->setYScale(1);
        tweenGroup()->to(in, {.alpha = 1, .timeMs = 250, .easing = engine::easing::inQuad,
                              .onComplete = [this, shown](engine::DisplayObject&) { swapBadgeTexts(1 - shown); }});
    });
}

// One cycle is a turn of 365 degrees in 11 s, a slowing one of 120.45 in 5.5 s and a pause of 6 s.
// The first cycle follows straight on the intro's turn and runs at an even speed, while later ones
// start from rest and ease in.
void MultiWheelOverlay::idleTurn(bool first) {
    // Each move starts from the rotation taken modulo 360, the rim glow doing the same the other way.
    auto move = [this](double by, std::int64_t ms, engine::easing::Fn ease, std::function<void()> then) {
        // Keeps the angle from growing with each cycle: after the intro's 40 the first move ends
        // at 405, and the second starts from 45. The picture doesn't change, as only full turns
        // are removed.
        wheel_->setRotation(std::fmod(wheel_->rotation(), 360));
        rimGlow_->setRotation(std::fmod(rimGlow_->rotation(), 360));
        tweenGroup()->to(rimGlow_, {.rotation = rimGlow_->rotation() - by, .timeMs = ms, .easing = ease});
        tweenGroup()->to(wheel_, {.rotation = wheel_->rotation() + by, .timeMs = ms, .easing = ease,
                                  .onComplete = [then](engine::DisplayObject&) { then(); }});
    };
    // move is captured by copy because this lambda is kept by the tween and runs long after
    // idleTurn() has returned.
    auto second = [this, move] {
        move(0.33 * 365, 5500, engine::easing::outSine, [this] {
            tweenGroup()->timerId("idlepause", 6000, [this] { idleTurn(false); });
        });
    };
    move(365, 11000, first ? engine::easing::linear : engine::easing::inSine, second);
}

void MultiWheelOverlay::setWaitState(bool waiting, bool showWaiter, bool showPrice) {
    if (!button_) return;
    // The old spin of the waiter is cancelled on each call, so repeated calls can't stack several
    // endless rotations on it.
    tweenGroup()->cancel(waiter_);
    waiter_->setVisible(false);
    price_->group()->setVisible(showPrice);
    spinLabel_->group()->setVisible(!showPrice);
    if (waiting) {
        engine::setFillEffect(*buttonImage_, "desaturate");
        if (showWaiter) {
            waiter_->setVisible(true);
            tweenGroup()->to(waiter_, {.rotation = 360, .relative = true, .timeMs = 1000, .iterations = 0});
        }
    } else {
        engine::clearFillEffect(*buttonImage_);
    }
}

void MultiWheelOverlay::pressSpin() {
    if (spinning_ || preparing_ || showWin_) return;
    auto& manager = *multiWheelManager;
    if (manager.canSpin()) {
        // Set before the request goes out, because onUpdateData() turns the wheel just when this
        // flag is set; an update that came during the call would find it ready.
        preparing_ = true;
        manager.spinWheel();
        setWaitState(true, true, false);
    } else if (!buying_) {
        buying_ = true;
        std::weak_ptr<int> alive = alive_;
        // A tap while buying_ is set sends no second purchase. Once the spin is booked, canSpin()
        // is true and the tap takes the branch above instead.
        manager.purchaseSpin([this, alive](std::optional<int> result) {
            if (!alive.expired()) onPurchaseSpin(result);
        });
        setWaitState(true, true, false);
    }
}

void MultiWheelOverlay::onPurchaseSpin(std::optional<int> result) {
    // An empty result does not equal the constant, so only this one outcome brings back the price
    // and allows another purchase. buying_ stays set after the others.
    if (result == kPurchaseNotBooked) {
        setWaitState(false, true, true);
        buying_ = false;
    }
    if (multiWheelManager->canSpin()) setWaitState(false, true, false);
}

// Maps the manager's status to the button's look and to the next stage. It may run many times for
// one status, so the stage flags guard each action.
void MultiWheelOverlay::onUpdateData() {
    auto& manager = *multiWheelManager;
    const std::string status = manager.getStatus();
    bool waiting = false, showPrice = true;
    if (status == MultiWheelManager::STATUS::BOUGHT) {
        showPrice = false;
        // Read before turn() clears preparing_, so the button stays grey when the call at the end
        // applies the wait state.
        waiting = preparing_;
        if (preparing_) turn();
    } else if (status == MultiWheelManager::STATUS::USED) {
        showPrice = false;
        if (spinning_) {
            waiting = false;
        } else {
            waiting = true;
            if (preparing_) {
                turn();
            } else if (!showWin_) {
                // Set at once rather than in stop(), so further updates during the 1000 ms delay
                // don't schedule a second stop.
                showWin_ = true;
                tweenGroup()->timer(kStopAfterUsedMs, [this] { stop(); });
            }
        }
    } else if (status == MultiWheelManager::STATUS::CLAIMED) {
        if (stack_) stack_->moveStackToWallet();
    }
    setWaitState(waiting, false, showPrice);
}

void MultiWheelOverlay::runningLight() {
    tweenGroup()->timerId("runninglight", 150, [this] {
        if (lit_ > 0) fields_[static_cast<std::size_t>(lit_ - 1)]->highlight(false);
        // Steps through 1 to 12 and wraps: 0 becomes 1, 11 becomes 12, and 12 becomes 1. The 0
        // from init() means no field is lit yet.
        lit_ = lit_ % kFields + 1;
        fields_[static_cast<std::size_t>(lit_ - 1)]->highlight(true);
    }, 0);
}

// Ends both the repeating timers and the tweens they have started. Without the cancels an idle or
// intro tween would keep writing the rotation that the real turn or the stop sets.
void MultiWheelOverlay::stopIdle() {
    for (const char* id : {"runninglight", "badgeblink", "buttonpulse", "badgetexts", "idlepause"}) {
        tweenGroup()->stopIdTimer(id);
    }
    tweenGroup()->cancel(wheel_);
    tweenGroup()->cancel(rimGlow_);
    tweenGroup()->cancel(button_);
}

void MultiWheelOverlay::turn() {
    if (spinning_) return;
    stopIdle();
    tweenGroup()->to(badge_, {.alpha = 0, .xScale = 0.01, .yScale = 0.01, .timeMs = 150, .easing = engine::easing::outSine});
    preparing_ = false;
    spinning_ = true;
    setWaitState(true, false, false);
    soundManager->stopSound(kRiseSound);
    soundManager->playSFX(kSpinSound);
    auto& manager = *multiWheelManager;
    // The lookup yields a zero-based index, or a negative number when no field carries the winning
    // multiplier; field numbers are one higher.
    const int index = Utils::getTableFieldNumberByValue(json(manager.getMultiplierValues()), json(manager.getSpinWinMulti()));
    for (const auto& field : fields_) field->highlight(false);
    if (index < 0) {
        // A result on no field: no turn; the stop and the win follow where it stands.
        stopField_ = 0;
        target_ = wheel_->rotation();
        stop();
        return;
    }
    stopField_ = index + 1;
    // For field 4 this is 2160 + 15 - 90 = 2085. The smallest target, field 12's 1845, is still
    // far above the idle rotation, which stays under 725, so the wheel turns forwards through more
    // than three rounds.
    target_ = winRotation(stopField_);
    tweenGroup()->to(wheel_, {.rotation = target_, .timeMs = kTurnMs, .easing = engine::easing::outCirc,
                              .onComplete = [this](engine::DisplayObject&) { stop(); }});
    tweenGroup()->to(rimGlow_, {.rotation = -target_, .timeMs = kTurnMs, .easing = engine::easing::outSine});
    // Field 0 and window -1 force the first poll to light a field and open the sound window.
    focused_ = 0;
    windowOpenedAt_ = -1;
    tweenGroup()->timerId("focus", kFocusMs, [this] { focusUpdate(); }, 0);
}

void MultiWheelOverlay::focusUpdate() {
    // The sound window reopens every 50 ms and closes on the next tick, so a
    // fast turn ticks at most once a window and a slow one on every field.
    const auto now = static_cast<std::int64_t>(engine::runtime().getTimer());
    // With polls exactly 25 ms apart, a window opened at 0 is still current at 50 and opens anew
    // at 75. An unused window stays open, so a slow wheel sounds on its next field change.
    if (windowOpenedAt_ < 0 || now - windowOpenedAt_ > kSoundWindowMs) {
        soundWindow_ = true;
        windowOpenedAt_ = now;
    }
    const int field = focusField(wheel_->rotation());
    if (field == focused_) return;
    if (focused_ > 0) fields_[static_cast<std::size_t>(focused_ - 1)]->highlight(false);
    focused_ = field;
    ++focusChanges_;
    fields_[static_cast<std::size_t>(field - 1)]->highlight(true, soundWindow_);
    if (soundWindow_) {
        ++sounds_;
        soundWindow_ = false;
    }
}

// Reached when the turn ends, directly from turn() when no field matches, or by timer for a spin
// that was already used. An empty wheel_ means the screen has been torn down.
void MultiWheelOverlay::stop() {
    if (!wheel_) return;
    // The polling ends before the highlights are cleared, or its next tick could light a field
    // over the win blink.
    tweenGroup()->stopIdTimer("focus");
    stopIdle();
    soundManager->stopSound(kRiseSound);
    soundManager->stopSound(kSpinSound);
    soundManager->playSFX("big_win2");
    showWin_ = true;
    for (const auto& field : fields_) field->highlight(false);
    // No turn has chosen a field here, as with a spin used before this opening, so the field is
    // looked up now and the wheel jumps to it below.
    if (multiWheelManager->canCollectReward() && stopField_ == 0) {
        const int index = Utils::getTableFieldNumberByValue(json(multiWheelManager->getMultiplierValues()),
                                                            json(multiWheelManager->getSpinWinMulti()));
        if (index >= 0) {
            stopField_ = index + 1;
            target_ = winRotation(stopField_);
        }
    }
    if (stopField_ > 0) {
        fields_[static_cast<std::size_t>(stopField_ - 1)]->partyHighlight();
        // After a full turn this repeats the angle already reached. For a restored result it moves
        // the wheel: 2085 looks like 285 and centres field 4.
        wheel_->setRotation(target_);
    }
    tweenGroup()->timer(kWinAfterStopMs, [this] { showWin(); });
}

// Starts the payout: the stack asks for the claim, the CLAIMED status makes onUpdateData() send it
// to the wallet, and its end fades the backdrop and closes the screen. The record is dropped just
// at that end, because the claim and the amount still depend on it.
void MultiWheelOverlay::showWin() {
    showWin_ = true;
    top_->setVisible(false);
    closeButton_->setVisible(false);
    badge_->setVisible(false);
    // The block shrinks from 0.75 to 0.8 * 0.75 = 0.6, leaving room for the stack while the
    // winning field goes on blinking.
    tweenGroup()->to(wheelBlock_, {.xScale = 0.8 * kWheelScale, .yScale = 0.8 * kWheelScale, .timeMs = 250, .delayMs = 200});
    AnimatedCoinStackLayer::Params params;
    params.bonusChips = multiWheelManager->getWinAmount();
    params.delay = 1000;
    params.scoreDuration = 1500;
    params.headerBelowScore = true;
    params.buttomDimOut = true;
    params.noDarkener = true;
    // The stack waits for the claim's answer: the "CLAIMED" record moves it.
    params.onBeforeMoveStackToWallet = [] { multiWheelManager->claimSpinReward(); };
    std::weak_ptr<int> alive = alive_;
    params.onChipStackIsMovingToWallet = [this, alive] {
        if (alive.expired()) return;
        tweenGroup()->to(backdrop_, {.alpha = 0.5, .timeMs = 500});
        connectionManager->_dispatchChangeEvent();
    };
    params.onStackMovedToWallet = [this, alive] {
        if (alive.expired()) return;
        tweenGroup()->to(backdrop_, {.alpha = 0, .timeMs = 1000, .onComplete = [](engine::DisplayObject&) {
                                         multiWheelManager->removeCurrentWheelInfo();
                                         uiManager->hideOverlay();
                                     }});
    };
    stack_ = AnimatedCoinStackLayer::create(wheelBlock_, std::move(params));
    if (stack_ && stack_->getView()) addToContent(stack_->getView());
}

void MultiWheelOverlay::destroy() {
    // Dropped first, so a callback that arrives during the teardown already finds the token
    // expired.
    alive_.reset();
    // The manager outlives a closed screen but may itself be gone at shutdown, hence the check
    // before the callback is cleared.
    if (multiWheelManager.exists()) multiWheelManager->setUpdateCallback({});
    soundManager->stopSound(kRiseSound);
    if (stack_) stack_->destroy();
    stack_.reset();
    // Fields hold shared pointers to their lights, so they are destroyed first, while those lights
    // are still intact.
    for (const auto& field : fields_) field->destroy();
    for (const auto& light : lights_) light->destroy();
    fields_.clear();
    lights_.clear();
    if (background_) background_->destroy();
    background_.reset();
    backdrop_.reset();
    blackout_.reset();
    top_.reset();
    badge_.reset();
    badgeBlink_.reset();
    badgeTexts_[0].reset();
    badgeTexts_[1].reset();
    maxWin_.reset();
    wheelBlock_.reset();
    // Clearing wheel_ and button_ also arms the checks in idle(), stop() and setWaitState(), which
    // return when these are empty.
    wheel_.reset();
    button_.reset();
    price_.reset();
    spinLabel_.reset();
    built_ = buying_ = preparing_ = spinning_ = showWin_ = false;
    BaseOverlay::destroy();
}

// Both paths get the same kind of factory, and each call of it makes a new overlay, so no wheel
// state passes from one instance to another.
void registerMultiWheelOverlay(OverlayRegistry& registry) {
    for (const char* path : {MultiWheelManager::kWheelScreen, MultiWheelManager::kOverlay}) {
        registry.add(path, [] { return std::make_shared<MultiWheelOverlay>(); });
    }
}
