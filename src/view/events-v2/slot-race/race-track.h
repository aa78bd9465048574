#pragma once

#include <memory>

#include "engine/display/Forward.h"
#include "src/manager/slotRaceManager.h"

namespace channelrace::slot {

// The slot race's U track around the running slot: its background, the start
// and finish labels reading upwards, and the marker layer the race puts the
// joined racers' markers into.
class RaceTrack : public RaceFrame, public std::enable_shared_from_this<RaceTrack> {
public:
    static constexpr std::int64_t kShowMs = 1000, kHideMs = 500;
    // The room the track needs at full size, centred on the marker layer:
    // its picture's height, and across both the legs at 219 with the markers
    // riding them (18 across each side of a leg, the own one a bit more) and
    // waiting 5 beside the left one, so that no marker reaches over a side
    // panel or off the screen.
    static constexpr double kBoxWidth = 2 * (219 + 5 + 22), kBoxHeight = 260;
    // The page stands inside the U, its top at the track's top: within this
    // half width the labels (reading upwards at 197 from the centre) and the
    // markers riding the legs at 219 stay clear of it, and above this line
    // (from the centre) the markers on the bottom leg at 117.5 do.
    static constexpr double kInnerHalfWidth = 190, kInnerBottom = 100;
    // How far below the centre the markers on the bottom leg reach, with
    // their place badges.
    static constexpr double kReachBelow = 150;
    // How far the track may grow beyond its picture's size on a large screen.
    static constexpr double kMaxScale = 1.5;

    // The track's scale for a page of that width inside it.
    static double scaleForPage(double pageWidth) { return pageWidth / (2 * kInnerHalfWidth); }
    // Where the track's centre stands for a page whose bottom edge is there.
    static double centreYForPage(double pageBottom, double scale) { return pageBottom - kInnerBottom * scale; }

    // Builds the track into parent (invisible) and registers it with the race.
    static std::shared_ptr<RaceTrack> create(engine::Group& parent);

    void show() override;
    // The track fills as much of the box as its shape allows, centred and
    // with its top at the box's, and the page goes inside its U.
    bool takesRoom() const override;
    void fitPage(double& left, double& top, double& right, double& bottom) const override;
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
