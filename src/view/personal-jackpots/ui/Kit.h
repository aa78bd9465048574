#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "utils/kit/Interface.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// The views every personal-jackpot screen shares: the three buttons of one
// family, the logo, the lucky-number ball and the lucky-numbers layer of the
// lobby's bottom bar.
namespace pjpkit {

// A tap bounces the button, plays "click1" and runs onTap 300 ms later; taps
// while that run is pending are ignored, so one press runs once. The gloss
// sweeps every 5000 ms and the sparkle drifts every 12000 ms until the
// button is removed, which also drops a pending run.
kit::Interface::TextButton Button(engine::Group* parent, const std::shared_ptr<TweenGroup>& tween, const std::string& label,
                                  std::function<void()> onTap);
kit::Interface::TextButton ButtonShort(engine::Group* parent, const std::shared_ptr<TweenGroup>& tween,
                                       const std::string& label, std::function<void()> onTap);
kit::Interface::TextButton ButtonYellow(engine::Group* parent, const std::shared_ptr<TweenGroup>& tween,
                                        const std::string& label, std::function<void()> onTap);

std::shared_ptr<engine::Group> Logo(engine::Group* parent, double width, double scale = 1);

// A lucky-number ball: empty without a number; hit() marks a filled ball once
// (it then shows "pjp.ball.hit").
class Number {
public:
    static std::shared_ptr<Number> create(const std::shared_ptr<TweenGroup>& tween, std::optional<int> number);
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    void hit();
    std::optional<int> number() const { return number_; }

private:
    std::shared_ptr<engine::Group> view_, content_;
    std::shared_ptr<engine::DisplayObject> regular_, empty_;
    std::shared_ptr<kit::TextObject> label_;
    std::shared_ptr<TweenGroup> tween_;
    std::optional<int> number_;
    bool hit_ = false;
};

// The loyalty rank's jackpot bonus as the layer shows it: "+10%" for 0.1;
// a missing, empty or non-numeric value gives "+0%".
std::string loyaltyBonusText(const nlohmann::json& value);

// The player's lucky numbers above the bottom bar's entry, with the button
// that opens the draw wheel. hideAnim() closes it and removes it once.
class NumbersLayer {
public:
    static constexpr const char* kWheelButton = "pjp.show_wheel_button";
    static std::shared_ptr<NumbersLayer> create(const std::shared_ptr<TweenGroup>& tween);
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    void hideAnim();
    bool active = false;
    std::size_t ballCount() const { return balls_.size(); }
    const std::shared_ptr<Number>& ball(std::size_t i) const { return balls_.at(i); }
    bool nextNumberShown() const;

private:
    void showNextNumber();

    std::shared_ptr<engine::Group> view_, content_;
    std::shared_ptr<engine::DisplayObject> backdrop_;
    std::shared_ptr<kit::TextObject> nextNumber_;
    std::shared_ptr<TweenGroup> tween_;
    std::vector<std::shared_ptr<Number>> balls_;
    bool removing_ = false;
};

}  // namespace pjpkit
