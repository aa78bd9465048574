#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"
#include "src/view/jackpot-v2/winScene.h"

// The win panel that ends the jackpot wheel: the won amount counting up
// under the jackpot headline, a stream of coins and one collect button.
// The first press calls winFinishedCallback; later presses do nothing
// until rearm(), which the wheel calls when the collect failed.
class JackpotWheelCollect {
public:
    static constexpr std::int64_t kCountMs = 2000;

    struct DataVo {
        double winAmount = 0;
        std::function<void()> winFinishedCallback;
        std::string type = "normal";
    };
    static DataVo createDataVo(double winAmount, std::function<void()> winFinishedCallback, std::string jackpotType);
    static std::shared_ptr<JackpotWheelCollect> init(DataVo data);

    explicit JackpotWheelCollect(DataVo data);
    ~JackpotWheelCollect();

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    void press();
    void rearm() { pressed_ = false; }
    bool isPressed() const { return pressed_; }
    const std::shared_ptr<kit::TextObject>& amountText() const { return scene_.amount; }
    const std::shared_ptr<kit::TouchGroupButton>& button() const { return scene_.button; }

private:
    void build();

    DataVo data_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tweens_;
    JackpotWinScene scene_;
    bool pressed_ = false;
};
