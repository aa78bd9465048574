/*
 * Shows the next stage's treasure falling onto a ribbon in a panel, then sends it off again when
 * the button is pressed. Building sets up the hidden starting poses, and a short timer then starts
 * the entry animation that brings them to rest. A press on the button replaces the entry with the
 * exit animation, whose last tween destroys the layer. Destroying it is what runs the callback, so
 * the board gets control back only after the layer is torn down.
 */
#include "src/view/boardgame/overlays/nextRoundLayer.h"

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace easing = engine::easing;

namespace {
// The treasure comes to rest standing on the leather strap.
constexpr double kRibbonY = 30, kButtonY = 120, kTreasureY = -2;
}

// Returns a text key, not a text: 2 gives "boardgame.layer_goal_treasure_2". build() translates it
// and puts the result into the goal sentence as its type.
std::string NextRoundLayer::goalTypeSlug(int nextRound) {
    return "boardgame.layer_goal_treasure_" + std::to_string(nextRound);
}

std::shared_ptr<NextRoundLayer> NextRoundLayer::create(Params params) {
    std::shared_ptr<NextRoundLayer> layer(new NextRoundLayer(params.theme));
    // The theme was copied into the constructor before this move, which empties the local params.
    // build() reads params_, so it has to come after.
    layer->params_ = std::move(params);
    layer->build();
    layer->later(kEntryAfterMs, [raw = layer.get()] { raw->tweenIn(); });
    return layer;
}

// Leaves everything in its pose from before the entry: backdrop, glow, subtitle and button at
// alpha 0, the panel shrunk to a hundredth, the treasure a full screen height above the centre.
// tweenIn() relies on these values as its starting points.
void NextRoundLayer::build() {
    auto dark = engine::Rect::create(view_.get(), 0, 0, kit::_screenWidth(), kit::_screenHeight());
    dark->setFillColor(0, 0, 0);
    dark->setAlpha(0);
    dark->addTouchListener([](const engine::TouchEvent&) { return true; });
    dark_ = dark;
    panel_ = kit::_newGrp(view_);
    themeImage(panel_, "layer_nextround_background");
    glow_ = makeGlowPair(panel_.get());
    for (const auto& copy : {glow_.first, glow_.second}) copy->setAlpha(0);
    const std::string n = std::to_string(params_.nextRound);
    kit::Utils::createTextOption(panel_.get(),
                                 {.text = kit::S_("boardgame.layer_goal_text", {{"type", kit::S_(goalTypeSlug(params_.nextRound))}}),
                                  .size = 14, .font = UiManager::getBoldFont(), .color = "ffffff", .y = 80,
                                  .maxWidth = 300});
    ribbon_ = themeImage(panel_, "layer_nextround_leder");
    themeImage(panel_, "layer_nextround_title-" + kit::_locale())->setY(-120);
    subtitle_ = themeImage(panel_, "layer_nextround_subtitle-" + kit::_locale());
    subtitle_->setY(-90);
    subtitle_->setAlpha(0);
    subtitle_->setScale(0.01, 0.01);
    button_ = kit::_newGrp(panel_);
    button_->setName("boardgame.nextround.go");
    themeImage(button_, "layer_nextround_button2");
    kit::Utils::createTextOption(button_.get(), {.text = kit::S_("boardgame.layer_goal_button"), .size = 16,
                                                 .font = UiManager::getBoldFont(), .color = "ffffff",
                                                 .shadowColor = "000000"});
    button_->setAlpha(0);
    button_->setY(kButtonY - 30);
    std::weak_ptr<BoardPiece> weak = weak_from_this();
    // Reacts when the finger goes down, not when it lifts. Further touches end in collect(), which
    // acts once.
    button_->addTouchListener([weak](const engine::TouchEvent& event) {
        auto self = std::static_pointer_cast<NextRoundLayer>(weak.lock());
        if (self && event.phase == engine::TouchPhase::Began) self->collect();
        return true;
    });
    panel_->setScale(0.01, 0.01);
    // The treasure hangs on the view and not on the panel, so the panel's scaling on entry and its
    // sinking and fading on exit leave it alone.
    treasure_ = themeImage(view_, "layer_nextround_treasure_" + n);
    treasure_->setPosition(0, -kit::_screenHeight());
    treasure_->setRotation(-30);
}

// The delays form one timeline, so moving one step means moving its neighbours. The treasure falls
// from 600 to 1200 ms with its sound at 1100. Subtitle and glow start at 1150, around the landing,
// and the button is at rest at 1600.
void NextRoundLayer::tweenIn() {
    sound("treasureOpenNewRound");
    tweens_->to(dark_, {.alpha = 0.4, .timeMs = 300, .easing = easing::inCirc});
    tweens_->to(panel_, {.xScale = 1, .yScale = 1, .timeMs = 800, .easing = easing::outBack});
    tweens_->to(treasure_, {.y = kTreasureY, .xScale = 0.55, .yScale = 0.55, .rotation = 0, .timeMs = 600,
                            .delayMs = 600, .easing = easing::inCirc});
    later(1100, [] { sound("treasurefall"); });
    ribbon_->setY(kRibbonY - 60);
    // The ribbon first settles at 40, ten below its rest, and from 1150 to 1350 ms rises back to
    // 30, as if it gave under the landing treasure.
    tweens_->to(ribbon_, {.y = kRibbonY + 10, .timeMs = 600, .delayMs = 100, .easing = easing::outBack});
    tweens_->to(ribbon_, {.y = kRibbonY, .timeMs = 200, .delayMs = 1150});
    tweens_->to(subtitle_, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 400, .delayMs = 1150, .easing = easing::outBack});
    later(1150, [this] { enterGlowPair(glow_); });
    tweens_->to(button_, {.y = kButtonY, .alpha = 1, .timeMs = 400, .delayMs = 1200, .easing = easing::outBack});
}

void NextRoundLayer::collect() {
    if (destroyed_ || collected_) return;
    collected_ = true;
    // A press can come while the entry is still running. Its tweens must stop first, or they would
    // pull the panel and the treasure back against the exit.
    tweens_->cancelAll();
    tweens_->to(panel_, {.y = 300, .alpha = 0, .timeMs = 500, .easing = easing::outCirc});
    later(175, [] { sound("treasure_flight_up"); });
    // Ends at 100 + 600 = 700 ms, later than the panel's 500 ms, so destroying the layer on
    // completion cuts no exit short.
    tweens_->to(treasure_, {.y = -kit::_screenHeight(), .alpha = 0, .xScale = 1.5, .yScale = 1.5, .timeMs = kFlightMs,
                            .delayMs = kFlightAfterMs, .easing = easing::inBack,
                            .onComplete = [this](engine::DisplayObject&) { destroy(); }});
}

// Also runs the callback when the layer is destroyed without a press on the button.
void NextRoundLayer::destroy() {
    if (destroyed_) return;
    // Holds the layer until this method returns, since the teardown or the callback may drop the
    // last other reference to it.
    auto self = shared_from_this();
    BoardPiece::destroy();
    // Moved out and cleared before the call, so the function can run once at most and no longer
    // depends on the layer's fields.
    auto callback = std::move(params_.callback);
    params_.callback = nullptr;
    if (callback) callback();
}
