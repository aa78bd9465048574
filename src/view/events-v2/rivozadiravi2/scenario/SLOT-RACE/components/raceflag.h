#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"

namespace engine {
class DisplayObject;
class Group;
class Sprite;
}  // namespace engine
class TweenGroup;

// The finish: two waving chequered flags, the finish text and the player's
// place. A freshly built flag is there but wholly transparent.
class SlotRaceFlag {
public:
    static constexpr double kFlagX = 25, kFlagEntry = 80, kFlagAngle = 40;
    static constexpr std::int64_t kFlagDelayMs = 100, kEntranceMs = 600, kPlaceDelayMs = 700;
    static constexpr std::int64_t kShadowDelayMs = 100, kShadowMs = 400, kTextDelayMs = 150;
    static constexpr int kNoNumberPlace = 8;
    // The sheet of the waving flag: six frames of 86 in one row.
    static constexpr double kSheetWidth = 516, kSheetHeight = 110.75, kFrameWidth = 86;
    static constexpr int kFrames = 6;
    static constexpr std::int64_t kWaveMs = 650;

    explicit SlotRaceFlag(const SlotRaceSetup& setup);
    ~SlotRaceFlag();
    SlotRaceFlag(const SlotRaceFlag&) = delete;
    SlotRaceFlag& operator=(const SlotRaceFlag&) = delete;

    // The place as the service reports it; none counts as 8.
    void show(std::optional<double> place);
    void reset();
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    // The parts tests read.
    const std::shared_ptr<engine::DisplayObject>& placeImage() const { return place_; }
    const std::shared_ptr<engine::DisplayObject>& leftFlag() const { return left_; }
    const std::shared_ptr<engine::DisplayObject>& rightFlag() const { return right_; }
    // Null when the sheet could not be read (the flags are then still
    // pictures).
    const std::shared_ptr<engine::Sprite>& leftWave() const { return leftWave_; }
    const std::shared_ptr<engine::Sprite>& rightWave() const { return rightWave_; }

private:
    SlotRaceSetup setup_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> shadow_, left_, right_, text_, place_;
    std::shared_ptr<engine::Sprite> leftWave_, rightWave_;
    std::shared_ptr<TweenGroup> tweens_;

    std::shared_ptr<engine::DisplayObject> addFlag(std::shared_ptr<engine::Sprite>& wave);
};
