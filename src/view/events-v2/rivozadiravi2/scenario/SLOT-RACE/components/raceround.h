#pragma once

#include <cstdint>
#include <memory>

#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
class TweenGroup;

// The player's own lap below the track's centre: a title, a frame and the
// lap's number, which changes shortly after the car enters the lap.
class SlotRaceRound {
public:
    static constexpr std::int64_t kChangeMs = 100;

    explicit SlotRaceRound(const SlotRaceSetup& setup);
    ~SlotRaceRound();
    SlotRaceRound(const SlotRaceRound&) = delete;
    SlotRaceRound& operator=(const SlotRaceRound&) = delete;

    void show(int lap);
    void hide();
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    // The number image shown (tests read it); null when none.
    const std::shared_ptr<engine::DisplayObject>& number() const { return number_; }

private:
    SlotRaceSetup setup_;
    std::shared_ptr<engine::Group> view_, numberSlot_;
    std::shared_ptr<engine::DisplayObject> frame_, number_;
    std::shared_ptr<TweenGroup> tweens_;
    int shown_ = 0;

    void putNumber(int lap);
};
