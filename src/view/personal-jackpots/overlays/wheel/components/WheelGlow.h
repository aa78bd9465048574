#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;

namespace pjpwheel {

// The neon ring around one of the wheel's rings: a sweep of light along it
// through the highlight mask, and for the outer ring the neon band that
// lights up while the wheel turns.
class WheelGlow {
public:
    static constexpr const char* kHighlightMask = "assets/masks/personal-jackpots/mask_highlight.png";

    WheelGlow(const std::shared_ptr<TweenGroup>& tween, const std::string& type);
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // One sweep of light around the ring.
    void startInit();
    // At a spin start: the neon band fades in and one sweep runs.
    void startGlow();
    // As the wheel slows for its stop: the neon band fades out.
    void stopGlow();
    // Keeps the neon band's light where the outer ring stands.
    void setWheelRotation(double rotation);

    const std::shared_ptr<engine::DisplayObject>& sweep() const { return overexposed_; }
    // Null for the inner ring.
    const std::shared_ptr<engine::Group>& neon() const { return neon_; }

private:
    std::shared_ptr<TweenGroup> tween_;
    std::shared_ptr<engine::Group> view_, neon_;
    std::shared_ptr<engine::DisplayObject> overexposed_;
};

}  // namespace pjpwheel
