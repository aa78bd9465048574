/*
 * Draws one stage's spot on the map, the bubble for a locked field and the star count text. A spot
 * stacks its parts in layers 0 to 3 under a touch area: position marker, button with number,
 * stars, collectable badge. updateData compares the manager's state with what was last drawn and
 * rebuilds just the layers whose value changed, so running swings elsewhere are not restarted. The
 * bubble belongs to no spot: one shared holder keeps it, so at most one is held at a time.
 */
#include "src/view/roadtovegasv2/component/mapspot.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/roadtovegas/legs.h"
#include "src/view/roadtovegasv2/assets.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

// Half a pulse: callers pass twice this, so one swing out and back takes 1400 ms.
constexpr std::int64_t kPulseMs = 700;
// The stay is counted from the moment the bubble is shown, not from the end of its entry: full
// size at 500 ms, shrinking from 2000, gone at 2500.
constexpr std::int64_t kBubbleInMs = 500, kBubbleStayMs = 2000;

// A property that swings to its peak and back in two half periods, without end.
void swing(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& object, engine::transition::Params params) {
    params.easing = engine::easing::continuousLoop;
    params.iterations = -1;
    tweens.to(object, std::move(params));
}

std::shared_ptr<kit::TextObject> number(engine::Group& parent, std::int64_t stage, double size, double x, double y,
                                        const std::string& colour, double alpha) {
    kit::TextOption o;
    o.text = std::to_string(stage);
    o.font = FNT->bold();
    o.size = size;
    o.x = x;
    o.y = y;
    o.color = colour;
    auto text = kit::Utils::createTextOption(&parent, o);
    text->setAlpha(alpha);
    return text;
}

// Returned by reference, so callers replace or clear the one shared bubble through it.
std::shared_ptr<engine::Group>& bubbleHolder() {
    static std::shared_ptr<engine::Group> bubble;
    return bubble;
}

}  // namespace

std::shared_ptr<RoadToVegasMapSpot> RoadToVegasMapSpot::init(std::int64_t stage,
                                                             std::function<void(std::int64_t)> onPress) {
    auto spot = std::make_shared<RoadToVegasMapSpot>();
    spot->stage_ = stage;
    spot->onPress_ = std::move(onPress);
    spot->tweens_ = TWEEN->createTweenGroup();
    spot->view_ = kit::_newGrp();
    engine::screenkinds::tag(spot->view_, "view-module", kModule);
    spot->view_->setName("roadtovegasv2.map.spot." + std::to_string(stage));
    // The layers go in before the button, so the touch area lies on top of them, and freshLayer
    // keeps that order.
    for (auto& layer : spot->layers_) layer = kit::_newGrp(spot->view_);
    auto area = engine::Rect::create(nullptr, 0, 0, 60, 45);
    area->setFillColor(0, 0, 0, 0);
    // The button lives in the view the spot owns; a strong pointer in its callback would form a
    // cycle and the spot would never be freed.
    std::weak_ptr<RoadToVegasMapSpot> weak = spot;
    auto button = kit::TouchGroupButton::create(area, [weak] {
        if (auto self = weak.lock()) self->press();
    });
    spot->view_->insert(button->view());
    spot->updateData();
    return spot;
}

RoadToVegasMapSpot::~RoadToVegasMapSpot() { destroy(); }

void RoadToVegasMapSpot::press() {
    if (view_ && onPress_) onPress_(stage_);
}

// Swaps a layer for an empty one at the same depth, so a rebuilt button stays below the stars and
// the badge. Needs a live view_, which updateData checks first.
std::shared_ptr<engine::Group> RoadToVegasMapSpot::freshLayer(int index) {
    auto& layer = layers_[index];
    // The index has to be read while the layer is still in the view.
    const auto at = static_cast<std::size_t>(view_->indexOf(*layer));
    tweens_->cancel(layer);
    // Swings run without end, so they must be cancelled before their images are dropped. Just
    // direct children are covered: an animated object nested deeper would keep its tween.
    for (const auto& child : layer->children()) tweens_->cancel(child);
    layer->removeSelf();
    layer = kit::_newGrp();
    view_->insert(at, layer);
    return layer;
}

void RoadToVegasMapSpot::updateData() {
    if (!view_) return;
    auto& rtv = *roadToVegasManager;
    const bool running = rtv.isRunning(stage_);
    if (running_ != running) {
        running_ = running;
        auto layer = freshLayer(0);
        if (running) {
            auto marker = kit::_newImg(layer, roadToVegasV2Asset("/map/spot_position"));
            marker->setY(4);
            swing(*tweens_, marker, {.xScale = 1.03, .yScale = 1.03, .timeMs = 2 * kPulseMs});
            // Scale and brightness are separate tweens on one image; the second starts only if the
            // effect could be set, and the marker still swings in size without it.
            if (engine::setFillEffect(*marker, "brightness")) {
                swing(*tweens_, marker, {.effect = {{"intensity", 0.3}}, .timeMs = 2 * kPulseMs});
            }
        }
    }
    const bool startable = rtv.isStartable(stage_);
    if (startable_ != startable) {
        startable_ = startable;
        auto layer = freshLayer(1);
        const int stage = static_cast<int>(stage_);
        const auto& shadowColour = themeManager->getDesignValueById(roadToVegasShadowKey(stage, startable));
        const auto& shadowAlpha = themeManager->getDesignValueById(roadToVegasShadowAlphaKey(startable));
        // A theme value that is absent or of another type falls back to black at 0.6.
        const std::string shadow = shadowColour.is_string() ? shadowColour.get<std::string>() : "000000";
        const double alpha = shadowAlpha.is_number() ? shadowAlpha.get<double>() : 0.6;
        pulses_ = false;
        if (startable) {
            kit::_newImg(layer, roadToVegasV2Asset("/map/btn_grey"));
            auto shape = kit::_newImg(layer, roadToVegasV2Asset("/map/btn_grey_shape"));
            shape->setY(-3);
            shape->setName("roadtovegasv2.map.spot.shape");
            const auto rgb = kit::Utils::hex2rgb(roadToVegasLegTint(stage));
            engine::setTint(*shape, {rgb.r, rgb.g, rgb.b, 0.4});
            if (rtv.getCollectedStars(stage_) == 0 && engine::setFillEffect(*shape, "brightness")) {
                swing(*tweens_, shape, {.effect = {{"intensity", 0.6}}, .timeMs = 2 * kPulseMs});
                pulses_ = true;
            }
            // The shadow goes in first, larger and one unit down and right, so the white number
            // lies over it.
            number(*layer, stage_, 20, 1, 1, shadow, alpha);
            number(*layer, stage_, 18, 0, 0, "ffffff", 0.8);
        } else {
            // Without the button picture the number stands alone, 7 lower.
            number(*layer, stage_, 18, 0, 7, shadow, alpha);
            number(*layer, stage_, 18, 0, 7, "e6e6e6", 0.8);
        }
    }
    // Zero leaves the fresh layer empty, and three or more draw three stars: a count of 5 looks
    // like 3.
    const int stars = rtv.getCompletedAndCollectedStars(stage_);
    if (stars_ != stars) {
        stars_ = stars;
        auto layer = freshLayer(2);
        auto star = [&layer](double x, double y, double scale) {
            auto icon = kit::_newImg(layer, roadToVegasV2Asset("/map/ico_star"));
            icon->setPosition(x, y);
            icon->setScale(scale, scale);
        };
        const double top = -24;
        if (stars == 1) star(0, top, 1);
        if (stars == 2) {
            star(-8, top, 1);
            star(8, top, 1);
        }
        if (stars >= 3) {
            star(-13, top, 0.8);
            star(13, top, 0.8);
            // Drawn last so the full-size middle star overlaps the two smaller ones, and 2 higher,
            // at -26.
            star(0, top - 2, 1);
        }
    }
    const bool collectable = rtv.hasCollectableStarsByStageId(stage_);
    // When nothing is left to collect, the fresh layer alone removes the badge and its swing.
    if (collectable_ != collectable) {
        collectable_ = collectable;
        auto layer = freshLayer(3);
        if (collectable) {
            auto badge = kit::_newImg(layer, roadToVegasV2Asset("/map/ico_collectable_b"));
            badge->setY(17);
            swing(*tweens_, badge, {.xScale = 1.2, .yScale = 1.2, .timeMs = 2000});
        }
    }
}

// May run more than once, as the destructor calls it too. Afterwards updateData and press do
// nothing, because both check view_.
void RoadToVegasMapSpot::destroy() {
    if (tweens_) tweens_->cancelAll();
    if (view_) view_->removeSelf();
    view_.reset();
    for (auto& layer : layers_) layer.reset();
}

// --- The lock bubble ------------------------------------------------------------------------------

namespace roadtovegasv2 {

// Replaces a bubble still on show, so quick repeated calls restart it instead of stacking.
// Position and parent are left to the caller.
std::shared_ptr<engine::Group> showLockBubble() {
    auto& held = bubbleHolder();
    if (held) {
        TWEEN->cancel(held);
        held->removeSelf();
    }
    auto bubble = kit::_newGrp();
    bubble->setName("roadtovegasv2.map.lockbubble");
    kit::_newImg(bubble, roadToVegasV2Asset("/info_layer/bg_infolayer"));
    kit::TextOption o;
    o.text = kit::S_("journeyv2.map_lockfield");
    o.size = 10;
    o.maxAreaWidth = 130;
    bubble->insert(kit::Utils::createGlowTextOption(o, "ffcd44", "000000")->group());
    kit::Utils::stopPropagation(*bubble);
    bubble->setScale(0.5, 0.5);
    bubble->setAlpha(0);
    TWEEN->to(bubble, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = kBubbleInMs, .easing = engine::easing::outBack});
    std::weak_ptr<engine::Group> weak = bubble;
    // Both tweens drive alpha and scale, so this delay must stay longer than the entry's 500 ms or
    // they would pull against each other.
    TWEEN->to(bubble, {.alpha = 0,
                       .xScale = 0.01,
                       .yScale = 0.01,
                       .timeMs = kBubbleInMs,
                       .delayMs = kBubbleStayMs,
                       .easing = engine::easing::inQuart,
                       .onComplete = [weak](engine::DisplayObject&) {
                           auto shown = weak.lock();
                           if (!shown) return;
                           shown->removeSelf();
                           // A newer bubble may have taken the holder by now; it is cleared only
                           // if it still holds this one.
                           if (bubbleHolder() == shown) bubbleHolder().reset();
                       }});
    held = bubble;
    soundManager->playSFX(roadToVegasV2Asset("/sounds/infobubble"));
    return bubble;
}

// Null when no bubble is held; one that is shrinking away still counts until its tween completes.
std::shared_ptr<engine::Group> currentLockBubble() { return bubbleHolder(); }

}  // namespace roadtovegasv2

// --- The star count ---------------------------------------------------------------------------------

std::shared_ptr<RoadToVegasStarCountInfo> RoadToVegasStarCountInfo::init() {
    auto info = std::make_shared<RoadToVegasStarCountInfo>();
    info->view_ = kit::_newGrp();
    info->view_->setName("roadtovegasv2.map.starcount");
    kit::TextOption o;
    o.text = "0/0";
    o.font = FNT->bold();
    o.size = 14;
    o.color = "ffcd44";
    info->text_ = kit::Utils::createTextOption(info->view_.get(), o);
    return info;
}

// Shows "0/0" unless both numbers are known. Values are rounded before the count range is applied,
// so 6.6 of 21 reads "7/21".
void RoadToVegasStarCountInfo::updateStars(std::optional<double> value, std::optional<double> maximum) {
    if (!text_) return;
    if (!value || !maximum) return text_->setText("0/0");
    text_->setText(fmt::format("{}/{}", static_cast<long long>(engine::json::wholeNumber(std::round(*value), 0, engine::json::range::kCount, "journey:stars")),
                               static_cast<long long>(engine::json::wholeNumber(std::round(*maximum), 0, engine::json::range::kCount, "journey:stars"))));
}

void RoadToVegasStarCountInfo::show(bool visible) {
    if (view_) view_->setVisible(visible);
}

// Empty after destroy, which tells a dropped text from one showing "0/0".
std::string RoadToVegasStarCountInfo::starCountText() const { return text_ ? text_->text() : ""; }

// Resetting both pointers turns later updateStars and show calls into no-ops.
void RoadToVegasStarCountInfo::destroy() {
    if (view_) view_->removeSelf();
    view_.reset();
    text_.reset();
}
