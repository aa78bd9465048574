#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/display/Forward.h"

class TweenGroup;

// One task's star above the running task's bar: blank while the task is
// held or running, lit once it is completed, and glimmering once its reward
// is collected. Redraws only when the task's status changed.
class RoadToVegasBarStar {
public:
    static constexpr const char* kModule = "src.view.roadtovegasv2.overlays.challenge.component.barstar";
    static constexpr std::int64_t kGlimmerStepMs = 2500;
    static constexpr double kGlimmerHigh = 0.4;

    static std::shared_ptr<RoadToVegasBarStar> init(std::int64_t stage, std::int64_t taskNr);
    ~RoadToVegasBarStar();

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void updateData();
    void destroy();

    // What shows (tests read these).
    bool isStarShown() const;
    bool isGlimmering() const { return glimmering_; }
    const std::shared_ptr<engine::DisplayObject>& star() const { return star_; }

private:
    void glimmer(double exposure);

    std::int64_t stage_ = 0, taskNr_ = 0;
    bool drawn_ = false, glimmering_ = false;
    std::optional<std::int64_t> status_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> star_;
};
