/*
 * Builds the scene in init() and hands all movement to the overlay's tween group. The top and
 * bottom groups slide in from outside while the centre shrinks into place, and a repeating timer
 * calls twinkle() to fade single beams and sparks out and in again. The lights share one list
 * whose order tells beams from sparks. The coin stack is a separate object that must be destroyed
 * explicitly, so collect(), destroy() and the destructor each see to it.
 */
#include "src/view/eventsystem/thermometer/views/lotterywin.h"

#include <nlohmann/json.hpp>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/ui/animatedCoinStackLayer.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace easing = engine::easing;

namespace {

constexpr const char* kWin = "thermometerevent/win_layer/";
// Resting heights of the two planks. They start at -300 and 300 and slide towards the middle.
constexpr double kTopY = -80, kBottomY = 70;
// The top plank is 88 high: the turned script title with its tall capitals and
// the turned subtitle under it both stay inside its border.
constexpr double kTitleY = -10, kSubtitleY = 23;
// The title, turned, keeps its raised right end on the plank.
constexpr double kTitleWidth = 166;

std::string win(const char* name) { return std::string(kWin) + name; }

// A random whole angle from 1 to 360 degrees.
double randomAngle() { return static_cast<double>(kit::_random(1, 360)); }

}  // namespace

// Covers an overlay that dies without destroy(); after destroy() or collect() the pointer is
// already null.
ThermometerLotteryWin::~ThermometerLotteryWin() {
    if (stack_) stack_->destroy();
}

void ThermometerLotteryWin::init(const OverlayParams& params) {
    setDarkenerAlpha(0.9);
    BaseOverlay::init(params);
    present();
    soundManager->playSFX("present_hunter");

    // The stack brings its own amount box, darkener and wallet display, which are switched off
    // here because the bottom plank names the prize and this overlay sets its own darkener.
    stack_ = AnimatedCoinStackLayer::create(kit::_newGrp(), {.bonusChips = kChips,
                                                             .delay = 2000,
                                                             .phase1EndY = 180,
                                                             .headerBelowScore = true,
                                                             .noAmountBox = true,
                                                             .noDarkener = true,
                                                             .noWalletDisplay = true});
    if (stack_) addToContent(stack_->getView());

    auto background = kit::_newImg(win("win_bg"));
    background->setAlpha(0);
    addToContent(background);
    // Ends at 0.3 and not at 1, so the picture stays a faint backdrop.
    tweenGroup()->to(background, {.alpha = 0.3, .timeMs = 400, .easing = easing::inQuad});

    buildTop();
    buildCentre();
    buildBottom();
    // The timer holds the overlay weakly, so a pending tick neither keeps it alive nor touches it
    // after its end.
    std::weak_ptr<Overlay> weak = weak_from_this();
    tweenGroup()->timer(
        kTwinkleMs,
        [weak] {
            if (auto self = std::static_pointer_cast<ThermometerLotteryWin>(weak.lock())) self->twinkle();
        },
        0);
}

// Everything is placed relative to one group, so a single tween at the end moves plank, palms and
// texts together while the palms and the title run their own tweens inside it.
void ThermometerLotteryWin::buildTop() {
    auto top = kit::_newGrp();
    addToContent(top);
    top->setY(-300);
    for (const auto& [name, x, angle] : {std::tuple{"win_palm_top_left", -130.0, -5.0},
                                         std::tuple{"win_palm_top_right", 130.0, 5.0}}) {
        auto palm = kit::_newImg(top, win(name));
        palm->setPosition(x, -6);
        // The palms start almost invisible and tilted by 5 degrees to their own side, then unfold
        // to full size and upright.
        palm->setScale(0.01, 0.01);
        palm->setRotation(angle);
        tweenGroup()->to(palm, {.xScale = 1, .yScale = 1, .rotation = 0, .timeMs = 500, .easing = easing::outBack});
    }
    kit::_newImg(top, win("win_plank_top"));
    auto title = kit::Utils::createTextOption(
        top.get(), {.text = kit::S_("thermometerevent.congrats"), .size = 36,
                    .font = UiManager::getThirstyScriptRegularFont(), .color = "FFFFFF", .y = kTitleY,
                    .shadowColor = std::string("000000"), .shadowAlpha = 0.8, .maxWidth = kTitleWidth, .rotation = -8});
    // It lands at the size that fits the plank, not at its font's size.
    const double fitted = title->group()->xScale();
    // createTextOption has already shrunk the text to kTitleWidth, so the group's scale is the one
    // to return to. With a fitted scale of 0.8 the title starts at 1.6 and lands at 0.8; a tween
    // to 1 would push a long translation over the plank's edge.
    title->group()->setScale(2 * fitted, 2 * fitted);
    tweenGroup()->to(title->group(), {.xScale = fitted, .yScale = fitted, .timeMs = 400, .easing = easing::inBack});
    kit::Utils::createTextOption(top.get(), {.text = kit::S_("thermometerevent.yourticketwon"), .size = 12,
                                             .font = UiManager::getBoldFont(), .color = "FFFF00", .y = kSubtitleY,
                                             .shadowColor = std::string("000000"), .shadowAlpha = 0.8,
                                             .maxWidth = 230, .rotation = -7});
    tweenGroup()->to(top, {.y = kTopY, .timeMs = 500, .easing = easing::outBack});
}

void ThermometerLotteryWin::buildCentre() {
    auto centre = kit::_newGrp();
    addToContent(centre);
    // The beams must go in before the sparks: twinkle() takes the first kBeams entries for beams.
    // With 30 beams and 5 sparks, indices 0 to 29 are beams and 30 to 34 sparks.
    lights_.clear();
    for (int n = 0; n < kBeams; ++n) {
        auto beam = kit::_newImg(centre, win("beam1"));
        beam->setScale(3, 3);
        beam->setRotation(randomAngle());
        lights_.push_back(beam);
    }
    for (int n = 0; n < kSparks; ++n) {
        auto spark = kit::_newImg(centre, win(kit::_random(1, 2) == 1 ? "spark1" : "spark2"));
        spark->setScale(20, 2);
        spark->setRotation(randomAngle());
        lights_.push_back(spark);
    }
    auto ticket = kit::_newImg(centre, win("win_lose_full"));
    // The flash is optional. Where the effect can't be set, the ticket shows plainly and no tween
    // is started on a parameter that isn't there.
    if (engine::setFillEffect(*ticket, "brightness")) {
        engine::setEffectParam(*ticket, "intensity", 1);
        tweenGroup()->to(ticket, {.effect = {{"intensity", 0.01}}, .timeMs = 500, .easing = easing::inExpo});
    }
    // The whole group, lights included, starts about four times too large and transparent, so the
    // burst seems to fall onto the screen.
    centre->setScale(4.01, 4.01);
    centre->setAlpha(0);
    tweenGroup()->to(centre, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500, .easing = easing::inOutBack});
}

void ThermometerLotteryWin::buildBottom() {
    auto bottom = kit::_newGrp();
    addToContent(bottom);
    bottom->setY(300);
    kit::_newImg(bottom, win("win_plank_bottom"));
    // The helper captures the local group by reference, so it must not be kept beyond this method.
    const auto line = [&bottom](const std::string& text, double y, double size, const char* colour, bool shadow) {
        kit::TextOption option{.text = text, .size = size, .font = UiManager::getBoldFont(), .color = colour, .y = y};
        if (shadow) option.shadowColor = std::string("000000");
        return kit::Utils::createTextOption(bottom.get(), option);
    };
    // The three lines fill the plank, which ends clear of the button under it.
    line(kit::S_("thermometerevent.yourprize"), -18, 12, "FFFFFF", false);
    // The amount is a fixed text, apart from the number kChips that feeds the coin stack. A
    // changed prize has to be changed in both constants.
    line(kAmount, 1, 22, "FFFF00", true)->group()->setName("thermometer.win.amount");
    line(kit::S_("thermometerevent.chips"), 19, 12, "FFFFFF", false);
    for (const auto& [name, x] : {std::pair{"win_palm_bottom_left", -140.0}, std::pair{"win_palm_bottom_right", 140.0}}) {
        auto palm = kit::_newImg(bottom, win(name));
        palm->setPosition(x, 0);
        palm->setScale(0.01, 0.01);
        tweenGroup()->to(palm, {.xScale = 1, .yScale = 1, .timeMs = 500, .easing = easing::outQuad});
    }
    std::weak_ptr<Overlay> weak = weak_from_this();
    // The button's callback is stored in the view tree that the overlay owns; a shared pointer in
    // it would make the overlay keep itself alive.
    auto button = kit::Utils::getGenericButton(
        kit::S_("thermometerevent.button"), 150,
        [weak] {
            if (auto self = std::static_pointer_cast<ThermometerLotteryWin>(weak.lock())) self->collect();
        },
        themeManager->getDefaultButtonHexColor(), 45, 14);
    button.view->setName(kButton);
    button.view->setY(60);
    bottom->insert(button.view);
    // Starts 100 ms after the top plank and so settles at 600 ms, the top one at 500.
    tweenGroup()->to(bottom, {.y = kBottomY, .timeMs = 500, .delayMs = 100, .easing = easing::outBack});
}

// Each tick makes kPicksPerTwinkle random draws from all lights. A draw may hit nothing new, so
// ten is the upper limit of lights that start to fade, not a fixed number.
void ThermometerLotteryWin::twinkle() {
    if (isDestroyed() || lights_.empty()) return;
    ++twinkles_;
    std::weak_ptr<Overlay> weak = weak_from_this();
    for (int pick = 0; pick < kPicksPerTwinkle; ++pick) {
        const auto index = static_cast<std::size_t>(kit::_random(0, static_cast<std::int64_t>(lights_.size()) - 1));
        const auto& light = lights_[index];
        // A light that is already partly faded is in the middle of its cycle and is left to finish
        // it. The cycle takes 300 ms out, 300 ms dark and 400 to 600 ms in, so 1000 to 1200 ms in
        // all.
        if (light->alpha() < 1) continue;
        const bool beam = index < static_cast<std::size_t>(kBeams);
        tweenGroup()->to(light, {.alpha = 0, .timeMs = 300, .onComplete = [weak, beam](engine::DisplayObject& object) {
                                     auto self = weak.lock();
                                     if (!self || std::static_pointer_cast<ThermometerLotteryWin>(self)->isDestroyed())
                                         return;
                                     // The light is turned while it is invisible, so it seems to
                                     // go out in one place and light up in another.
                                     object.setRotation(randomAngle());
                                     // Beams also change their thickness to 2 or 3; sparks keep
                                     // the scale they were built with.
                                     if (beam) object.setYScale(static_cast<double>(kit::_random(2, 3)));
                                     auto target = object.shared_from_this();
                                     std::static_pointer_cast<ThermometerLotteryWin>(self)->tweenGroup()->to(
                                         target, {.alpha = 1, .timeMs = kit::_random(400, 600), .delayMs = 300});
                                 }});
    }
}

// The stack is taken out of the member before it is destroyed, so the destroy() that follows when
// the overlay closes finds null and doesn't destroy it twice.
void ThermometerLotteryWin::collect() {
    if (isDestroyed()) return;
    if (auto stack = std::exchange(stack_, nullptr)) stack->destroy();
    uiManager->hideOverlay();
}

void ThermometerLotteryWin::destroy() {
    if (auto stack = std::exchange(stack_, nullptr)) stack->destroy();
    // An empty list also stops twinkle() at its first test, should a tick still arrive.
    lights_.clear();
    BaseOverlay::destroy();
}

void registerThermometerLotteryWin(OverlayRegistry& registry) {
    // Each opening gets a new object, so the twinkle count and the lists start fresh.
    registry.add(ThermometerLotteryWin::kPath, [] { return std::make_shared<ThermometerLotteryWin>(); });
}
