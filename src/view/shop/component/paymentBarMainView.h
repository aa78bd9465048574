#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "utils/JsonBox.h"

class InfoBubble;
class PaymentBarPointView;
class TweenGroup;
namespace kit {
class TextObject;
}

// The payment bar, a purchase goal for a period: up to four goal points on
// a bar filled to the player's progress, a blinking fill up to the next
// goal, a tooltip with the money still missing, and two side panels (the
// period's countdown, the next reward). It listens for new payment-bar
// records while it lives; they change only what the countdown reads.
class PaymentBarMainView {
public:
    // The x of point n (0: the bar's start; goals 1 to 4); later goals stand at 0.
    static constexpr double kPoints[] = {0, 28, 63, 98, 133};
    static constexpr std::int64_t kBlinkMs = 1000, kTooltipShowMs = 3000, kTooltipMs = 4000, kCountdownMs = 1000;
    static constexpr const char* kListenerPrefix = "paymentMainView";

    // {paymentBarDataVo}
    static nlohmann::json createDataVo(const nlohmann::json& paymentBarDataVo);
    static double pointX(std::size_t n);
    // Where the progress fill and the next-goal fill end for these
    // thresholds and icon border (the goal in progress fills the stretch
    // between the edges of its neighbours' icons).
    static double progressX(const nlohmann::json& thresholds, double iconBorder);
    static double nextGoalX(const nlohmann::json& thresholds, double iconBorder);
    // The period's time left: days and hours, hours, or a clock; "00:00:00"
    // once nothing is left or no end is known.
    static std::string countdownText(std::int64_t endTime, std::int64_t serverTime);

    explicit PaymentBarMainView(const nlohmann::json& dataVo);
    ~PaymentBarMainView();
    PaymentBarMainView(const PaymentBarMainView&) = delete;
    PaymentBarMainView& operator=(const PaymentBarMainView&) = delete;

    // x 0 is the bar's left end.
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    double getBarWidth() const;
    double getBarHeight() const;
    // The first goal not reached, or null.
    PaymentBarPointView* getNextUnlockPoint() const;
    std::string getNextUnlockPayAmount() const;
    // New groups the caller inserts into the bar view's parent, beside the
    // bar where it stands when they are made: the title and the countdown
    // ending 5 left of it, the next reward starting 10 right of it.
    std::shared_ptr<engine::Group> createLeftPanel(bool alignLeft = false);
    std::shared_ptr<engine::Group> createRightPanel();
    void destroy();

    // What tests look at.
    const std::string& listenerKey() const { return key_; }
    double iconBorder() const { return iconBorder_; }
    const std::vector<std::unique_ptr<PaymentBarPointView>>& points() const { return points_; }
    const std::shared_ptr<engine::DisplayObject>& progressFill() const { return fill_; }
    const std::shared_ptr<engine::DisplayObject>& nextGoalFill() const { return nextFill_; }
    const std::shared_ptr<engine::DisplayObject>& background() const { return background_; }
    bool isBlinking() const { return blinking_; }
    const std::shared_ptr<InfoBubble>& tooltip() const { return tooltip_; }
    const nlohmann::json& record() const { return *record_; }
    void showTooltip();

private:
    void blink();
    void removeTooltip();
    void tickCountdown(const std::weak_ptr<kit::TextObject>& text);

    JsonBox record_;
    std::string key_;
    std::shared_ptr<engine::Group> view_, fills_;
    std::shared_ptr<engine::DisplayObject> background_, fill_, nextFill_;
    std::vector<std::unique_ptr<PaymentBarPointView>> points_;
    std::vector<std::shared_ptr<kit::TextObject>> countdowns_;
    std::shared_ptr<InfoBubble> tooltip_;
    std::shared_ptr<TweenGroup> tween_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    double iconBorder_ = 0;
    bool blinking_ = false;
};
