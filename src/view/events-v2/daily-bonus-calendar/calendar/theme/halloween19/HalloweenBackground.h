#pragma once

#include <memory>

#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/Background.h"

namespace dbc {

// The halloween night: sky, drifting clouds, two hills and the main layer
// with the grass under the pumpkins, with the frame's parallax.
class HalloweenBackground : public Background {
public:
    HalloweenBackground(std::shared_ptr<TweenGroup> tweenGroup, double maximumScrollWidth);

    // One grass strip left of 0 and count + 1 from 0 on, count reckoned
    // from the door count; laid once, later brought behind the new doors.
    void onFieldsAdded() override;
    const std::shared_ptr<engine::Group>& grassGroup() const { return grass_; }

private:
    std::shared_ptr<engine::Group> grass_;
};

}  // namespace dbc
