#pragma once

#include <memory>

#include "engine/display/Forward.h"
#include "src/manager/slotRaceManager.h"

namespace channelrace::slot {

// The slot race's U track over the running slot: its background, the start
// and finish labels reading upwards, and the marker layer the race puts the
// joined racers' markers into.
class RaceTrack : public RaceFrame, public std::enable_shared_from_this<RaceTrack> {
public:
    static constexpr std::int64_t kShowMs = 1000, kHideMs = 500;
    // The room the track with its labels takes at full size.
    static constexpr double kFitWidth = 500, kFitHeight = 270;

    // Builds the track into parent (invisible) and registers it with the race.
    static std::shared_ptr<RaceTrack> create(engine::Group& parent);

    void show() override;
    // Stops the race; a view the race no longer holds fades out first.
    void destroy() override;
    double getTrackHeight() const;

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& markerLayer() const { return markers_; }

private:
    std::shared_ptr<engine::Group> view_, markers_;
    std::shared_ptr<engine::DisplayObject> background_;
};

}  // namespace channelrace::slot
