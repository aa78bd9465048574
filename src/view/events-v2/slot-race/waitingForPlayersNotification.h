#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/slot-race/slotRaceBanner.h"

// The slot race's wait for racers: the prepare text, and below it the
// racers joined of the total as the race's join listener reports them. It
// has no timer: a tap, a replacement or the race ends it.
class WaitingForPlayersNotification final : public SlotRaceBanner {
public:
    static constexpr const char* kModule = "src.view.events-v2.slot-race.waitingForPlayersNotification";
    static constexpr double kFirstLineY = -2, kLift = 9, kSecondLineY = 13;

    // What shows (tests read these).
    const std::shared_ptr<kit::TextObject>& firstLine() const { return first_; }
    const std::shared_ptr<kit::TextObject>& secondLine() const { return second_; }

private:
    void build(Banner& banner) override;
    void joined(int joined, int total);

    std::shared_ptr<kit::TextObject> first_, second_;
};
