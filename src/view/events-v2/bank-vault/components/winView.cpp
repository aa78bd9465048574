/*
 * Builds the whole congratulation in the constructor, slides the header and the button in from
 * beyond the screen edges, and lets bursts of sparks fly once the header has landed. The
 * animations and timers run in one sub-group of tweens, so a single cancel stops them together.
 * Both buttons lead to destroyView, which does its work once, guarded by destroyed_, and ends by
 * running the callback. The destructor only cancels and removes; showing the web views again and
 * calling back belong to destroyView.
 */
#include "src/view/events-v2/bank-vault/components/winView.h"

#include <cmath>
#include <utility>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/bank-vault/vaultTheme.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/MotionKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;

namespace {

// One landing makes 10 bursts of 15 sparks, so up to 150 images, each with a timer of its own.
constexpr int kSparks = 15, kSparkSteps = 300, kBursts = 10;
// The party stands on a panel of its own in the middle of the screen, so
// that it reads as one dialog over the dimmed raffle rather than pieces
// lying on the raffle's headers and buttons. The header lands across the
// panel's top edge; flower and ticket sit in its lower corners.
constexpr double kPanelHalfWidth = 200, kPanelTop = -118, kPanelBottom = 118;
constexpr double kPartyHalfWidth = 150;
// At 30 ms a step, 300 steps keep a spark moving for about 9 seconds.
constexpr std::int64_t kSparkStepMs = 30;

using bankvault::theme;

}  // namespace

WinView::WinView(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens, std::function<void()> callback)
    : tweens_(tweens ? tweens->createSubTweenGroup() : TweenGroup::create()),
      container_(kit::_newGrp(&parent)),
      callback_(std::move(callback)) {
    container_->setName("bankvault.win");
    bankVaultManager->hideAllWebViews();
    soundManager->playSFX("oktober_hey");
    const double w = kit::_screenWidth(), h = kit::_screenHeight();
    // Made first, so it lies beneath the rest of the dialog and catches the taps that miss it.
    auto blocker = engine::Rect::create(container_.get(), 0, 0, w, h);
    blocker->setFillColor(0, 0, 0, 0.6);
    kit::Utils::stopPropagation(*blocker);
    // The centre is (-118 + 118) / 2 = 0 and the size 400 by 236; the centre follows if top and
    // bottom stop being symmetrical.
    auto panel = engine::RoundedRect::create(container_.get(), 0, (kPanelTop + kPanelBottom) / 2, 2 * kPanelHalfWidth,
                                             kPanelBottom - kPanelTop, 16);
    panel->setName("bankvault.win.panel");
    panel->setFill(engine::LinearGradient{engine::Color{0.17, 0.25, 0.45, 1}, engine::Color{0.07, 0.1, 0.23, 1}});
    panel->setStroke(engine::Color{0.96, 0.76, 0.25, 1}, 3);
    const struct {
        const char* image;
        double scale, turn, x, y;
    } balloons[] = {// In the panel's upper corners, beside the header and clear of
                    // the close on the panel's corner.
                    {"/winLayer/balloonWhite", 0.76, -30, -kPartyHalfWidth - 25, -60},
                    {"/winLayer/balloonWhite", 0.8, 20, kPartyHalfWidth + 25, -60},
                    {"/winLayer/balloonBlue", 1, -20, -kPartyHalfWidth - 5, -35},
                    {"/winLayer/balloonBlue", 1, 20, kPartyHalfWidth + 5, -35}};
    for (const auto& b : balloons) {
        auto balloon = kit::_newImg(container_, theme(b.image));
        balloon->setScale(b.scale, b.scale);
        balloon->setRotation(b.turn);
        balloon->setPosition(b.x, b.y);
    }
    // The callbacks below capture a bare this. The token dies with the view, so they must test it
    // before they read any member, destroyed_ included.
    std::weak_ptr<int> alive = alive_;
    auto header = kit::_newImg(container_, theme("/winLayer/header_" + localizationManager->getLocaleShort()));
    // Starts 40 above the top edge: on a screen 320 high that is -200, and it drops to -100.
    header->setY(-h / 2 - 40);
    tweens_->to(header, {.y = -100, .timeMs = 600, .easing = ease::inOutQuint,
                         .onComplete = [this, alive](engine::DisplayObject&) {
                             if (alive.expired() || destroyed_) return;
                             for (int i = 0; i < kBursts; ++i) {
                                 const double x = static_cast<double>(kit::_random(-100, 100));
                                 const double y = static_cast<double>(kit::_random(-100, 100));
                                 // The place is drawn now, the delay of 100 to 600 ms spreads the
                                 // bursts out, and the handle is kept so that destroyView can stop
                                 // a burst that has not fired.
                                 sparkTimers_.push_back(tweens_->timer(kit::_random(100, 600), [this, alive, x, y] {
                                     if (!alive.expired() && !destroyed_) sparkEffect(x, y);
                                 }));
                             }
                         }});
    kit::_newImg(container_, theme(bankVaultManager->isPrizeVersion() ? "/winLayer/imgPrizes" : "/winLayer/imgNonPrizes"))
        ->setPosition(-85, 5);
    kit::_newImg(container_, theme("/winLayer/imgPhoto"))->setPosition(85, 5);
    auto button = kit::Interface::createTextButton(
        container_.get(),
        {.text = kit::S_(BankVaultManager::getThemePath() + ".win_btn"), .size = 13, .font = UiManager::getBoldFont(),
         .color = "FFFFFF", .shadowColor = "000000", .maxWidth = 100},
        theme("/winLayer/btn"), [this, alive] {
            if (!alive.expired()) destroyView();
        });
    button.view->setName("bankvault.win.button");
    // Starts 50 below the bottom edge and rises to 75, inside the panel, which ends at 118.
    button.view->setY(h / 2 + 50);
    tweens_->to(button.view, {.y = 75, .timeMs = 600, .easing = ease::outQuint});
    kit::_newImg(container_, theme("/winLayer/imgFlower"))->setPosition(kPartyHalfWidth, 80);
    kit::_newImg(container_, theme("/winLayer/imgTicket"))->setPosition(-kPartyHalfWidth, 80);
    // Only this layer goes, not the vault: its close need not wait, as a
    // screen's close does, for the collect sent when it opened. It sits on
    // the panel's corner: in the screen's corner it lay on the vault's own.
    auto close = kit::Interface::createImageButton(container_.get(), theme("/closeBtn"), [this, alive] {
        if (!alive.expired()) destroyView();
    });
    close.view->setPosition(kPanelHalfWidth - 8, kPanelTop + 8);
    close.view->setName("bankvault.win.close");
    kit::Utils::bounce(container_);
    kit::Utils::bounce(close.view, 0.5);
}

// After destroyView this cancels and removes a second time, so both calls must bear repeating.
WinView::~WinView() {
    tweens_->cancelAll();
    container_->removeSelf();
}

void WinView::sparkEffect(double x, double y) {
    for (int i = 0; i < kSparks; ++i) {
        auto spark = kit::_newImg(container_, theme("/winLayer/spark"));
        // Whole numbers from 15 to 20 over 20 give scales from 0.75 to 1 in steps of 0.05.
        const double scale = static_cast<double>(kit::_random(15, 20)) / 20;
        spark->setScale(scale, scale);
        spark->setRotation(static_cast<double>(kit::_random(0, 360)));
        spark->setPosition(x, y);
        const double speed = static_cast<double>(kit::_random(50, 200));
        const double angle = static_cast<double>(kit::_random(10, 30));  // whole radians
        struct Flight {
            double vx, vy, time, step;
        };
        // The timer's copies of the callback share this state, so the flight carries on from step
        // to step.
        auto flight = std::make_shared<Flight>(
            Flight{speed * std::cos(angle), speed * std::sin(angle), 0.1, static_cast<double>(kit::_random(2, 4)) / 100});
        // The timer holds the spark weakly; sparks_ and the display own it, and a removed spark
        // just skips its remaining steps.
        std::weak_ptr<engine::DisplayObject> weak = spark;
        sparkTimers_.push_back(tweens_->timer(
            kSparkStepMs,
            [weak, flight, x, y] {
                auto shown = weak.lock();
                if (!shown || shown->isRemoved()) return;
                // Speed gained so far is multiplied by the whole time, so the fall steepens
                // quickly. With vx 100, vy 0 and step 0.02, the first call gives time 0.12, vy
                // 1.176 and an offset of 12 across and about 0.14 down.
                flight->time += flight->step;
                flight->vy += 9.8 * flight->time;
                shown->setPosition(x + flight->vx * flight->time, y + flight->vy * flight->time);
            },
            kSparkSteps));
        sparks_.push_back(spark);
    }
}

void WinView::destroyView() {
    if (destroyed_) return;
    // Set before anything else, so a second tap or a call from within the callback returns at
    // once.
    destroyed_ = true;
    bankVaultManager->showAllWebViews();
    for (const auto& timer : sparkTimers_) tweens_->stopTimer(timer);
    sparkTimers_.clear();
    for (const auto& spark : sparks_) spark->removeSelf();
    sparks_.clear();
    tweens_->cancelAll();
    container_->removeSelf();
    // Moved to a local and run last: no member is touched afterwards, so the callback may drop the
    // view.
    if (auto callback = std::move(callback_)) callback();
}
