/*
 * Builds the treasure path's layers for unlocking the event, choosing between a free and a plus
 * unlock, and extending the time. A purchase tap goes through on, which drops it if the layer is
 * gone, to a member such as unlock; that hands a ftueManager call to buy, which blocks further
 * purchases until the answer. Success ends the layer, in most cases through afterChoice, which
 * hides the manager's layers first; failure just frees the button. The callbacks hold weak
 * pointers, so a layer must be owned by a shared_ptr before its init runs.
 */
#include "src/view/ftue/overlays/jokerLayers.h"

#include <utility>

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/ftueManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

using namespace kit;
namespace ease = engine::easing;

namespace {
constexpr const char* kOpenSound = "ftue/sounds/treasure_open_new_round";

// Turns a member function into a tap callback that does nothing once the layer is gone or
// destroyed. The cast is not checked at run time, so weak must point to a T. The locked pointer
// keeps the layer alive through the call, even if the member hides the layer itself.
template <class T>
std::function<void()> on(const std::weak_ptr<Overlay>& weak, void (T::*member)()) {
    return [weak, member] {
        auto self = std::static_pointer_cast<T>(weak.lock());
        if (self && !self->isDestroyed()) ((*self).*member)();
    };
}
}  // namespace

// --- Shared ---------------------------------------------------------------------------------

void FtueJokerLayer::imageTap(const std::shared_ptr<engine::DisplayObject>& object, std::function<void()> onTap) {
    // The button takes the object into its own view; that view goes back to the object's place, so a
    // panel made tappable stays behind what was laid on it.
    auto* parent = object->parent();
    // Read before create, which takes the object out of its parent. Without a parent the -1 is not
    // used, as the insert below makes the same test.
    const int index = parent ? parent->indexOf(*object) : -1;
    auto touch = TouchGroupButton::create(object, std::move(onTap));
    if (parent) parent->insert(static_cast<std::size_t>(index), touch->view());
}

// Lays out price and joker around x 0 of parent and returns the text, so that the caller can name
// it or keep it.
std::shared_ptr<TextObject> FtueJokerLayer::jokerPrice(engine::Group* parent, std::int64_t price, double size,
                                                     bool jokerFirst) {
    auto priceText = Utils::createTextOption(parent, {.text = Utils::formatNumber(static_cast<double>(price)),
                                                      .size = size, .font = UiManager::getBoldFont(),
                                                      .color = "FFFFFF", .y = -2});
    auto joker = _newImg(parent, "common-v2/joker_small");
    // The joker stands a little taller than the digits, so that it reads as
    // the currency the price is in and not as a dot beside it.
    const double scale = joker->height() > 0 ? size * 1.3 / joker->height() : 1;
    // An image 52 high with size 20 gets 20 * 1.3 / 52 = 0.5; a height of 0 falls back to 1
    // instead of being divided by.
    joker->setScale(scale, scale);
    // Price and joker read as one: side by side, the pair centred on the
    // button whatever the price's width.
    constexpr double kGap = 4;
    const double textW = priceText->getWidth(), jokerW = joker->width() * scale;
    // A text 40 wide and a joker 26 wide make 70 with the gap, so left is -35: the text stands at
    // -15 and the joker at 22, or with jokerFirst the joker at -22 and the text at 15.
    const double left = -(textW + kGap + jokerW) / 2;
    priceText->group()->setX(jokerFirst ? left + jokerW + kGap + textW / 2 : left + textW / 2);
    joker->setPosition(jokerFirst ? left + jokerW / 2 : left + textW + kGap + jokerW / 2, -2);
    return priceText;
}

// Returns the inner group, not the touch view around it, so the position, scale and alpha that a
// caller sets act inside that view.
std::shared_ptr<engine::Group> FtueJokerLayer::buyButton(engine::Group* parent, const std::string& name,
                                                         std::int64_t price, std::function<void()> onTap) {
    auto group = _newGrp(parent);
    group->setName(name);
    _newImg(group, "ftue/overlays/extend/cta_buy_button");
    jokerPrice(group.get(), price, 20, false)->group()->setName(name + ".price");
    auto touch = TouchGroupButton::create(group, std::move(onTap));
    // The button took the group into its own view, so that view has to go into parent for the
    // button to be seen.
    parent->insert(touch->view());
    return group;
}

void FtueJokerLayer::addClose(double x, double y, std::function<void()> onTap) {
    auto close = Interface::createCloseButton(content().get(), std::move(onTap));
    // Kept so that showChoice can raise it above panels added later.
    close_ = close.view;
    close_->setName("ftue.layer.close");
    close_->setPosition(x, y);
}

// Runs one purchase at a time. service gets a success and a failure callback and has to call one
// of them, or further taps are ignored until init resets busy_.
void FtueJokerLayer::buy(const std::function<void(std::function<void()>, std::function<void()>)>& service,
                         std::function<void()> onSuccess) {
    if (busy_) return;
    busy_ = true;
    std::weak_ptr<Overlay> weak = weak_from_this();
    service(
        [weak, done = std::move(onSuccess)] {
            // A success that arrives after the layer's end is dropped, and onSuccess with it.
            auto self = std::static_pointer_cast<FtueJokerLayer>(weak.lock());
            if (!self || self->isDestroyed()) return;
            // Freed before onSuccess, which may destroy the layer.
            self->busy_ = false;
            if (done) done();
        },
        [weak] {
            // A failure leaves the layer open, so a new tap can try again.
            if (auto self = std::static_pointer_cast<FtueJokerLayer>(weak.lock())) self->busy_ = false;
        });
}

// --- Plain unlock ---------------------------------------------------------------------------

void FtueUnlockOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    busy_ = false;
    auto bg = _newImg(content(), "ftue/overlays/unlock/bg");
    // The layout goes by quarters of the picture: at 480 by 320 the logo is centred at 120, -80,
    // the button at 120, 80, and the two texts at x -120, each in an area 220 wide.
    const double w = bg->width(), h = bg->height();
    auto logo = _newImg(content(), "ftue/logo_" + _locale());
    logo->setScale(0.7, 0.7);
    logo->setPosition(w / 4, -h / 4);
    Utils::createTextOption(content().get(), {.text = S_("ftue.info1"), .size = 16, .font = UiManager::getBoldFont(),
                                              .color = "FFFFFF", .x = -w / 4, .y = -30, .maxAreaWidth = w / 2 - 20});
    Utils::createTextOption(content().get(), {.text = S_("ftue.info2"), .size = 14, .color = "FFFFFF",
                                              .x = -w / 4, .y = 30, .maxAreaWidth = w / 2 - 20});
    auto button = buyButton(content().get(), "ftue.unlock.buy", ftueManager->getUnlockCost(),
                            on(weak_from_this(), &FtueUnlockOverlay::unlock));
    button->setPosition(w / 4, h / 4);
    // Exactly over the path screen's own close, which does the same: the
    // dimmed one would otherwise show beside it, a second X.
    addClose(_screenWidth() / 2 - 30, -_screenHeight() / 2 + 30, [] { uiManager->hideOverlay(); });
}

// Success destroys this layer alone, unlike the choice layer's purchases, which go through
// afterChoice.
void FtueUnlockOverlay::unlock() {
    std::weak_ptr<Overlay> weak = weak_from_this();
    buy([](auto ok, auto failed) { ftueManager->serverUnlockEvent(std::move(ok), std::move(failed)); },
        [weak] {
            // The map below shows the running stage's rays and lock.
            if (auto self = std::static_pointer_cast<BaseOverlay>(weak.lock())) self->destroy();
        });
}

// --- Unlock choice --------------------------------------------------------------------------

void FtueUnlockChooseOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    busy_ = false;
    info_.reset();
    // showChoice does nothing while choice_ is set, so init has to empty it for the first page to
    // lead on again.
    choice_.reset();
    freeAmount_.reset();
    plusAmount_.reset();
    plusPrice_.reset();
    // Comes before addClose, so that the close lies on top of the panel.
    buildInfo();
    // Exactly over the path screen's own close, which does the same: two
    // half-covered closes would read as one broken button.
    addClose(_screenWidth() / 2 - 30, -_screenHeight() / 2 + 30, [] { uiManager->hideOverlay(); });
}

// The first page of the choice layer: a tap on the panel or the arrow swaps it for the two offers.
void FtueUnlockChooseOverlay::buildInfo() {
    info_ = _newGrp(content());
    info_->setName("ftue.unlock.info");
    auto panel = _newImg(info_, "ftue/overlays/unlock2/bg_layer_big");
    const double h = panel->height();
    auto logo = _newImg(info_, "ftue/logo_" + _locale());
    logo->setScale(0.7, 0.7);
    logo->setY(-h / 2 + 40);
    const char* keys[] = {"ftue.unlock_1", "ftue.unlock_2", "ftue.unlock_3"};
    for (int i = 0; i < 3; ++i) {
        // The lines stand 30 apart, at y -20, 10 and 40, the first in the larger size.
        Utils::createTextOption(info_.get(), {.text = S_(keys[i]), .size = i == 0 ? 18.0 : 14.0,
                                              .font = UiManager::getBoldFont(), .color = "FFFFFF",
                                              .y = -20.0 + 30 * i, .maxAreaWidth = panel->width() - 40});
    }
    auto arrow = _newImg(info_, "ftue/bg_arrow_btn_left");
    // A quarter turn makes the image's width its height on screen, hence width() in the sum below:
    // with h 300 and a width of 40 the arrow sits at 116 and its foot at 136, or 142 at the bottom
    // of its hover, still 8 inside the panel.
    arrow->setRotation(-90);
    // Inside the panel's foot, clear of its frame at the lowest point of its hover.
    arrow->setY(h / 2 - arrow->width() / 2 - 14);
    tweenGroup()->to(arrow, {.y = 6, .relative = true, .timeMs = 1600, .easing = ease::continuousLoop,
                             .iterations = -1});
    Anim::bounce(info_);
    Anim::bounce(logo);
    // Made tappable last, when logo, texts and arrow already lie on the panel: imageTap puts the
    // panel back at index 0, behind them.
    imageTap(panel, on(weak_from_this(), &FtueUnlockChooseOverlay::showChoice));
    imageTap(arrow, on(weak_from_this(), &FtueUnlockChooseOverlay::showChoice));
}

void FtueUnlockChooseOverlay::showChoice() {
    // Two tap targets lead here, so a second call is possible; with the choice built or the info
    // page gone there is nothing to swap.
    if (choice_ || !info_) return;
    info_->removeSelf();
    info_.reset();
    choice_ = _newGrp(content());
    choice_->setName("ftue.unlock.choice");
    // A little under full size, so that the right panel's corner keeps clear
    // of the close in the screen's corner.
    choice_->setScale(0.95, 0.95);
    // The group's scale moves the panels too: their centres end up 125 * 0.95 = 118.75 from the
    // middle.
    side(-125, false);
    side(125, true);
    // choice_ was added after the close and would otherwise cover it.
    if (close_) close_->toFront();
}

// Builds one offer, plus or free, on the same panel. Both branches set top, which is then placed
// 30 below the panel's upper edge; the amount and, for plus, the price are kept in members.
std::shared_ptr<engine::Group> FtueUnlockChooseOverlay::side(double x, bool plus) {
    // Without event data a default Meta stands in, so the panel is still built.
    const auto meta = ftueManager->getEventMeta().value_or(FtueManager::Meta{});
    auto group = _newGrp(choice_);
    group->setX(x);
    auto panel = _newImg(group, "ftue/overlays/unlock2/bg_layer_small");
    const double h = panel->height();
    _newImg(group, plus ? "ftue/overlays/unlock2/fg_layer_plus" : "ftue/overlays/unlock2/fg_layer_free");
    std::shared_ptr<engine::DisplayObject> top;
    if (plus) {
        top = _newImg(group, "ftue/overlays/unlock2/header/wrapper_plus_" + _locale());
        auto bullets = _newImg(group, "ftue/overlays/unlock2/bullets");
        // The two lines start just right of their bullets, as a list reads.
        bullets->setPosition(-70, -h / 2 + 85);
        // With anchorX 0, x is the text's left edge, 12 right of the bullets' centre; the two
        // lines lie 10 above and 10 below that centre.
        Utils::createTextOption(group.get(), {.text = S_("ftue.unlock_5"), .size = 11, .color = "FFFFFF", .x = -58,
                                              .y = -h / 2 + 75, .maxWidth = 140.0, .align = "left",
                                              .anchorX = 0});
        Utils::createTextOption(group.get(), {.text = S_("ftue.unlock_6"), .size = 11, .color = "FFFFFF", .x = -58,
                                              .y = -h / 2 + 95, .maxWidth = 140.0, .align = "left",
                                              .anchorX = 0});
        auto coins = _newImg(group, "ftue/overlays/unlock2/coins_layer_plus");
        coins->setY(5);
        Anim::fadeInFlash(coins);
        Anim::bounce(coins);
    } else {
        top = _newImg(group, "ftue/logo_" + _locale());
        top->setScale(0.7, 0.7);
    }
    top->setY(-h / 2 + 30);
    Anim::bounce(top);
    Utils::createTextOption(group.get(), {.text = S_("ftue.unlock_4"), .size = plus ? 11.0 : 13.0, .color = "FFFFFF",
                                          .y = 30, .maxWidth = 180.0});
    const double amount = static_cast<double>(plus ? meta.rewardChipsPlus : meta.rewardChipsFree);
    // Unlike createTextOption, this call takes no parent, so the number is put into the group by
    // hand below.
    auto number = Utils::createBorderTextOption(
        {.text = Utils::formatNumber(amount), .size = plus ? 26.0 : 22.0, .font = UiManager::getBoldFont(),
         .x = -12, .y = 55},
        "FFD700", "5A2D00");
    group->insert(number->group());
    (plus ? plusAmount_ : freeAmount_) = number;
    auto chip = _newImg(group, "common-v2/chip");
    // The number is centred at -12, so the chip's centre stays 16 beyond its right edge at any
    // width: a number 100 wide ends at 38 and the chip stands at 54.
    chip->setPosition(number->group()->width() / 2 + 4, 55);
    Anim::hover(chip);
    auto button = _newGrp(group);
    button->setName(plus ? "ftue.unlock.plus" : "ftue.unlock.free");
    button->setY(h / 2 - 30);
    _newImg(button, plus ? "ftue/overlays/unlock2/btn_layer_plus" : "ftue/overlays/unlock2/btn_layer_free");
    if (plus) {
        plusPrice_ = jokerPrice(button.get(), ftueManager->getUnlockPlusCost(), 18, true);
    } else {
        Utils::createTextOption(button.get(), {.text = S_("ftue.play_now"), .size = 16,
                                               .font = UiManager::getBoldFont(), .color = "FFFFFF", .y = -2,
                                               .maxWidth = 140.0});
    }
    auto touch = TouchGroupButton::create(
        button, on(weak_from_this(), plus ? &FtueUnlockChooseOverlay::unlockPlus : &FtueUnlockChooseOverlay::unlockFree));
    group->insert(touch->view());
    Anim::bounce(touch->view());
    Anim::bounce(group);
    return group;
}

namespace {
// The shared end of the free, plus and extend purchases. The pointer is locked after the layers
// are hidden, so a layer already destroyed by that is not destroyed twice.
void afterChoice(const std::weak_ptr<Overlay>& weak) {
    ftueManager->hideAllLayers();
    // hideAllLayers normally removes the layer; it ends itself in any case.
    if (auto self = std::static_pointer_cast<BaseOverlay>(weak.lock()); self && !self->isDestroyed()) self->destroy();
}
}  // namespace

// Makes the same server call as the plain unlock; the difference lies in what success hides.
void FtueUnlockChooseOverlay::unlockFree() {
    std::weak_ptr<Overlay> weak = weak_from_this();
    buy([](auto ok, auto failed) { ftueManager->serverUnlockEvent(std::move(ok), std::move(failed)); },
        [weak] { afterChoice(weak); });
}

// Shares busy_ with the free offer, so while one purchase is under way a tap on the other does
// nothing.
void FtueUnlockChooseOverlay::unlockPlus() {
    std::weak_ptr<Overlay> weak = weak_from_this();
    buy([](auto ok, auto failed) { ftueManager->serverUnlockPlusEvent(std::move(ok), std::move(failed)); },
        [weak] { afterChoice(weak); });
}

// --- Extend ---------------------------------------------------------------------------------

void FtueExtendOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    busy_ = false;
    // What goes into frame is squeezed with the parchment as it opens; rolls, timer bubble and
    // button go into content() and keep their own scale.
    auto frame = _newGrp(content());
    auto image = _newImg(frame, "ftue/overlays/extend/frame");
    const double h = image->height();
    auto left = _newImg(content(), "ftue/overlays/extend/frameScroll");
    auto right = _newImg(content(), "ftue/overlays/extend/frameScroll");
    right->setXScale(-1);
    // Scale 0.1 and rolls at 15 are a tenth of the end state, 1 and 150. The three tweens below
    // share their time and easing, so the rolls keep to the parchment's edges: at scale 0.55 they
    // are at 82.5.
    frame->setXScale(0.1);
    left->setX(-15);
    right->setX(15);
    Utils::createTextOption(frame.get(), {.text = S_("ftue.time_out1"), .size = 20, .font = UiManager::getBoldFont(),
                                          .color = "5A3A1A", .y = -h / 2 + 40, .maxWidth = 260.0});
    Utils::createTextOption(frame.get(), {.text = S_("ftue.extend_info1"), .size = 14, .color = "5A3A1A",
                                          .y = -h / 2 + 80, .maxAreaWidth = 260.0});
    auto bubble = _newGrp(content());
    bubble->setName("ftue.extend.timer");
    bubble->setY(h / 2 - 85);
    _newImg(bubble, "ftue/overlays/extend/timerBubble");
    _newImg(bubble, "ftue/overlays/extend/icoClock")->setX(-40);
    clock_ = Utils::createTextOption(bubble.get(), {.text = "", .size = 14, .font = UiManager::getBoldFont(),
                                                    .color = "FFFFFF", .x = 10, .y = -2});
    // A zero clock would read as an offer of no time: without a time left
    // the bubble stays out of sight.
    auto tick = [weak = std::weak_ptr<TextObject>(clock_), shown = std::weak_ptr<engine::Group>(bubble)] {
        // The time is asked for anew at each tick, so an extension or a change in the manager
        // shows up without a rebuild.
        const auto left = ftueManager->getExpireIn();
        if (auto clock = weak.lock()) clock->setText(Utils::timeToClockAndDay(left));
        if (auto group = shown.lock()) group->setVisible(left > 0);
    };
    // Called once by hand, as the timer's first tick comes only after kClockMs and the clock's
    // text is empty until then.
    tick();
    tweenGroup()->timer(kClockMs, tick, -1);
    auto button = buyButton(content().get(), "ftue.extend.buy", ftueManager->getExtendCost(),
                            on(weak_from_this(), &FtueExtendOverlay::extend));
    button->setY(h / 2 - 40);
    // Starts at almost nothing; outBack carries the button a little beyond full size before it
    // settles at 1.
    button->setScale(0.01, 0.01);
    button->setAlpha(0);
    tweenGroup()->to(button, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500, .easing = ease::outBack});
    tweenGroup()->to(left, {.x = -150, .timeMs = 300});
    tweenGroup()->to(right, {.x = 150, .timeMs = 300});
    tweenGroup()->to(frame, {.xScale = 1, .timeMs = 300});
    soundManager->playDelayedSound(kOpenSound, 10);
    // In the parchment's top-right corner, inside the right roll (at 150).
    addClose(116, -h / 2 + 24, on(weak_from_this(), &FtueExtendOverlay::closeScreen));
}

// Asks the server to reset the event; on success afterChoice hides the layers.
void FtueExtendOverlay::extend() {
    std::weak_ptr<Overlay> weak = weak_from_this();
    buy([](auto ok, auto failed) { ftueManager->serverResetEvent(std::move(ok), std::move(failed)); },
        [weak] { afterChoice(weak); });
}

// Hides the manager's layers before the overlay, where the unlock layers' close calls hideOverlay
// alone. No member is used after the first call, which may end this layer.
void FtueExtendOverlay::closeScreen() {
    ftueManager->hideAllLayers();
    uiManager->hideOverlay();
}
