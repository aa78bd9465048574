#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Forward.h"
#include "utils/kit/TextKit.h"

// What the loyalty screens share: the darkener that swallows every touch,
// the dark title bar of a block, texts in capitals and the reaction to a
// finger lifted on a control.
class TweenGroup;

namespace loyaltyscreen {

// A full-screen black field at alpha over the visible screen, taking every
// touch and tap so nothing below reacts.
std::shared_ptr<engine::DisplayObject> darkener(engine::Group& parent, double alpha);
// A dark bar `width` wide with the title at its left; with wrap a long
// title wraps and the bar grows with it. Its top edge is at y; returns its
// height.
double titleBar(engine::Group& parent, const std::string& title, double width, double y, bool wrap = false);
std::shared_ptr<kit::TextObject> text(engine::Group& parent, const std::string& text, double size, double y,
                                      double maxWidth);
// fn when a touch ends on object; every phase is taken.
void onTouchEnded(engine::DisplayObject& object, std::function<void()> fn);
std::string upper(const std::string& slug);
// The entry of an element: from dy away (and scale 0.1 with grow) and
// transparent to its place, full size and opaque. Nothing for null.
void comeIn(TweenGroup& tweens, const std::shared_ptr<engine::Group>& object, double dy, bool grow,
            std::int64_t timeMs, std::int64_t delayMs, double (*easing)(double));
// The colour text of a design value, fallback when it holds none.
std::string designHex(std::string_view id, const std::string& fallback);

}  // namespace loyaltyscreen
