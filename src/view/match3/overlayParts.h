#pragma once

// What the match-three overlay's own source files share; included by them
// alone.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/display/DisplayObject.h"
#include "engine/input/TouchEvent.h"
#include "src/view/match3/overlay.h"
#include "utils/kit/TextKit.h"

namespace match3parts {

// The grid's middle row, from the overlay's centre: the win plate stands
// there so that it covers all three rows and leaves the headline above it.
inline constexpr double kGridY = 22;

// An invisible rectangle that takes touches.
std::shared_ptr<engine::DisplayObject> tapArea(engine::Group* parent, double w, double h);
// A looping two-frame animation of a sheet drawn at `scale`; the still
// picture when the sheet cannot be read.
std::shared_ptr<engine::DisplayObject> sheetAnimation(const std::string& path, double frameW, double frameH,
                                                      std::int64_t loopMs, bool play, double scale);
kit::TextOption textOf(const std::string& text, double size, double y = 0);
// The layers that a tap anywhere moves on have no button: this line says so.
kit::TextOption tapHintOf(double y);
// A note in pale gold, at most 250 wide, that tells why a tap did nothing.
kit::TextOption noteOf(const std::string& text, double y);

}  // namespace match3parts

template <class Fn>
auto Match3Overlay::guarded(Fn fn) {
    std::weak_ptr<Overlay> weak = weak_from_this();
    return [weak, showing = showing_, fn = std::move(fn)](auto&&... args) {
        auto self = std::static_pointer_cast<Match3Overlay>(weak.lock());
        if (!self || self->showing_ != showing || self->isDestroyed()) return;
        fn(*self, std::forward<decltype(args)>(args)...);
    };
}

template <class Fn>
void Match3Overlay::onTap(const std::shared_ptr<engine::DisplayObject>& object, Fn fn) {
    auto run = guarded(std::move(fn));
    object->addTapListener([run](const engine::TapEvent&) {
        run();
        return true;
    });
}
