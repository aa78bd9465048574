/*
 * Builds the bingo panel seen before a game, with a tank of held balls and its count, then either
 * the play buttons or a text telling how many balls are missing. createView sets up two tween
 * groups first, since the later steps hang their animations on them. The one passed in moves the
 * tank, its balls and the close button, while own_ carries the logo, the buttons or texts and the
 * fade of the rolling balls. A frame listener moves those rolling balls until destroy removes it
 * and cancels own_.
 */
#include "src/view/events-v2/bingo/components/welcomeView.h"

#include <cmath>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/bingo/bingoManager.h"
#include "src/view/events-v2/bingo/components/bingoButton.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;

namespace {
constexpr double kWelcomeTankY = -10;
// High enough that a refusal line under the buttons keeps clear of both
// their lower edge and the panel's rim (140 below the centre).
constexpr double kButtonsY = 90;
constexpr double kButtonOffset = 104;
// Positive, so a refusal stands under the play button; the reward view passes a negative offset to
// put its own above.
constexpr double kRefusedBelowButtons = 31;
constexpr double kLogoY = -128;
// The block view's two lines: under the tank (60 across its centre) and well
// above the panel's lower rim (140 below the centre).
constexpr double kNeedY = 82;
// Even, so that rollEfect can send half of them each way.
constexpr int kBouncers = 10;
// Half the close button's picture (64 pixels, two to a unit).
constexpr double kCloseHalf = 16;
}  // namespace

// The frame callback holds a bare this, so it has to be gone before the object is, even if the
// close button was not pressed.
WelcomeView::~WelcomeView() { destroy(); }

// Run destroy before building again: a second call overwrites frameListener_ and own_, and the
// earlier listener could then no longer be removed through its handle.
std::shared_ptr<engine::Group> WelcomeView::createView(const Params& params) {
    tweens_ = params.tweenGroup ? params.tweenGroup : TweenGroup::create();
    own_ = TweenGroup::create();
    group_ = engine::Group::create();
    group_->setName("bingo.welcome");
    kit::Anim::bounce(group_);
    createDefaultElements();
    if (bingoManager->isStartPossible()) {
        createStartView();
    } else {
        createBlockView();
    }
    rollEfect();
    return group_;
}

void WelcomeView::createDefaultElements() {
    const std::string f = bingo::folder() + "/";
    kit::_newImg(group_, f + "locked_layer_bg");
    auto tank = kit::_newGrp(group_);
    tank->setPosition(0, kWelcomeTankY);
    // Caps the pictures, not the count written on the tank. Zero balls skip the loop and leave the
    // tank empty.
    const int held = std::min(bingoManager->getBallsCount(), 100);
    for (int i = 1; i <= held; ++i) {
        auto ball = kit::_newImg(tank, f + "tank-ball-" + std::to_string(kit::_random(1, 5)));
        ball->setPosition(static_cast<double>(kit::_random(-20, 20)), static_cast<double>(kit::_random(40, 44)));
        ball->setScale(0, 0);
        // The tank lands at 900 ms (100 delay plus 800 fall), so ball 1 pops up at 1000 ms and
        // ball 100 at 10900 ms.
        tweens_->to(ball, {.xScale = 1, .yScale = 1, .timeMs = 600, .delayMs = 100 * i + 900, .easing = ease::outBounce});
    }
    // Inserted after the balls so that it is drawn over them; the count follows and lies on top of
    // both.
    kit::_newImg(tank, f + "locked_layer_tank");
    auto count = kit::Utils::createGlowTextOption(
        {.text = std::to_string(bingoManager->getBallsCount()) + "/" + std::to_string(bingoManager->getMaxBalls()),
         .size = 30, .font = "Lato-Black", .color = {"ffffff"}},
        "ffffff", "ffd75a", 10, 7, 0.6);
    tank->insert(count->group());
    const double screenH = kit::_screenHeight();
    tank->setY(kWelcomeTankY - 0.6 * screenH);
    tweens_->to(tank, {.y = kWelcomeTankY, .timeMs = 800, .delayMs = 100, .easing = ease::outBounce});

    // The view stops its listener and own tweens before the manager closes the overlay, and
    // nothing of this object is touched after that call.
    auto close = bingo::button(*group_, "close_btn", "", 14, "bingo.welcome.close", [this] {
        destroy();
        bingoManager->closeOverlay();
    });
    // Its rim, not its centre, keeps 20 units from the screen's right edge and
    // 10 from its top: a button big enough for a thumb stays whole on the screen.
    close->setPosition(kit::_screenWidth() / 2 - 20 - kCloseHalf, -screenH / 2 + 10 + kCloseHalf);
    close->setScale(0.1, 0.1);
    tweens_->to(close, {.xScale = 1, .yScale = 1, .timeMs = 600, .delayMs = 800, .easing = ease::outBounce});
}

void WelcomeView::createLogo() {
    auto logo = kit::_newImg(group_, bingo::folder() + "/logo_inline_" + localizationManager->getLocaleShort());
    logo->setName("bingo.welcome.logo");
    // Starts 60 units below the screen's bottom edge and rises to its place, as y grows downwards.
    logo->setY(kit::_screenHeight() / 2 + 60);
    own_->to(logo, {.y = kLogoY, .timeMs = 800, .easing = ease::outBounce});
    own_->timer(50, [] { soundManager->playSFX("slide_small2"); });
    bingo::exposurePulse(*own_, logo, 2000);
}

void WelcomeView::createStartView() {
    createLogo();
    const bool full = bingoManager->hasMaxBalls();
    auto play = bingo::button(*group_, "btn_yellow", kit::Utils::toUpper(kit::S_("bingoevent.play_now")), 20,
                              "bingo.welcome.play", [] { bingoManager->startBingo(); });
    // With a full tank the play button stands alone in the middle; otherwise it moves left by 104
    // to make room for the second button at the same distance right.
    play->setPosition(full ? 0 : -kButtonOffset, kButtonsY);
    bingo::popAndPulse(*own_, play, 500, 1500);
    // The lambdas ask the manager when they are called, so they report a start that begins or is
    // refused after the view was built.
    bingo::showInFlight(
        *own_, play, [] { return bingoManager->isStarting(); }, [] { return bingoManager->startRefused(); },
        kRefusedBelowButtons);
    if (!full) {
        auto more = bingo::button(*group_, "btn_purple", kit::S_("bingoevent.collect_more_title"), 14,
                                  "bingo.welcome.more", [] { bingoManager->closeOverlay(); });
        more->setPosition(kButtonOffset, kButtonsY);
        bingo::popAndPulse(*own_, more, 750, 2500);
    }
}

void WelcomeView::createBlockView() {
    createLogo();
    // With 10 balls needed and 7 held, the text asks for 3.
    const int missing = bingoManager->getMinBalls() - bingoManager->getBallsCount();
    auto need = kit::Utils::createGlowTextOption(
        {.text = kit::S_("bingoevent.need_balls", {{"amount", missing}}), .size = 20, .font = "Lato-Black",
         .color = {"ffffff"}, .maxWidth = 600},
        "ffffff", "ffd75a", 8, 6, 0.5);
    auto hint = kit::Utils::createTextOption(
        nullptr, {.text = kit::S_("bingoevent.play_collect"), .size = 14, .color = {"ffffff"}, .maxWidth = 600});
    const struct {
        std::shared_ptr<kit::TextObject> text;
        double y;
        std::int64_t delay;
    } lines[] = {{need, kNeedY, 450}, {hint, kNeedY + 25, 500}};
    // Each line drops 30 units into place while fading in; the second starts 50 ms after the
    // first.
    for (const auto& line : lines) {
        group_->insert(line.text->group());
        line.text->group()->setPosition(0, line.y - 30);
        line.text->group()->setAlpha(0);
        own_->to(line.text->group(), {.y = line.y, .alpha = 1, .timeMs = 500, .delayMs = line.delay, .easing = ease::outBack});
    }
    // Timed to the moment the first line begins to move.
    own_->timer(450, [] { soundManager->playSFX("pop4"); });
}

void WelcomeView::rollEfect() {
    const double half = kit::_screenWidth() / 2;
    for (int i = 0; i < kBouncers; ++i) {
        Bouncer b;
        b.view = kit::_newImg(group_, bingo::folder() + "/locked_layer_ball_0" + std::to_string(kit::_random(1, 5)));
        const double scale = 0.2 * static_cast<double>(kit::_random(3, 4));
        b.view->setScale(scale, scale);
        b.view->setAlpha(0);
        own_->to(b.view, {.alpha = 1, .timeMs = kit::_random(600, 1000)});
        b.direction = i < kBouncers / 2 ? 1 : -1;
        // The minus puts a ball beyond the edge it comes from: direction 1 starts left and rolls
        // right. The random extra distance staggers the arrivals.
        b.view->setX(-b.direction * (half + static_cast<double>(kit::_random(1, 200))));
        b.speed = static_cast<double>(kit::_random(2, 3));
        b.hop = static_cast<double>(kit::_random(60, 230));
        b.phase = static_cast<double>(kit::_random(0, 20));
        bouncing_.push_back(b);
        // The balls roll across the screen behind the panel, so that they are
        // seen beside it and never cross the tank, its count or the texts.
        b.view->toBack();
    }
    frameListener_ =
        engine::runtime().addFrameListener(std::weak_ptr<const void>(alive_), [this](const auto&) { onFrame(); });
}

// Sends a ball back to its entry side with a new bounce, keeping its direction, speed and size.
void WelcomeView::restart(Bouncer& b) {
    const double half = kit::_screenWidth() / 2;
    b.view->setX(-b.direction * (half + static_cast<double>(kit::_random(20, 200))));
    b.phase = static_cast<double>(kit::_random(0, 20));
    b.hop = static_cast<double>(kit::_random(60, 230));
}

void WelcomeView::onFrame() {
    if (bouncing_.size() <= 1) return;
    const double half = kit::_screenWidth() / 2;
    for (auto& b : bouncing_) {
        if (b.done) continue;
        const double lift = std::sin(b.phase) * b.hop;
        // The absolute value turns the sine into bounces off a floor at y 60. Phase 1 with hop 100
        // lifts the ball by 84, to y -24.
        b.view->setY(60 - std::fabs(lift));
        // Steps count frames, not time: a bounce lasts about 63 frames (pi / 0.05), and hop
        // shrinks by half a unit in each.
        b.phase += 0.05;
        b.hop -= 0.5;
        b.view->setX(b.view->x() + b.direction * b.speed);
        b.view->setRotation(b.view->rotation() + 0.2 * b.phase);
        if (lift == 0) soundManager->playSFX(bingo::folder() + "/sounds/intro_door_open");
        // Multiplying by direction lets one test serve both ways. With half 240, a ball rolling
        // left is through at x -341, since 341 exceeds 340.
        if (b.direction * b.view->x() > half + 100) {
            restart(b);
            // Tested after restart, so a retired ball rests beyond its entry edge rather than
            // where it left. It stays in the list and is skipped from then on.
            if (b.pass == 2) b.done = true;
            ++b.pass;
        }
    }
}

// May run twice, from the close button and again from the destructor, so each step leaves its
// member empty or null. The shared tween group is left running because the caller may have other
// animations on it.
void WelcomeView::destroy() {
    if (frameListener_) engine::runtime().removeFrameListener(frameListener_);
    frameListener_ = {};
    for (auto& b : bouncing_) b.view->removeSelf();
    bouncing_.clear();
    if (own_) own_->cancelAll();
    own_.reset();
}
