#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"
#include "src/view/baseClasses/Destroyable.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// One tier row of the jackpot activation layer: label, amount box and the
// button area, whose look depends on the row's state. The amount counts up
// and then drifts upwards (the text only; the tier record stays).
class JackpotDisplay : public Destroyable, public std::enable_shared_from_this<JackpotDisplay> {
public:
    enum class State { Selected, Open, Locked };
    struct Options {
        std::string labelUrl, bgUrl;
        nlohmann::json jackpotData;  // the tier record
        std::function<void(double betAmount)> callback;
        bool selected = false;
        bool active = false;
        double jackpotFontSize = 15;
    };
    static constexpr std::int64_t kCountDelayMs = 250, kCountMs = 2000, kDriftFromMs = 2000;
    static constexpr std::int64_t kPulseHalfMs = 1000;

    static std::shared_ptr<JackpotDisplay> create(Options options);
    ~JackpotDisplay() override;

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    State state() const { return state_; }
    bool isSelected() const { return options_.selected; }
    const Options& options() const { return options_; }
    const std::shared_ptr<kit::TextObject>& amountText() const { return amount_; }
    const std::shared_ptr<engine::DisplayObject>& highlight() const { return highlight_; }
    const std::shared_ptr<engine::Group>& scaled() const { return scaled_; }

    void update();
    void startAnimation();
    void stopAnimation();
    void destroy() override;

private:
    JackpotDisplay() = default;
    void build();
    void onTap();

    Options options_;
    State state_ = State::Locked;
    double shown_ = 0;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_, scaled_;
    std::shared_ptr<engine::DisplayObject> highlight_;
    std::shared_ptr<kit::TextObject> amount_;
};
