#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// The multiplier wheel's teaser: a slowly turning two-part wheel with a
// light ring and a sweeping highlight, and beside it a sign with blinking
// lights, the upsell text and the record's amount. Everything that moves
// belongs to its tween group and stops at destroy.
class MiniWheel {
public:
    static constexpr std::int64_t kTurnMs = 20000;
    static constexpr std::int64_t kSweepMs = 2400;
    static constexpr std::int64_t kBlinkMs = 400;

    // wheel: a multiplier-wheel record; its `amount` is shown on the sign.
    static std::shared_ptr<MiniWheel> init(const nlohmann::json& wheel);
    ~MiniWheel();

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    const std::shared_ptr<engine::Group>& getSignGrpView() const { return sign_; }
    const std::shared_ptr<engine::DisplayObject>& wheel() const { return wheel_; }
    const std::shared_ptr<kit::TextObject>& amountText() const { return amount_; }
    void destroy();

private:
    std::shared_ptr<engine::Group> view_, sign_;
    std::shared_ptr<engine::DisplayObject> wheel_;
    std::shared_ptr<kit::TextObject> title_, amount_;
    std::shared_ptr<TweenGroup> tweens_;
};
