/*
 * Shared building blocks for the loyalty screens: input blocking, text and title bars, and entry
 * tweens. The helpers keep no state; they add objects to the caller's parent or tween in the
 * caller's group. Layout, theme and texts come from global managers, which must exist before a
 * screen is built.
 */
#include "src/view/loyalty/screenKit.h"

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include <nlohmann/json.hpp>

#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

namespace loyaltyscreen {

namespace {
constexpr double kTitleSize = 16, kTitlePad = 10, kTitleMinHeight = 34;
}

std::shared_ptr<engine::DisplayObject> darkener(engine::Group& parent, double alpha) {
    // Rectangles are placed by their centre, so this covers the screen only when the parent's
    // origin is the screen's centre.
    const auto [w, h] = layoutManager->getActualSize();
    auto rect = engine::Rect::create(&parent, 0, 0, w, h);
    rect->setFillColor(0, 0, 0);
    rect->setAlpha(alpha);
    rect->setHitTestable(true);
    rect->addTouchListener([](const engine::TouchEvent&) { return true; });
    rect->addTapListener([](const engine::TapEvent&) { return true; });
    return rect;
}

double titleBar(engine::Group& parent, const std::string& title, double width, double y, bool wrap) {
    kit::TextOption option{.text = title, .size = kTitleSize, .font = "Lato-Bold", .color = "ffffff", .align = "left",
                           .anchorX = 0, .anchorY = 0};
    if (wrap) {
        option.maxAreaWidth = width - 2 * kTitlePad;
    } else {
        option.maxWidth = width - 2 * kTitlePad;
    }
    // Made without a parent because its measured height sizes the bar; inserting it after the bar
    // puts it on top.
    auto label = kit::Utils::createTextOption(nullptr, option);
    // A label 20 high keeps the minimum, max(34, 30) = 34; a wrapped one 40 high gives 50, with 5
    // units above and below.
    const double height = std::max(kTitleMinHeight, label->getHeight() + kTitlePad);
    auto bar = engine::Rect::create(&parent, 0, y + height / 2, width, height);
    bar->setFillColor(0.1, 0.04, 0.14);
    bar->setAlpha(0.9);
    parent.insert(label->group());
    label->group()->setPosition(-width / 2 + kTitlePad, y + kTitlePad / 2);
    return height;
}

std::shared_ptr<kit::TextObject> text(engine::Group& parent, const std::string& value, double size, double y,
                                      double maxWidth) {
    auto label = kit::Utils::createTextOption(&parent, {.text = value, .size = size, .color = "ffffff",
                                                        .maxAreaWidth = maxWidth});
    label->group()->setY(y);
    return label;
}

void onTouchEnded(engine::DisplayObject& object, std::function<void()> fn) {
    object.addTouchListener([fn = std::move(fn)](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::Ended) fn();
        return true;
    });
}

std::string designHex(std::string_view id, const std::string& fallback) {
    // A value that is not a string, or is an empty one, yields the fallback.
    const auto& value = themeManager->getDesignValueById(id);
    return value.is_string() && !value.get<std::string>().empty() ? value.get<std::string>() : fallback;
}

void comeIn(TweenGroup& tweens, const std::shared_ptr<engine::Group>& object, double dy, bool grow,
            std::int64_t timeMs, std::int64_t delayMs, double (*easing)(double)) {
    if (!object) return;
    // The current y is the destination, so place the object before calling; a second call during
    // the entry would take the shifted y as its goal. With y 40 and dy 100 it starts at 140 and
    // moves to 40.
    const double y = object->y();
    object->setY(y + dy);
    object->setAlpha(0);
    if (grow) object->setScale(0.1, 0.1);
    // With grow the scale ends at 1 whatever it was before; without it the scale is left alone.
    tweens.to(object, {.y = y, .alpha = 1.0, .xScale = grow ? std::optional(1.0) : std::nullopt,
                       .yScale = grow ? std::optional(1.0) : std::nullopt, .timeMs = timeMs, .delayMs = delayMs,
                       .easing = easing});
}

std::string upper(const std::string& slug) { return kit::Utils::toUpper(kit::S_(slug)); }

}  // namespace loyaltyscreen
