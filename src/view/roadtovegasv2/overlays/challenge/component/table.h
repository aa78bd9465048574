#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Forward.h"

class RoadToVegasBarStar;
class RoadToVegasTaskRow;
class TweenGroup;
namespace kit {
class TextObject;
}

// The task table of one stage of the second generation: the current task's
// description, one row per task, the action buttons that fit the stage's
// state and the running task's progress. Start, collect, cancel and next are
// reported to the owner; to slot and to games close the screen themselves.
class RoadToVegasTaskTable {
public:
    static constexpr const char* kModule = "src.view.roadtovegasv2.overlays.challenge.component.table";
    static constexpr const char* BUTTON_START = "start";
    static constexpr const char* BUTTON_COLLECT = "collect";
    static constexpr const char* BUTTON_CANCEL = "cancel";
    static constexpr const char* BUTTON_TOSLOT = "toslot";
    static constexpr const char* BUTTON_TOGAMES = "togames";
    static constexpr const char* BUTTON_NEXT_CHALLENGE = "nextChall";
    static constexpr const char* kPopSound = "/sounds/button_pop";

    // (button id, the startable task's id, the current task's id or the next stage).
    using OnButton = std::function<void(const std::string& id, std::optional<std::int64_t> value)>;

    // The stage as the buttons read it.
    struct StageState {
        bool finished = false, running = false, collectable = false, hasGame = false, nextStartable = false;
        std::optional<std::int64_t> startableTask, currentTask;
        std::string currentText;
    };
    static StageState readState(std::int64_t stage, bool nextStartable);
    static std::vector<std::string> chooseButtons(const StageState& state);
    // The fraction as a percent text: two decimals at most, no trailing
    // zeros, 0 to 100 ("7.25%").
    static std::string percentOf(double fraction);

    static std::shared_ptr<RoadToVegasTaskTable> init(std::int64_t stage, OnButton onButton);
    ~RoadToVegasTaskTable();

    void initTween();
    void show(bool visible);
    void updateData();
    void destroy();
    const std::shared_ptr<engine::Group>& getView() const { return view_; }

    // What shows (tests read these).
    const std::vector<std::string>& buttons() const { return shown_; }
    std::size_t rowCount() const { return rows_.size(); }
    std::string tablePercentText() const;
    std::string descriptionText() const;
    bool isCompletedBadgeShown() const { return badge_ != nullptr; }
    // The running task's bar: one star per task (empty while no bar shows).
    const std::vector<std::shared_ptr<RoadToVegasBarStar>>& barStars() const { return barStars_; }
    // As a tap on the button of that id would.
    void press(const std::string& id);

private:
    std::int64_t stage_ = 0;
    OnButton onButton_;
    bool nextStartable_ = false, building_ = false;
    StageState state_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_, panel_, buttonRow_, bar_, badge_;
    std::shared_ptr<engine::DisplayObject> fill_;
    std::shared_ptr<kit::TextObject> description_, percent_;
    std::vector<std::shared_ptr<RoadToVegasTaskRow>> rows_;
    std::vector<std::shared_ptr<RoadToVegasBarStar>> barStars_;
    std::vector<std::pair<std::string, std::shared_ptr<engine::Group>>> buttonViews_;
    std::vector<std::string> shown_;

    void updateButtons();
    void updateBar();
    void clearBar();
};
