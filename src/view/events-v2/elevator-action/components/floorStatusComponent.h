#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"

struct BulkImageList;
class BorderTextField;
class TweenGroup;
namespace kit {
class TextObject;
}

// The status panel of a floor: spins to go, target, current win and the
// progress bar, or the failure message; it slides in and out. The help
// overlay uses it for its demonstration.
class FloorStatusComponent {
public:
    static constexpr std::int64_t kSlideMs = 750;
    static constexpr double kSlideDrop = 50;

    struct DataVo {};
    static DataVo createDataVo() { return {}; }
    static std::shared_ptr<FloorStatusComponent> init(const DataVo& data = {});
    FloorStatusComponent();

    void draw(BulkImageList& assetList);
    void reset();
    void setSpins(std::optional<double> amount);
    void setTargetWinAmount(std::optional<double> amount);
    double getLastTargetWinAmount() const { return lastTarget_; }
    void setCurrentWinAmount(std::optional<double> amount);
    // Clamped to 0..100; the same value again does nothing.
    void setProgressBar(double value, bool animated = true);
    void displayProgress();
    void displayFailed();
    void tweenIn(std::int64_t delayMs = kSlideMs);
    // Slides out, then onComplete; a panel that is not in view calls it at
    // once, so a flow waiting for the slide never stalls.
    void tweenOut(std::function<void()> onComplete = {});
    void show(bool value);
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    // What tests and the floor view read.
    bool inView() const { return inView_; }
    const std::string& mode() const { return mode_; }
    bool failedShown() const;
    double floorStatusFillOffset() const;
    double fillWidth() const { return fillWidth_; }
    std::string spinsText() const;
    double shownWin() const;
    int modeSwitches() const { return modeSwitches_; }

private:
    void switchMode(const std::string& mode);

    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> progressGroup_, failedGroup_, fillGroup_;
    std::shared_ptr<engine::DisplayObject> fill_;
    std::shared_ptr<kit::TextObject> spins_, target_;
    std::shared_ptr<BorderTextField> win_;
    double fillWidth_ = 0;
    double progress_ = -1, lastTarget_ = -1, lastWin_ = -1, lastSpins_ = -1;
    bool inView_ = false, drawn_ = false;
    std::string mode_ = "progress";
    std::optional<double> restY_;
    int modeSwitches_ = 0;
};
