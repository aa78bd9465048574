#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "engine/transition/Easing.h"

class TweenGroup;
namespace kit {
class TextObject;
}

namespace pjpwheel {

class WheelGlow;

// The centre of the wheel: the spin button with its arrows, the lock while
// no draw may start yet, the number marker and the zero-draw badge.
class SpinControl : public std::enable_shared_from_this<SpinControl> {
public:
    enum class State { Hidden, Locked, Ready, Spinning };
    static constexpr const char* kSpinButton = "pjp.wheel.spin";
    static constexpr const char* kLockBlock = "pjp.wheel.lock";
    static constexpr const char* kZeroBadge = "pjp.wheel.zerobadge";
    static constexpr const char* kArrowMask = "assets/masks/particle_sparkle_mask.png";
    // Where an arrow's mask waits while the arrow is hidden.
    static constexpr double kArrowMaskAway = 60;

    static std::shared_ptr<SpinControl> create(const std::shared_ptr<TweenGroup>& tween, engine::Group* mainGrp,
                                               std::function<void()> onSpinTouched);
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    void startIntro();
    void showMarker();
    State state() const { return state_; }
    bool markerShown() const;
    bool grey() const { return grey_; }
    std::size_t pulses() const { return pulses_; }
    void setOuterWheelRotation(double rotation);
    const WheelGlow& innerGlow() const { return *innerGlow_; }
    const WheelGlow& outerGlow() const { return *outerGlow_; }
    const std::shared_ptr<engine::DisplayObject>& arrowBack() const { return arrowBack_; }
    const std::shared_ptr<engine::DisplayObject>& arrowFront() const { return arrowFront_; }
    const std::shared_ptr<engine::DisplayObject>& centreBottom() const { return bottom_; }
    const std::shared_ptr<engine::DisplayObject>& buttonImage() const { return buttonImage_; }

private:
    void tick();
    void onTap();
    void exit();
    void onStartSpin();
    void onBeforeStop();
    void onZeroDraw();
    void setGrey(bool grey);
    // Moves an arrow's mask onto it (shown) or away (hidden).
    void reveal(const std::shared_ptr<engine::DisplayObject>& arrow, bool shown, std::int64_t timeMs, std::int64_t delayMs,
                engine::easing::Fn easing);

    std::shared_ptr<engine::Group> view_, button_, lock_, marker_;
    std::shared_ptr<engine::DisplayObject> darkener_, arrowBack_, arrowFront_, bottom_, buttonImage_;
    std::shared_ptr<WheelGlow> innerGlow_, outerGlow_;
    std::shared_ptr<TweenGroup> tween_;
    engine::Group* main_ = nullptr;
    std::function<void()> onSpinTouched_;
    State state_ = State::Hidden;
    bool grey_ = false, warningOpen_ = false;
    std::size_t pulses_ = 0;
};

// The two-ring wheel and the draw that runs on it: the server draws one
// number a spin until the draw is collectable, with local zero draws
// between them when the setting asks for them.
class Wheel : public std::enable_shared_from_this<Wheel> {
public:
    static std::shared_ptr<Wheel> create(const std::shared_ptr<TweenGroup>& tween, engine::Group* mainGrp);
    ~Wheel();
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<SpinControl>& control() const { return control_; }
    void drawSpin(bool resumeSpin = false);
    double innerRotation() const;
    double outerRotation() const;
    // A spin is asked for or turning.
    bool busy() const { return spinning_; }
    int focusedInner() const { return focusInner_; }
    int focusedOuter() const { return focusOuter_; }

    // The roll of a zero draw, 0 to 100; a test fixes it.
    static std::function<int()> rollSource;

private:
    void build();
    void spinCurrentNumber(std::function<void()> onStopped);
    void zeroDraw();
    void highlight();
    bool zeroDrawRolled() const;

    std::shared_ptr<engine::Group> view_, inner_, outer_;
    std::shared_ptr<engine::DisplayObject> innerBlur_, outerBlur_;
    std::vector<std::shared_ptr<engine::DisplayObject>> innerDigits_, outerDigits_;
    std::shared_ptr<TweenGroup> tween_;
    std::shared_ptr<SpinControl> control_;
    engine::Handle frame_;
    double innerBase_ = 0, outerBase_ = 0;
    int focusInner_ = -1, focusOuter_ = -1;
    bool spinning_ = false;
};

}  // namespace pjpwheel
