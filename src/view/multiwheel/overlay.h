#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "src/view/factory/base-overlay.h"

class AnimatedCoinStackLayer;
class MultiWheelBackground;
class MultiWheelBorderLight;
class MultiWheelField;
class OverlayRegistry;
namespace kit {
class TextObject;
}

// The multiplier wheel's screen: the held wheel with its twelve fields,
// its price or spin button, the turn to the server's result, the win as a
// chip stack claimed from its collect button, then the close. It works only
// through multiWheelManager. The close button forgets the record; the back
// key keeps it, so the next offer brings the wheel back.
class MultiWheelOverlay : public BaseOverlay {
public:
    static constexpr int kFields = 12;
    static constexpr double kFieldAngle = 30, kStartRotation = 15, kRadius = 95;
    static constexpr std::int64_t kTurnMs = 10000, kFocusMs = 25, kSoundWindowMs = 50;
    static constexpr std::int64_t kStopAfterUsedMs = 1000, kWinAfterStopMs = 1500;
    // The screen is built in nine steps this far apart, then started.
    static constexpr std::int64_t kBuildStepMs = 15, kBuildSteps = 9;
    static constexpr std::int64_t kStartAfterMs = kBuildStepMs * kBuildSteps;
    static constexpr const char* kButton = "multiwheel.button";
    static constexpr const char* kCloseButton = "multiwheel.close";

    // The rotation that centres field n at the top after six full turns.
    static double winRotation(int field) { return 2160 + kStartRotation - kFieldAngle * (field - 1); }
    // The field whose centre is nearest the top at rotation r (1 to 12).
    static int focusField(double rotation);

    void init(const OverlayParams& params) override;
    void destroy() override;

    // True once every build step ran and the screen started.
    bool isBuilt() const { return built_; }
    bool isBuying() const { return buying_; }
    bool isPreparing() const { return preparing_; }
    bool isSpinning() const { return spinning_; }
    bool isShowWinAmount() const { return showWin_; }
    int stopField() const { return stopField_; }
    int focused() const { return focused_; }
    int soundsPlayed() const { return sounds_; }
    int focusChanges() const { return focusChanges_; }
    const std::shared_ptr<engine::Group>& wheel() const { return wheel_; }
    const std::shared_ptr<kit::TextObject>& price() const { return price_; }
    const std::shared_ptr<kit::TextObject>& spinLabel() const { return spinLabel_; }
    const std::shared_ptr<AnimatedCoinStackLayer>& coinStack() const { return stack_; }
    const std::vector<std::shared_ptr<MultiWheelField>>& fields() const { return fields_; }
    const std::vector<std::shared_ptr<MultiWheelBorderLight>>& lights() const { return lights_; }
    // The tap on the hub's button, as the button runs it.
    void pressSpin();

private:
    std::vector<std::function<void()>> buildSteps();
    void runSteps(std::vector<std::function<void()>> steps, std::size_t next);
    void buildSidesAndClose(double halfW, double halfH);
    void buildTitle(double halfH);
    void buildWheel(double halfH);
    void place(const std::shared_ptr<engine::Group>& view, int field);
    void buildLights();
    void buildFields();
    void buildButton();
    void buildBadge();
    void start();
    void setWaitState(bool waiting, bool showWaiter = true, bool showPrice = true);
    void onUpdateData();
    void onPurchaseSpin(std::optional<int> result);
    void turn();
    void focusUpdate();
    void stop();
    void showWin();
    void runningLight();
    void intro();
    void idle();
    void idleTurn(bool first);
    void swapBadgeTexts(int shown);
    void stopIdle();

    std::shared_ptr<MultiWheelBackground> background_;
    std::shared_ptr<engine::Group> backdrop_, top_, wheelBlock_, wheel_, button_;
    std::shared_ptr<engine::Rect> blackout_;
    std::shared_ptr<engine::DisplayObject> buttonImage_, waiter_, closeButton_, rimGlow_;
    std::shared_ptr<kit::TextObject> price_, spinLabel_, maxWin_;
    std::shared_ptr<engine::Group> badge_;
    std::shared_ptr<engine::DisplayObject> badgeBlink_, badgeTexts_[2];
    std::vector<std::shared_ptr<MultiWheelField>> fields_;
    std::vector<std::shared_ptr<MultiWheelBorderLight>> lights_;
    std::shared_ptr<AnimatedCoinStackLayer> stack_;
    std::shared_ptr<int> alive_;
    bool built_ = false, buying_ = false, preparing_ = false, spinning_ = false, showWin_ = false;
    int stopField_ = 0, focused_ = 0, sounds_ = 0, focusChanges_ = 0, lit_ = 0;
    bool soundWindow_ = false;
    double target_ = kStartRotation;
    std::int64_t windowOpenedAt_ = -1;
};

// The screen under both of its paths.
void registerMultiWheelOverlay(OverlayRegistry& registry);
