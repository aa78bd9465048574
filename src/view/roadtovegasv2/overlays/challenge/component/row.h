#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"

namespace kit {
class TextObject;
}

// One task row of a road to vegas stage: the task number's stars, the
// goal, the reward with its kind's icon and the status (complete with a
// collectable mark, collected with a check mark and dimmed). The goal and
// reward are read once; updateData reads the status again.
class RoadToVegasTaskRow {
public:
    static constexpr const char* kModule = "src.view.roadtovegasv2.overlays.challenge.component.row";
    struct Style {
        double tableWidth = 200, rowHeight = 20, leftPadding = 13, rightTablePadding = 29;
        double rowTextPaddingLeft = -40, fontSize = 10, subFontSize = 6;
    };
    static std::shared_ptr<RoadToVegasTaskRow> init(std::int64_t stage, std::int64_t taskNr, const Style& style);
    ~RoadToVegasTaskRow();

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void updateData();
    void destroy();

    // What the row shows (tests read these).
    std::string taskRewardText() const;
    std::string taskGoalText() const;
    std::string taskStatusText() const;

private:
    std::int64_t stage_ = 0, taskNr_ = 0;
    Style style_;
    std::shared_ptr<engine::Group> view_, stars_, mark_;
    std::shared_ptr<engine::RoundedRect> ground_;
    std::shared_ptr<engine::DisplayObject> rewardIcon_;
    std::shared_ptr<kit::TextObject> reward_, goal_, status_;
    // The status last shown; a row redraws its state only on a change.
    std::optional<std::optional<std::int64_t>> shown_;
};
