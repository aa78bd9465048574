/*
 * Draws two layers over the game: one where the player takes a reward or risks it, and one that
 * shows the reward won. Both build on a shared frame, whose open() must run first, because it
 * makes the `tweens_` and the view that text(), button() and unfoldAt() use. Each init() then
 * places its parts at fixed offsets from the screen's centre and staggers their entrances by
 * delays. The buttons call the managers, and closing goes through uiManager. The registry receives
 * factories that create the overlays.
 */
#include "src/view/riskyBar/overlayFrame.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/connectionManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/riskyBarManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

// Cancels pending tweens but removes nothing from the screen; that is left to destroy().
RiskyBarOverlayFrame::~RiskyBarOverlayFrame() {
    if (tweens_) tweens_->cancelAll();
}

void RiskyBarOverlayFrame::open(std::int64_t unfoldAtMs) {
    theme_ = riskyBarManager->themeName();
    tweens_ = TWEEN->createTweenGroup();
    // A holder that still stands is used again; one already removed is replaced.
    if (!group_ || group_->isRemoved()) group_ = engine::Group::create(engine::stage().topLayer().get());
    view_ = kit::_newGrp(group_);
    // With the view at the screen's centre, a darkener at 0, 0 covers the whole screen, and the
    // other positions are offsets from the middle. The darkener is a child, so it unfolds with the
    // view.
    view_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    const auto [w, h] = layoutManager->getActualSize();
    auto darkener = engine::Rect::create(view_.get(), 0, 0, w, h);
    darkener->setFillColor(0, 0, 0, 0.8);
    kit::Utils::stopPropagation(*darkener);
    unfoldAt(view_, unfoldAtMs);
}

// A value that yields no number counts as 0, which lets init() leave out optional lines by a
// simple test for more than zero.
double RiskyBarOverlayFrame::param(const OverlayParams& params, const char* key) {
    return jsonvalues::toNumber(engine::json::field(params.data(), key)).value_or(0);
}

std::shared_ptr<engine::Group> RiskyBarOverlayFrame::text(const std::string& shown, double size, double x, double y,
                                                          const std::string& colour, double width, double fit) {
    kit::TextOption o{.text = kit::Utils::toUpper(shown), .size = size, .font = UiManager::getBoldFont(), .x = x, .y = y};
    // A zero leaves that limit unset, so titles can pass just `width` and column texts just `fit`.
    if (width > 0) o.maxAreaWidth = width;
    if (fit > 0) o.maxWidth = fit;
    auto label = kit::Utils::createBorderTextOption(o, colour, "000000", 1, 0.3);
    view_->insert(label->group());
    return label->group();
}

std::shared_ptr<engine::Group> RiskyBarOverlayFrame::button(const std::string& label, double x, double y,
                                                            const std::string& name, std::function<void()> onTap) {
    auto group = kit::_newGrp(view_);
    group->setName(name);
    group->setPosition(x, y);
    kit::_newImg(group, pack("/layerbutton"));
    kit::TextOption o{.text = kit::Utils::toUpper(label), .size = 8, .font = UiManager::getBoldFont(), .maxWidth = 80};
    group->insert(kit::Utils::createBorderTextOption(o, "FFFFFF", "000000", 1, 0.3)->group());
    group->addTouchListener([onTap = std::move(onTap)](const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Ended && onTap) onTap();
        return true;
    });
    return group;
}

// Flattens the object at once and opens it sideways from atMs on; only the x scale changes. With
// atMs 500 it stays a sliver for half a second. outBack runs a little past full width before it
// settles.
void RiskyBarOverlayFrame::unfoldAt(const std::shared_ptr<engine::DisplayObject>& object, std::int64_t atMs) {
    object->setXScale(0.001);
    tweens_->to(object, {.xScale = 1, .timeMs = kUnfoldMs, .delayMs = atMs, .easing = engine::easing::outBack});
}

// The delay runs in soundManager, not in `tweens_`, so cancelling the tweens does not stop a sound
// already asked for.
void RiskyBarOverlayFrame::sound(const std::string& name, std::int64_t atMs) {
    soundManager->playDelayedSound(pack("/sounds/" + name), atMs);
}

// The player's close: it asks the busy question, so a choice under way keeps the layer.
void RiskyBarOverlayFrame::close() { uiManager->closeByPlayer(); }

// The whole holder goes, so a failed opening, which destroys first, leaves
// nothing on the top layer; the next opening makes a new one.
void RiskyBarOverlayFrame::destroy() {
    // The group pointers are tested and then cleared, so a second call finds nothing left to
    // remove.
    if (tweens_) tweens_->cancelAll();
    if (view_) view_->removeSelf();
    view_.reset();
    if (group_) group_->removeSelf();
    group_.reset();
}

void RiskyBarOverlayFrame::toFront() {
    if (group_) group_->toFront();
}

void RiskyBarRiskOverlay::init(const OverlayParams& params) {
    choosing_ = false;
    open(kViewAtMs);
    sound("pop_riskoverlay", 150);
    kit::_newImg(view(), pack("/riskbg"));
    text(kit::S_("riskbarevent.riskviewtitle"), 14, 0, -78, "FFFFFF", 300);
    text(kit::S_("riskbarevent.risksubtitle"), 11, 0, -60, "FFFFFF", 200);
    // Columns 140 wide, centred at -75 and 75, end at -5 and 5, which leaves 10 between them.
    constexpr double kLeft = -75, kRight = 75, kColumn = 140;
    const std::string white = "FFFFFF";
    text(kit::S_("riskbarevent.takerewardtitle"), 9, kLeft, -36, white, 0, kColumn);
    text(kit::S_("riskbarevent.takerisktitle"), 9, kRight, -36, white, 0, kColumn);
    text(kit::S_("riskbarevent.takereward"), 8, kLeft, -20, white, 0, kColumn);
    text(kit::S_("riskbarevent.takerisk"), 8, kRight, -20, white, 0, kColumn);

    const double rewardChips = param(params, "rewardChips"), rewardLoyalty = param(params, "rewardLoyalty");
    const double riskChips = param(params, "riskChips"), riskLoyalty = param(params, "riskLoyalty");
    auto amount = text(kit::Utils::formatNumber(rewardChips) + " " + kit::S_("rewards.reward_chips"), 16, kLeft, 2, kGold,
                       0, kColumn);
    amount->setName("riskoverlay.reward");
    unfoldAt(amount, kRewardAtMs);
    // The loyalty line is left out for zero, and otherwise unfolds together with the chips above
    // it.
    if (rewardLoyalty > 0) {
        auto line = text(kit::Utils::formatNumber(rewardLoyalty) + " " + kit::S_("loyalty.benefitname_statepoints"), 10,
                         kLeft, 22, white, 0, kColumn);
        line->setName("riskoverlay.reward.loyalty");
        unfoldAt(line, kRewardAtMs);
    }
    auto risk = text(kit::S_("riskbarevent.rewardchips", {{"amount", kit::Utils::formatNumber(riskChips)}}), 16, kRight,
                     2, kGold, 0, kColumn);
    risk->setName("riskoverlay.risk");
    unfoldAt(risk, kRiskAtMs);
    if (riskLoyalty > 0) {
        auto line = text(kit::S_("riskbarevent.rewardloyalty", {{"amount", kit::Utils::formatNumber(riskLoyalty)}}), 10,
                         kRight, 22, white, 0, kColumn);
        line->setName("riskoverlay.risk.loyalty");
        unfoldAt(line, kRiskAtMs);
    }
    // Each choice is a spend: the layer stays until its answer, so that a
    // refusal or "not known yet" shows over it, then goes.
    auto closeOnAnswer = [this, alive = std::weak_ptr<engine::Group>(view())] {
        // The answer may come late. If the layer's group is gone the lock fails, and if this
        // object has opened again view() is a different group, so an old answer cannot close a new
        // layer. `this` is touched only after the lock has succeeded.
        if (auto shown = alive.lock(); shown && shown == view()) close();
    };
    unfoldAt(button(kit::S_("riskbarevent.takerewardbutton"), kLeft, 62, "riskoverlay.collect",
                    [this, closeOnAnswer] {
                        if (choosing_) return;
                        // Both buttons share this flag. It is set before the request, so a second
                        // tap on either cannot send another spend while the answer is pending.
                        choosing_ = true;
                        riskyBarManager->requestCollectReward(closeOnAnswer, closeOnAnswer);
                    }),
             kCollectButtonAtMs);
    unfoldAt(button(kit::S_("riskbarevent.takeriskbutton"), kRight, 62, "riskoverlay.takerisk",
                    [this, closeOnAnswer] {
                        if (choosing_) return;
                        choosing_ = true;
                        riskyBarManager->requestTriggerRisk(closeOnAnswer, closeOnAnswer);
                    }),
             kRiskButtonAtMs);

    // The close button stands near the screen's top right corner.
    auto closeButton = kit::_newImg(view(), "popup/btn_close");
    closeButton->setName("riskoverlay.close");
    const auto [w, h] = layoutManager->getActualSize();
    // On a 480 by 320 screen the button stands at 222, -140: 18 in from the right edge and 20 down
    // from the top.
    closeButton->setPosition(w / 2 - 18, -h / 2 + 20);
    closeButton->setXScale(0.001);
    closeButton->setYScale(0.001);
    // unfoldAt() widens only x; this button grows both ways, hence its own tween, which starts
    // together with the risk button's.
    tweens_->to(closeButton, {.xScale = 1, .yScale = 1, .timeMs = kUnfoldMs, .delayMs = kRiskButtonAtMs,
                              .easing = engine::easing::outBack});
    closeButton->addTapListener([this](const engine::TapEvent&) {
        close();
        return true;
    });
}

void RiskyBarRewardOverlay::init(const OverlayParams& params) {
    open(0);
    sound("risktopwin", 50);
    kit::_newImg(view(), pack("/winbg"));
    text(kit::S_("riskbarevent.getrewardtitle"), 14, 0, -66, "FFFFFF", 300);
    text(kit::S_("riskbarevent.getreardsubtitle"), 11, 0, -48, "FFFFFF", 200);
    const double level = param(params, "riskLevel");
    // Level 0, also the result of a missing value, drops the line; the others keep their fixed
    // places.
    if (level > 0) {
        text(kit::S_("riskbarevent.getrewardrisklevel", {{"level", kit::Utils::formatNumber(level)}}), 9, 0, -32)
            ->setName("rewardoverlay.level");
    }
    text(kit::S_("riskbarevent.takereward"), 8, 0, -16);
    auto chips = text(kit::S_("riskbarevent.rewardchips", {{"amount", kit::Utils::formatNumber(param(params, "rewardChips"))}}),
                      16, 0, 6, kGold);
    chips->setName("rewardoverlay.chips");
    popAt(chips, kChipsAtMs);
    const double loyalty = param(params, "riskLoyalty");
    if (loyalty > 0) {
        auto line = text(kit::S_("riskbarevent.rewardloyalty", {{"amount", kit::Utils::formatNumber(loyalty)}}), 10, 0, 28);
        line->setName("rewardoverlay.loyalty");
        popAt(line, kLoyaltyAtMs);
    }
    unfoldAt(button(kit::S_("bigwinner.winlayer_button"), 0, 60, "rewardoverlay.forward",
                    [this] {
                        // Its reply brings the player's data and the new record.
                        connectionManager->makeHeartbeat();
                        close();
                    }),
             kButtonAtMs);
}

void RiskyBarRewardOverlay::popAt(const std::shared_ptr<engine::DisplayObject>& object, std::int64_t atMs) {
    object->setXScale(0.001);
    // Two tweens in a row drive the same scale: the second waits kPopMs longer, so it starts as
    // the first ends and brings 1.3 back to 1. For atMs 500 the sound comes at 600.
    tweens_->to(object, {.xScale = 1.3, .timeMs = kPopMs, .delayMs = atMs, .easing = engine::easing::outBack});
    tweens_->to(object, {.xScale = 1, .timeMs = kPopMs, .delayMs = atMs + kPopMs, .easing = engine::easing::outBack});
    sound("pop_reward", atMs + 100);
}

// Nothing is built here: each run of a factory makes a fresh overlay with its own state.
void registerRiskyBarOverlays(OverlayRegistry& registry) {
    registry.add(RiskyBarManager::kRiskOverlay, [] { return std::make_shared<RiskyBarRiskOverlay>(); });
    registry.add(RiskyBarManager::kRewardOverlay, [] { return std::make_shared<RiskyBarRewardOverlay>(); });
}
