/*
 * Shows a won step as a timed sequence and lets the player collect the bonus. init() reads the
 * amounts, builds the hidden or shrunken parts and starts timers that bring them in one by one,
 * ending with the coin stack. Collecting asks the manager to book the reward, and only a positive
 * answer sends the chips to the wallet, after which the darkener fades and the overlay is hidden.
 * Timers and tweens share one group, so destroy() can stop them together, and a token made for
 * each opening tells late answers from current ones.
 */
#include "src/view/events-v2/biggest-winner/themes/winLayer.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/biggest-winner/bigWinnerManager.h"
#include "src/view/ui/animatedCoinStackLayer.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;
using nlohmann::json;

namespace {

// The headline and the steps stand close enough that the bonus's lift of
// the whole group keeps the headline under the top bar, and the steps end
// above the amount box that rises under them.
constexpr double kHeadlineY = -55, kDisplayY = 20, kColumnX = 62, kLabelY = -14, kNumberY = 6;
// The framed looks give each number its own 32-unit panel: the labels stand
// clear above the panels' rims and the panels leave the check mark a gap of
// its own between them. The frame stands a little above the middle, so that
// lifted with the bonus its top rim stays under the top bar; it holds the
// headline and the step panels, and the bonus line stands under its bottom
// rim, just above the amount box it names.
constexpr double kFramedColumnX = 70, kFramedLabelY = -20, kFramedCheckX = 0, kFrameY = -17, kFramedDisplayY = 9,
                 kBonusLineY = 47;
// Between the two numbers, clear of both.
constexpr double kCheckX = 0;
// Both in milliseconds: when the bonus part begins after the start, and how long the failure text
// stays visible.
constexpr std::int64_t kBonusAtMs = 1700, kFailedShownMs = 2500;

// A missing or non-numeric value counts as 0, so the layer still opens and shows zero for it.
double numberIn(const json& data, const char* key) {
    const json& v = engine::json::field(data, key);
    return v.is_number() ? v.get<double>() : 0;
}

// Sets a brightness on the picture; false where the renderer has none.
bool bright(const std::shared_ptr<engine::DisplayObject>& object, double intensity) {
    if (!object || !engine::setFillEffect(*object, "brightness")) return false;
    return engine::setEffectParam(*object, "intensity", intensity);
}

}  // namespace

// The look is fixed for the layer's lifetime; the amounts arrive with each init().
BigWinnerWinLayer::BigWinnerWinLayer(Look look) : look_(std::move(look)) {}

BigWinnerWinLayer::~BigWinnerWinLayer() { destroy(); }

void BigWinnerWinLayer::init(const OverlayParams& params) {
    // One layer at a time: a second init while it is open changes nothing.
    if (view_) return;
    const json& data = params.data();
    currentStep_ = numberIn(data, "currentStep");
    nextStep_ = numberIn(data, "nextStep");
    bonus_ = numberIn(data, "bonus");
    // A new token for this opening. claim() keeps only a weak reference to it, so an answer that
    // arrives after destroy() is dropped, even if the same layer has been opened again since.
    showing_ = std::make_shared<int>(0);
    claiming_ = false;
    // The group must exist before start(), which puts the whole sequence on it.
    tweens_ = TweenGroup::create();
    build();
    start();
}

void BigWinnerWinLayer::build() {
    // The darkener goes in first and covers the screen, so everything added to the view later lies
    // above it.
    view_ = kit::_newGrp(engine::stage().root().get());
    auto darkener = engine::Rect::create(view_.get(), kit::_screenCenterX(), kit::_screenCenterY(), kit::_screenWidth(),
                                         kit::_screenHeight());
    darkener->setFillColor(0, 0, 0);
    darkener->setAlpha(0.8);
    kit::Utils::stopPropagation(*darkener);  // swallows every tap
    darkener_ = darkener;

    // Headline and display are placed relative to this group, which stands at the screen's centre,
    // so their coordinates count from there.
    content_ = kit::_newGrp(view_);
    content_->setPosition(kit::_screenCenterX(), kit::_screenCenterY());
    if (look_.framed) {
        auto frame = kit::_newImg(content_, look_.images + "frame");
        frame->setScale(0.7, 0.7);
        frame->setY(kFrameY);
    }
    const std::string headlineFolder = look_.framed ? look_.images : std::string("bigwinner/");
    headline_ = kit::_newImg(content_, headlineFolder + "winlayer/headline_" + kit::_locale());
    headline_->setY(kHeadlineY);
    buildDisplay();
}

void BigWinnerWinLayer::buildDisplay() {
    display_ = kit::_newGrp(content_);
    display_->setY(look_.framed ? kFramedDisplayY : kDisplayY);
    // Framed looks draw one panel under each number, the default look a single wide one under
    // both.
    if (look_.framed) {
        for (double x : {-kFramedColumnX, kFramedColumnX})
            kit::_newImg(display_, look_.images + "winlayer/display_small")->setPosition(x, kNumberY);
        label("bigwinner.winlayer_win_level", "ffffff", -kFramedColumnX, kFramedLabelY);
        label("bigwinner.winlayer_next_level", "ffffff", kFramedColumnX, kFramedLabelY);
    } else {
        kit::_newImg(display_, "bigwinner/winlayer/center_display")->setScale(1.2, 1.2);
        label("bigwinner.winlayer_win_level", "b4d024", -kColumnX, kLabelY);
        label("bigwinner.winlayer_next_level", "ffffff", kColumnX, kLabelY);
    }
    const double columnX = look_.framed ? kFramedColumnX : kColumnX;
    // Both numbers start hidden and are revealed by countIn(); the check mark waits for its own
    // timer in start().
    current_ = number(-columnX, kNumberY);
    next_ = number(columnX, kNumberY);
    check_ = kit::_newImg(display_, "bigwinner/winlayer/ico_check");
    check_->setPosition(look_.framed ? kFramedCheckX : kCheckX, kNumberY);
    check_->setVisible(false);
    if (look_.framed) {
        bonusHeadline_ = kit::_newImg(display_, look_.images + "winlayer/bonus_" + kit::_locale());
        bonusHeadline_->setY(kBonusLineY);
        // Starts at double size, since startBonus() shrinks it to 1 while it fades in.
        bonusHeadline_->setScale(2, 2);
        bonusHeadline_->setVisible(false);
    }
}

// The returned text sits inside a hidden holder that is not returned. countIn() finds the holder
// as the parent of the text's group, so no other group may be put between them.
std::shared_ptr<kit::TextObject> BigWinnerWinLayer::number(double x, double y) {
    // The count fits the text to its width; the pop-in scales a holder of it.
    auto holder = kit::_newGrp(display_);
    holder->setPosition(x, y);
    holder->setVisible(false);
    const char* bottom = look_.framed ? "2dc8df" : "#FFFF00";
    return kit::Utils::createTextOption(holder.get(), {.text = "0",
                                                       .size = look_.framed ? 20.0 : 23.0,
                                                       .font = FNT->led(),
                                                       .color = kit::Utils::gradient("ffffff", bottom),
                                                       .maxWidth = 90});
}

void BigWinnerWinLayer::label(const std::string& key, const char* colour, double x, double y) {
    kit::Utils::createTextOption(display_.get(), {.text = kit::Utils::toUpper(kit::S_(key)),
                                                  .size = look_.framed ? 8.0 : 10.0,
                                                  .font = FNT->bold(),
                                                  .color = colour,
                                                  .x = x,
                                                  .y = y,
                                                  .maxWidth = 100});
}

// Runs the entry on a fixed timetable. The current step appears at 500 ms and counts for 500, so
// it is complete when the check mark pops in at 1000. The next step appears at 700 and counts
// until 1900, by which time the bonus part has already begun at 1700.
void BigWinnerWinLayer::start() {
    soundManager->playSFX("big_win2");
    headline_->setScale(0.1, 0.1);
    // Headline and display both rise by 60 while they grow; the headline goes from 5 to -55.
    headline_->setY(kHeadlineY + 60);
    tweens_->to(headline_, {.y = kHeadlineY, .xScale = 1, .yScale = 1, .timeMs = 500, .easing = ease::outBack});
    // The flash is tweened only where the renderer accepted the effect, as there is no intensity
    // to change otherwise.
    if (look_.framed && bright(headline_, 1.5)) {
        tweens_->to(headline_, {.effect = {{"intensity", 0.001}}, .timeMs = 1050, .easing = ease::inQuad});
    }
    const double displayY = look_.framed ? kFramedDisplayY : kDisplayY;
    display_->setScale(0.1, 0.1);
    display_->setY(displayY + 60);
    tweens_->to(display_,
                {.y = displayY, .xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = 200, .easing = ease::outBack});
    countIn(current_, currentStep_, 500, 500);
    // The timers capture the layer by bare pointer, so they must be cancelled before it goes,
    // which destroy() does through the group.
    tweens_->timer(1000, [this] {
        check_->setVisible(true);
        check_->setScale(0.01, 0.01);
        tweens_->to(check_, {.xScale = 1, .yScale = 1, .timeMs = 550, .easing = ease::outBack});
    });
    tweens_->timer(1560, [] { soundManager->playSFX("pop1"); });
    countIn(next_, nextStep_, 700, 1200);
    tweens_->timer(kBonusAtMs, [this] { startBonus(); });
}

void BigWinnerWinLayer::countIn(const std::shared_ptr<kit::TextObject>& text, double target, std::int64_t atMs,
                                std::int64_t countMs) {
    tweens_->timer(atMs, [this, text, target, countMs] {
        // The holder is scaled rather than the text, because the counting refits the text to a
        // width of 90 and would disturb a scale set there.
        auto holder = text->group()->parent()->shared_from_this();
        holder->setVisible(true);
        // Drops in from four times its size while it fades in.
        holder->setScale(4, 4);
        holder->setAlpha(0);
        tweens_->to(holder, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500, .easing = ease::outBack});
        kit::Utils::showScore2(text, target, 0, countMs, {.maxWidth = 90});
    });
}

void BigWinnerWinLayer::startBonus() {
    if (look_.framed) {
        bright(bonusHeadline_, 1);
        // Counted from the start of the bonus part, so the line appears 1700 + 1800 = 3500 ms
        // after the layer's start.
        tweens_->timer(1800, [this] {
            bonusHeadline_->setVisible(true);
            bonusHeadline_->setAlpha(0);
            tweens_->to(bonusHeadline_, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 550, .easing = ease::outBack});
            tweens_->to(bonusHeadline_, {.effect = {{"intensity", 0.001}}, .timeMs = 550, .easing = ease::outQuad});
        });
    } else {
        tweens_->to(display_, {.xScale = 0.8, .yScale = 0.8, .timeMs = 250, .delayMs = 200});
    }
    // The stack gets its own amount and timing, and its darkener is switched off because this
    // layer already has one.
    AnimatedCoinStackLayer::Params stack{.bonusChips = bonus_,
                                         .scoreDuration = 1500,
                                         .delay = 1000,
                                         .phase2YShift = 20,
                                         .phase1EndY = 100,
                                         .headerBelowScore = true,
                                         .noDarkener = true};
    if (look_.framed) {
        stack.amountBoxPath = look_.images + "winlayer/amount_display";
        stack.amountHighlihterBoxPath = look_.images + "winlayer/amount_highlighter";
    }
    // The stack layer belongs to this layer and fires nothing once destroyed.
    stack.onBeforeMoveStackToWallet = [this] { claim(); };
    // The darkener fades in two stages: to half while the chips are on their way, and to nothing
    // once they have arrived.
    stack.onChipStackIsMovingToWallet = [this] { tweens_->to(darkener_, {.alpha = 0.5, .timeMs = 500}); };
    // The overlay is hidden only when the fade has ended, so the screen does not brighten in one
    // jump.
    stack.onStackMovedToWallet = [this] {
        tweens_->to(darkener_, {.alpha = 0, .timeMs = 1000, .onComplete = [](engine::DisplayObject&) {
                                    uiManager->hideOverlay();
                                }});
    };
    // The content moves under the stack layer, which stands at the centre.
    content_->setPosition(0, 0);
    stack_ = AnimatedCoinStackLayer::create(content_, std::move(stack));
    // The stack may come without a view. If it has one, it is inserted last and so lies above the
    // darkener.
    if (stack_->getView()) {
        view_->insert(stack_->getView());
        stack_->getView()->setPosition(kit::_screenCenterX(), kit::_screenCenterY());
    }
}

// Called when the player collects, before any chip moves. The stack waits for onClaimed() to send
// it on or to let the player collect again.
void BigWinnerWinLayer::claim() {
    // While an answer is pending further calls are ignored, so one bonus is not requested twice at
    // the same time.
    if (claiming_) return;
    claiming_ = true;
    // Takes away the failure text of an earlier attempt, which may still be showing.
    if (failed_) failed_->group()->setVisible(false);
    std::weak_ptr<int> showing = showing_;
    // The request can outlive the layer, so it holds the layer weakly. shared_from_this() needs a
    // layer owned by a shared_ptr, which the registered factories provide.
    std::weak_ptr<BigWinnerWinLayer> weak = std::static_pointer_cast<BigWinnerWinLayer>(shared_from_this());
    bigWinnerManager->claimReward(bonus_, [weak, showing](bool ok) {
        auto layer = weak.lock();
        if (layer && !showing.expired()) layer->onClaimed(ok);
    });
}

void BigWinnerWinLayer::onClaimed(bool ok) {
    // Cleared for both outcomes and before the stack is rearmed, or the next attempt would be
    // ignored by claim().
    claiming_ = false;
    if (!stack_) return;
    if (ok) return stack_->moveStackToWallet();
    // Nothing was booked: no chips fly, the player may collect again.
    if (!failed_) {
        // Created on the first failure and reused for later ones, until destroy() drops it.
        failed_ = kit::Utils::createTextOption(view_.get(), {.text = kit::S_(kFailedText),
                                                             .size = 12,
                                                             .font = FNT->bold(),
                                                             .color = "ffffff",
                                                             .x = kit::_screenCenterX(),
                                                             .y = kit::_screenCenterY() + 40,
                                                             .shadowColor = "000000",
                                                             .maxWidth = 300});
    }
    // Raised above the stack's view, which lies in the same group and could cover it.
    failed_->group()->toFront();
    failed_->group()->setVisible(true);
    // The text goes away by itself after 2500 ms, or earlier if claim() runs again.
    tweens_->timerId("failed", kFailedShownMs, [this] {
        if (failed_) failed_->group()->setVisible(false);
    });
    stack_->rearmCollect();
}

// Also called by the destructor, and possibly before any init(), so each part is tested before
// use. Clearing view_ is what allows a later init() to open the layer again.
void BigWinnerWinLayer::destroy() {
    // Dropping the token comes first: from here on an answer to a pending claim is ignored.
    showing_.reset();
    claiming_ = false;
    if (tweens_) tweens_->cancelAll();
    tweens_.reset();
    // The stack is shut down before the view that contains it is removed, so its callbacks cannot
    // reach parts that are reset below.
    if (stack_) stack_->destroy();
    stack_.reset();
    if (view_ && !view_->isRemoved()) view_->removeSelf();
    view_.reset();
    content_.reset();
    display_.reset();
    darkener_.reset();
    headline_.reset();
    check_.reset();
    bonusHeadline_.reset();
    current_.reset();
    next_.reset();
    failed_.reset();
}

// Registers one factory for each theme under its folder's name; an absent theme name stands for
// the default look.
void registerBigWinnerWinLayers(OverlayRegistry& registry) {
    for (const auto& [theme, look] :
         {std::pair<std::optional<std::string>, BigWinnerWinLayer::Look>{std::nullopt, {false, "bigwinner/"}},
          {std::string("inferno"), {true, "bigwinnerinferno/"}},
          {std::string("olymp"), {true, "bigwinnerolymp/"}}}) {
        const auto names = BigWinnerManager::namesOf(theme);
        // The look is copied into the factory because the list it comes from ends with the loop,
        // while the registry may call the factory later.
        registry.add(names->folder + ".winLayer", [look] { return std::make_shared<BigWinnerWinLayer>(look); });
    }
}
