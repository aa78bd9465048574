#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

namespace kit {
class TextObject;
}

// One task row of a road to vegas stage: the task number's stars, the
// reward, the goal and the status (complete with a collectable mark,
// collected with a check mark and dimmed). Reads the task through
// roadToVegasManager; updateData reads it again.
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
    std::string rewardText() const;
    std::string goalText() const;
    std::string statusText() const;

private:
    std::int64_t stage_ = 0, taskNr_ = 0;
    Style style_;
    std::shared_ptr<engine::Group> view_, stars_, mark_;
    std::shared_ptr<kit::TextObject> reward_, rewardSub_, goal_, status_;
};
