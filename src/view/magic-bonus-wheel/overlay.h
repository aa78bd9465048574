#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
class SparkleEffect;
namespace kit {
class TextObject;
}

// The due magic bonus as a wheel of 20 chip amounts: it spins from 500 ms
// onto the won amount, stops 5900 ms later, counts the win up through its
// premium and loyalty parts and closes itself. Everything it shows comes
// from the manager's held record. The bonus is collected by the hide
// callback of the opening, so also when the close button or the back key
// ends it early.
class MagicBonusWheelOverlay : public BaseOverlay {
public:
    static constexpr int kFieldCount = 20;
    static constexpr double kFieldAngle = 18;
    static constexpr std::int64_t kSpinAtMs = 500, kSpinMs = 6000, kSettleMs = 500;
    static constexpr std::int64_t kRewardAfterStopMs = 500, kCountMs = 1000;
    static constexpr std::int64_t kCloseAfterMs = 1000, kQuickCloseMs = 10;
    static constexpr const char* kCloseButton = "magicbonus.wheel.close";

    // The lowest field (1 to 20) whose amount equals `amount`; 0 when none
    // does (the place of field 20). Entries that are not numbers match nothing.
    static int targetField(const nlohmann::json& fields, std::optional<double> amount);
    // Where the turning part rests with field k under the pointer: one and
    // a half turns plus k fields.
    static double stopRotation(int field) { return kFieldAngle * field + 180 + 360; }
    // The field under the pointer at a rotation, 1 to 20.
    static int fieldUnderPointer(double rotation);

    void init(const OverlayParams& params) override;
    void destroy() override;

    enum class Phase { Entering, Spinning, Stopped, Counting, Closing };
    Phase phase() const { return phase_; }
    int target() const { return target_; }
    int jitter() const { return jitter_; }
    // The field the pointer shows, and how often the pointer passed a field.
    int focusedField() const { return focused_; }
    int passages() const { return passages_; }
    const std::shared_ptr<engine::Group>& rotationGroup() const { return rotation_; }
    const std::shared_ptr<kit::TextObject>& amountText() const { return amount_; }
    const std::shared_ptr<kit::TextObject>& premiumLine() const { return premium_; }
    const std::shared_ptr<kit::TextObject>& loyaltyLine() const { return loyalty_; }
    // The big chip right beside the won amount.
    const std::shared_ptr<engine::DisplayObject>& amountChip() const { return chip_; }
    bool isShining(int field) const;
    // The sparkles over the logo until the wheel stops; nil once removed.
    const std::shared_ptr<SparkleEffect>& sparkleEffect() const { return sparkle_; }
    // The pointer's light and the two spot lights that take turns under it.
    const std::shared_ptr<engine::DisplayObject>& pointerLight() const { return light_; }
    const std::shared_ptr<engine::DisplayObject>& spotLight(int i) const { return spots_[i == 0 ? 0 : 1]; }

private:
    void build();
    void buildWheel();
    void buildTitle();
    void spin();
    void onFrame();
    void focus(int field);
    void onStopped();
    void showReward();
    void count(const std::shared_ptr<kit::TextObject>& text, double from, double to, const std::string& prefix,
               std::function<void()> done = {});
    void keepBeside();
    void startClosing(std::int64_t afterMs);
    void quit();
    void removeSparkles();

    std::shared_ptr<engine::Group> wheel_, rotation_, title_, reward_, drawer_;
    std::shared_ptr<engine::DisplayObject> pointer_, light_, logo_, closeButton_;
    std::shared_ptr<engine::DisplayObject> spots_[2];
    std::shared_ptr<SparkleEffect> sparkle_;
    std::vector<std::shared_ptr<engine::DisplayObject>> highlights_;
    std::vector<bool> shining_;
    std::shared_ptr<kit::TextObject> amount_, premium_, loyalty_;
    std::shared_ptr<engine::DisplayObject> chip_, premiumMark_, loyaltyMark_;
    engine::Handle frameListener_, besideListener_;
    Phase phase_ = Phase::Entering;
    int target_ = 0, jitter_ = 0, focused_ = 0, passages_ = 0, nextSpot_ = 0;
    double lastRotation_ = 0;
    bool closing_ = false;
};

// The wheel under its module path.
void registerMagicBonusWheelOverlay(OverlayRegistry& registry);
