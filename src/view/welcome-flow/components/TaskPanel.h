#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/Forward.h"
#include "utils/kit/Interface.h"


// The in-game task panel of the welcome tutorial: on its own plate, the
// current task's line, its progress as a bar with its share written on it
// and, for the tasks that point at a
// control, a pointer the player closes. Built by the slot scene while a task
// step runs; a completed task shows its reward text and moves the tutorial on.
class TaskPanel : public std::enable_shared_from_this<TaskPanel> {
public:
    static constexpr const char* kName = "welcomeflow.taskpanel";
    static constexpr std::int64_t kNextStepDelayMs = 1500;
    // The plate's; the view's origin is its top centre. Narrow: the slot's
    // page gives way to the whole width of it.
    static constexpr double kWidth = 130;

    // Inserted into parent; the view goes when the panel does.
    static std::shared_ptr<TaskPanel> create(engine::Group& parent);
    TaskPanel();
    ~TaskPanel();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // Redraws the line and the progress from the current task.
    void update();
    void onComplete();
    void closePointer();
    void layOut();

private:
    static constexpr double kPad = 8, kGap = 4, kPointerScale = 0.7;
    static constexpr double kBarWidth = kWidth - 2 * kPad, kBarHeight = 14;

    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> plate_;
    std::shared_ptr<kit::TextObject> line_, progress_;
    // The bar's track and its fill, which grows from the left.
    std::shared_ptr<engine::Group> bar_;
    std::shared_ptr<engine::Rect> barFill_;
    kit::Interface::TextButton pointer_;
    int pointerClosedFor_ = 0;  // the task whose pointer the player closed
};
