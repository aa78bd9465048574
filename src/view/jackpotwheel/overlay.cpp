/*
 * Plays out a result that the server's record has already settled: init() works out the fields and
 * the winning position, and the spin is an animation towards it. Timers and tween callbacks then
 * carry control from build() through spin(), onStopped() and showPanel() to collect(), which the
 * panel calls. Field ids count from 1 while glosses_ and fieldViews_ are indexed from 0, so the
 * field target_ is entry target_ - 1. Motion and delayed sounds run through tweenGroup(), but the
 * looping spin sound has to be stopped by name.
 */
#include "src/view/jackpotwheel/overlay.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/gameManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/jackpotwheel/components/jackpotwheelcollect.h"
#include "src/view/jackpotwheel/jackpotWheelManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

// Started with endless loops in spin(), so it plays until stopSound gets this same name: at the
// wheel's stop, when the panel opens, or in destroy().
constexpr const char* kSpinLoop = "slot_loop";
// The title's header rests with its top on the screen's top edge, over the
// wheel's upper rim, so that the jackpot amount is on the screen.
constexpr double kWheelDarkness = 0.75, kTextRadius = 100, kGlossRadius = 85, kRiseBy = 300, kTitleY = -128;
// The title's parts from its centre, inside the 65 units high header plate:
// the amount box low enough that the heading's letters stand clear of it.
constexpr double kTitleHeadingY = -17, kTitleBoxY = 9, kTitleChipX = -58, kTitleAmountX = 6, kTitleBadgeX = 108;
// With a gap of twice kGlowMs, one glow's fade-out ends just as the next fade-in starts. The 16
// glows therefore pulse without a pause: the last starts 15 * 400 = 6000 ms after the stop and is
// dark again at 6400 ms.
constexpr int kTargetGlows = 16;
constexpr std::int64_t kTargetGlowGapMs = 400, kGlowMs = 200, kGlowStepMs = 100, kTitleIntroDelayMs = 200;

// A value that does not convert to a number becomes 0, so a missing amount is shown as 0 rather
// than failing.
double numberOr0(const json& value) { return jsonvalues::toNumber(value).value_or(0); }

// Where an image of the look lives: some pictures differ in the joker look.
std::string look(bool joker, const std::string& name) { return (joker ? "jackpotwheel-joker/" : "jackpotwheel/") + name; }

}  // namespace

// An entry that is no number still takes its place as 0, because dropping it would shift the ids
// after it and widen the step between fields. With jackpotAmount 5000 and wheelValues 100, 5000,
// 250, the ids are 1, 2, 3 and field 2 is the jackpot.
std::vector<JackpotWheelOverlay::Field> JackpotWheelOverlay::fieldsOf(const json& record) {
    std::vector<Field> fields;
    const double jackpot = numberOr0(jr::field(record, "jackpotAmount"));
    const json& values = jr::field(record, "wheelValues");
    if (!values.is_array()) return fields;
    int id = 0;
    for (const json& entry : values) {
        const double amount = numberOr0(entry);
        fields.push_back({amount, amount == jackpot, ++id});
    }
    return fields;
}

// The loop runs on after a match, so with amounts 100, 500, 100 and a win of 100 the target is 3.
// The won amount stays optional instead of falling back to 0, otherwise a record without it would
// match a field worth 0.
int JackpotWheelOverlay::targetOf(const std::vector<Field>& fields, const json& record) {
    const auto won = jsonvalues::toNumber(jr::field(record, "amount"));
    int target = 0;
    for (const Field& field : fields) {
        if (won && field.amount == *won) target = field.id;
    }
    return target;
}

// Field id sits (id - 1) steps clockwise from the top, so turning back by as many steps brings it
// up; the full turns only add travel. With 12 fields, target 4 and jitter 5: 30 * (1 - 4) + 1440 +
// 5 = 1355, which is 5 degrees past field 4's centre. The jitter of at most 8 degrees stays inside
// the field while a step is wider than 16 degrees, that is with up to 22 fields.
double JackpotWheelOverlay::restRotation(int fieldCount, int target, int jitter) {
    const double step = fieldCount > 0 ? 360.0 / fieldCount : 0;
    return step * (1 - target) + kTurns * 360 + jitter;
}

// Everything build() and spin() read (fields_, target_, joker_, jitter_) is set before build()
// runs. The raised showing_ tells this showing from an earlier one: collect() captures the number
// and its callbacks compare it.
void JackpotWheelOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    ++showing_;
    const json& record = params.data();
    // fieldsOf() would turn a missing list into an empty one and leave a bare wheel, so the record
    // is refused here. An empty array passes, which is why later steps check for having no fields.
    if (!jr::field(record, "wheelValues").is_array()) {
        throw std::runtime_error("ERROR JackpotWheel Overlay params from server are broken wheelValues is NOT SET");
    }
    fields_ = fieldsOf(record);
    target_ = targetOf(fields_, record);
    joker_ = jr::getString(record, "type", "", "jackpotWheel") == "joker";
    jitter_ = static_cast<int>(engine::runtime().random().integer(-kMaxJitter, kMaxJitter));
    build();
}

// Groups are added from back to front: background, ring, header, wheel, frame, title. Parts are
// built first, and the intro at the end then moves, shrinks or fades them and tweens them back to
// rest. The header and the title lie in different layers but share kTitleY, so that the wheel can
// pass between them and the two still line up.
void JackpotWheelOverlay::build() {
    setDarkenerAlpha(kWheelDarkness);
    present();

    auto background = kit::_newGrp();
    kit::_newImg(background, look(joker_, "bg"));
    auto stacks = kit::_newImg(background, "jackpotwheel/sidechipstacks");
    spotlights_ = wheeleffects::addSpotlights(*background, tweenGroup());
    addToContent(background);
    // The neon ring: its glow, the ring (confetti in the joker look) and two
    // electric rings, the second half a turn round.
    auto ring = kit::_newGrp();
    auto glow = kit::_newImg(ring, "jackpotwheel/wheel_glow");
    engine::setBlendMode(*glow, engine::BlendMode::Add);
    const char* ringImage = joker_ ? "jackpotwheel-joker/wheel_confetti" : "jackpotwheel/neon_ring";
    kit::_newImg(ring, ringImage)->setName(ringImage);
    for (double turn : {-180.0, 180.0}) {
        auto electric = std::make_shared<wheeleffects::Electric>(
            *ring, wheeleffects::Electric::Look{.image = "jackpotwheel/fx/electro_circle", .mask = "jackpotwheel/fx/electro_circle_mask",
                                                .turn = turn, .turnMs = 500, .pulseMs = 375, .riseDelayMs = 0,
                                                .fallDelayMs = 375, .low = 0.5},
            tweenGroup());
        if (turn > 0) electric->view()->setRotation(180);
        ringEffects_.push_back(std::move(electric));
    }
    addToContent(ring);

    // Behind the wheel: the title's header background with its shine.
    auto header = kit::_newGrp();
    std::shared_ptr<engine::DisplayObject> shine;
    // Insertion order decides what covers what: the joker look lays its shine over the header
    // picture, the normal look puts it behind.
    if (joker_) {
        kit::_newImg(header, "jackpotwheel-joker/confetti_rain");
        kit::_newImg(header, "jackpotwheel-joker/jackpotheader_bg");
        shine = kit::_newImg(header, "jackpotbet-joker/bg_chips");
        shine->setScale(0.6, 0.6);
    } else {
        shine = kit::_newImg(header, "jackpotwheel/jackpotshine");
        kit::_newImg(header, "jackpotwheel/jackpotheader_bg");
    }
    shine->setName("jackpotwheel.shine");
    header->setY(kTitleY);
    addToContent(header);

    wheel_ = kit::_newGrp();
    kit::_newImg(wheel_, "jackpotwheel/wheel_fields");
    const double step = fields_.empty() ? 0 : 360.0 / static_cast<double>(fields_.size());
    for (const Field& field : fields_) {
        // Field 1 is at the top and the ids go clockwise. Since y grows downwards, the place is
        // (sin, -cos) times the radius: of 12 fields, field 4 has angle 90 and its gloss lies at
        // (85, 0).
        const double angle = (field.id - 1) * step;
        const double rad = angle * std::numbers::pi / 180;
        auto gloss = kit::_newImg(wheel_, "jackpotwheel/fx/jackpotfield_fx");
        gloss->setPosition(kGlossRadius * std::sin(rad), -kGlossRadius * std::cos(rad));
        gloss->setRotation(angle);
        // Invisible until glowIn() raises it; glowIn() also brings it back to 0.
        gloss->setAlpha(0);
        glosses_.push_back(gloss);
        std::shared_ptr<engine::DisplayObject> view;
        if (field.isJackpot) {
            view = kit::_newImg(wheel_, "jackpotwheel/jackpot_text_en");
            view->setName("jackpotwheel/jackpot_text_en");
        } else {
            kit::TextOption option{.text = kit::Utils::formatNumber(field.amount), .size = 15, .font = UiManager::getBoldFont()};
            auto text = kit::Utils::createBorderTextOption(option, "FFFFFF", "000000");
            view = text->group();
            // The text has to be a child of wheel_ to turn with it.
            wheel_->insert(view);
        }
        view->setPosition(kTextRadius * std::sin(rad), -kTextRadius * std::cos(rad));
        // The quarter turn back lays the text along the radius, reading from the hub to the rim:
        // at angle 90, on the right, it is upright with rotation 0.
        view->setRotation(angle - 90);
        fieldViews_.push_back(view);
    }
    addToContent(wheel_);

    // Within the header's plate: the heading over the amount box, the chip at
    // the box's left end, the badge right of the heading; none over another.
    auto title = kit::_newGrp();
    kit::_newImg(title, look(joker_, "jackpot_display"))->setY(kTitleBoxY);
    kit::_newImg(title, "common-v2/chip")->setPosition(kTitleChipX, kTitleBoxY);
    kit::TextOption amount{.text = "0", .size = 16, .font = UiManager::getBoldFont(), .x = kTitleAmountX, .y = kTitleBoxY};
    titleAmount_ = kit::Utils::createBorderTextOption(amount, "FFFFFF", "000000");
    title->insert(titleAmount_->group());
    auto heading = kit::_newImg(title, joker_ ? "jackpotbet-joker/jackpot_header_" + kit::_locale()
                                              : "jackpotwheel/header_text_" + kit::_locale());
    heading->setY(kTitleHeadingY);
    if (joker_) heading->setScale(0.8, 0.8);
    auto badge = kit::_newImg(title, look(joker_, "badge_" + kit::_locale()));
    badge->setPosition(kTitleBadgeX, kTitleHeadingY);
    title->setY(kTitleY);

    border_ = kit::_newGrp();
    kit::_newImg(border_, look(joker_, "wheel_frame"));
    kit::_newImg(border_, "jackpotwheel/wheelfields_gloss");
    frameLights_ = wheeleffects::addFrameLights(*border_, tweenGroup());
    kit::_newImg(border_, look(joker_, "spin_button"));
    buttonEffect_ = std::make_shared<wheeleffects::Electric>(
        *border_, wheeleffects::Electric::Look{.image = "jackpotwheel/fx/electro_button", .mask = "jackpotwheel/fx/electro_button_mask"},
        tweenGroup());
    addToContent(border_);
    // The title stands in front of the wheel and its frame.
    addToContent(title);

    // The intro.
    soundManager->playSFX("multiwheel_spin");
    // The count takes 2400 ms, so it is over just before the spin begins at 2500 ms.
    kit::Utils::showScore2(titleAmount_, numberOr0(jr::field(params().data(), "jackpotAmount")), 0, kTitleCountMs);
    badge->setScale(0.01, 0.01);
    tweenGroup()->to(badge, {.xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = 250, .easing = engine::easing::outBack});
    header->setY(kTitleY - kRiseBy);
    tweenGroup()->to(header, {.y = kTitleY, .timeMs = 500, .delayMs = kTitleIntroDelayMs, .easing = engine::easing::outBack});
    shine->setAlpha(0);
    tweenGroup()->to(shine, {.alpha = 1, .timeMs = 550, .delayMs = kTitleIntroDelayMs, .easing = engine::easing::inQuad});
    // A light runs once round the wheel. Fields start 100 ms apart and each glows for 400 ms, so
    // neighbours overlap; with 12 fields the starts run from 1000 to 2100 ms.
    for (std::size_t i = 0; i < fields_.size(); ++i) glowIn(i, kGlowMs, 1000 + kGlowStepMs * static_cast<std::int64_t>(i));
    // Closes the circle at the first field, at 2200 ms in the case of 12 fields.
    if (!fields_.empty()) glowIn(0, kGlowMs, 1000 + kGlowStepMs * static_cast<std::int64_t>(fields_.size()));
    // The resting place is read before the stacks are pushed down, as the tween needs it as its
    // goal.
    const double stacksY = stacks->y();
    stacks->setY(stacksY + kRiseBy);
    tweenGroup()->to(stacks, {.y = stacksY, .timeMs = 500, .delayMs = 500, .easing = engine::easing::outQuad});
    ring->setAlpha(0);
    if (joker_) {
        ring->setScale(0.9, 0.9);
        tweenGroup()->to(ring, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = 1050, .easing = engine::easing::inQuad});
    } else {
        ring->setScale(0.2, 0.2);
        tweenGroup()->to(ring, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 1000, .delayMs = 650, .easing = engine::easing::outBack});
    }
    // Wheel and frame get the same offset, time and easing so that they rise as one piece. They
    // arrive at 200 + 750 = 950 ms, before the first field glows at 1000 ms.
    for (const auto& part : {wheel_, border_}) {
        part->setY(kRiseBy);
        tweenGroup()->to(part, {.y = 0, .timeMs = 750, .delayMs = 200, .easing = engine::easing::outBack});
    }
    tweenGroup()->timer(kSpinAtMs, [this] { spin(); });
}

// spin() and onStopped() both go through this list, so what was started is also what gets stopped.
// The button's effect is left out while it is null, as it is before build() and after destroy().
std::vector<std::shared_ptr<wheeleffects::Electric>> JackpotWheelOverlay::effects() const {
    auto all = ringEffects_;
    if (buttonEffect_) all.push_back(buttonEffect_);
    return all;
}

// Two tweens on one alpha, the second delayed until the first is done: time 200 and delay 400
// brighten from 400 to 600 ms and darken from 600 to 800 ms. An index past the last gloss does
// nothing.
void JackpotWheelOverlay::glowIn(std::size_t field, std::int64_t time, std::int64_t delay) {
    if (field >= glosses_.size()) return;
    const auto& gloss = glosses_[field];
    tweenGroup()->to(gloss, {.alpha = 0.4, .timeMs = time, .delayMs = delay});
    tweenGroup()->to(gloss, {.alpha = 0, .timeMs = time, .delayMs = time + delay});
}

// The turn is split at 15 % of the time. For a rest of 1355 degrees the wheel first draws back and
// then reaches 338.75 after 1125 ms, and the remaining 6375 ms slow it down to 1355. The second
// tween's delay equals the first one's length, so the two never drive the rotation together, and
// its end is what calls onStopped().
void JackpotWheelOverlay::spin() {
    // Delayed through the overlay's own timers, so a close cancels them.
    tweenGroup()->timer(300, [] { soundManager->playSFX(kSpinLoop, {.loops = -1, .fadeInMs = 500}); });
    tweenGroup()->timer(500, [] { soundManager->playSFX("ww_wush"); });
    for (const auto& electric : effects()) electric->start();
    const double rest = restRotation(static_cast<int>(fields_.size()), target_, jitter_);
    const auto windUp = static_cast<std::int64_t>(kSpinMs * 0.15);
    tweenGroup()->to(wheel_, {.rotation = rest * 0.25, .timeMs = windUp, .easing = engine::easing::inBack});
    tweenGroup()->to(wheel_, {.rotation = rest, .timeMs = kSpinMs - windUp, .delayMs = windUp, .easing = engine::easing::outCirc,
                              .onComplete = [this](engine::DisplayObject&) { onStopped(); }});
}

void JackpotWheelOverlay::onStopped() {
    // Target 0 means that no field matched the win, so there is none to light.
    if (target_ > 0) {
        for (int k = 0; k < kTargetGlows; ++k) glowIn(static_cast<std::size_t>(target_ - 1), kGlowMs, k * kTargetGlowGapMs);
    }
    for (const auto& electric : effects()) electric->stop();
    soundManager->stopSound(kSpinLoop);
    soundManager->playSFX("win_kling");
    tweenGroup()->timer(50, [] { soundManager->playSFX("normal_win"); });
    tweenGroup()->timer(100, [] { soundManager->playSFX("ww_winbell"); });
    tweenGroup()->timer(kPanelAfterStopMs, [this] { showPanel(); });
}

void JackpotWheelOverlay::showPanel() {
    // One panel per showing: a second one would replace the pointer that destroy() and the refusal
    // callback use.
    if (panel_) return;
    soundManager->stopSound(kSpinLoop);
    soundManager->playSFX("bonus_cash_multi");
    tweenGroup()->timer(500, [] { soundManager->playSFX("big_win2"); });
    const json& record = params().data();
    panel_ = JackpotWheelCollect::init(JackpotWheelCollect::createDataVo(
        numberOr0(jr::field(record, "amount")), [this] { collect(); }, joker_ ? "joker" : "normal"));
    addToContent(panel_->getView());
}

// Without a valid record in the manager or a known game there is nothing to ask the server for, so
// the overlay just closes. A game id of null or an empty string counts as unknown; any other value
// is passed on as it is.
void JackpotWheelOverlay::collect() {
    const json gameId = gameManager->getGameId(jr::getString(params().data(), "gameSlug", "", "jackpotWheel"));
    const bool known = !(gameId.is_string() && gameId.get<std::string>().empty()) && !gameId.is_null();
    if (!jackpotWheelManager->isJackpotDataValid() || !known) {
        uiManager->hideOverlay();
        return;
    }
    jackpotWheelManager->collectJackpot(
        gameId,
        // The answer may come after the back key closed this showing.
        [this, showing = showing_] {
            if (!isShowing(showing)) return;
            // Has to come before the chip sound, which it would otherwise cut off as well.
            soundManager->stopAll();
            soundManager->playSFX("big_chip_fall_short1");
            uiManager->hideOverlay();
        },
        // A refused collect leaves the win to be collected again.
        [this, showing = showing_] {
            if (isShowing(showing) && panel_) panel_->rearm();
        });
}

// The loop is stopped first because ending the tween group does not end a sound that already
// plays.
void JackpotWheelOverlay::destroy() {
    soundManager->stopSound(kSpinLoop);
    if (panel_) panel_->destroy();
    panel_.reset();
    fieldViews_.clear();
    glosses_.clear();
    wheel_.reset();
    border_.reset();
    titleAmount_.reset();
    BaseOverlay::destroy();
    // After the tween group's end: nothing calls back into them any more.
    spotlights_.clear();
    frameLights_ = {};
    ringEffects_.clear();
    buttonEffect_.reset();
}

// The factory makes a new overlay on each call, so build(), which only appends to its lists,
// starts with empty ones.
void registerJackpotWheelOverlay(OverlayRegistry& registry) {
    registry.add(JackpotWheelManager::kWheelOverlay, [] { return std::make_shared<JackpotWheelOverlay>(); });
}
