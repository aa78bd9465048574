// The four in-game tasks of the tutorial: their records and how the player's
// spins, level-ups and pointer taps move them on.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tutorialManager.h"

namespace {

// This value is both the task's max and the count put into its text, so the wording and the real
// goal change together.
constexpr int kSpinTaskGoal = 7;
constexpr int kRewardPose = 5;

// Read afresh on each call, and a value that is not a number counts as 0, so the callers can do
// arithmetic with the result unchecked.
double levelProgress() {
    const auto& value = dataManager->userField("levelProgress");
    return value.is_number() ? value.get<double>() : 0;
}

// The level is read once, when the task starts; the record keeps that value even while the player
// levels up during the task.
TutorialTask makeTask(int step) {
    const int level = static_cast<int>(dataManager->getLevel());
    TutorialTask task;
    switch (step) {
        case TutorialManager::STEP_PLAY_GAME_TASKS_SPIN:
            task = {.taskIndex = 1, .progress = 0, .current = 0, .max = kSpinTaskGoal,
                    .text = kit::S_("welcomeflow.phrase20", {{"count", kSpinTaskGoal}}),
                    .startText = kit::S_("welcomeflow.phrase1"), .rewardText = kit::S_("welcomeflow.phrase2"),
                    .infoPointer = "playbutton"};
            break;
        case TutorialManager::STEP_PLAY_GAME_TASKS_REACH_NEXT_LEVEL:
            // At level 4 the record runs from current 4 to max 5 and the text names level 5.
            // Progress is the share of the present level already earned, not current divided by
            // max.
            task = {.taskIndex = 2, .progress = levelProgress(), .current = double(level), .max = double(level + 1),
                    .text = kit::S_("welcomeflow.phrase3", {{"level", level + 1}}),
                    .startText = kit::S_("welcomeflow.phrase16"), .rewardText = kit::S_("welcomeflow.phrase21"),
                    .rewardPose = kRewardPose};
            break;
        case TutorialManager::STEP_PLAY_GAME_TASKS_SET_MAXBET:
            task = {.taskIndex = 3, .progress = 0, .current = 0, .max = 1, .text = kit::S_("welcomeflow.phrase5"),
                    .startText = kit::S_("welcomeflow.phrase4"), .rewardText = kit::S_("welcomeflow.phrase6"),
                    .infoPointer = "changebetbutton"};
            break;
        default:
            // Every step without a case of its own gets this final task. Each of its two levels is
            // worth half the bar, so a player who is 0.6 into the present level starts at 0.3.
            task = {.taskIndex = 4, .progress = levelProgress() * 0.5, .current = 0, .max = 2,
                    .text = kit::S_("welcomeflow.phrase8"), .startText = kit::S_("welcomeflow.phrase7"),
                    .isFinal = true};
            break;
    }
    return task;
}

}  // namespace

// A listener may be unset, and calling an empty std::function would throw, so listeners are called
// through here.
void TutorialManager::callListener(const Listener& listener) const {
    if (listener) listener();
}

// The record is stored before taskChanged_ is called, so that listener already finds the new task.
// The handler is chosen next, and a closing progress call reports the starting value.
void TutorialManager::startTask(int step) {
    currentTask_ = makeTask(step);
    callListener(taskChanged_);
    // Each handler counts one kind of progress; a counting task completes
    // when it reaches its goal and stops listening then.
    const auto count = [this, step] {
        // For the spin task the first spin gives 1 / 7, about 0.14, and the seventh gives 1.
        // Progress is reported before the task completes, so the listener sees the full bar first.
        currentTask_->current += 1;
        currentTask_->progress = currentTask_->current / currentTask_->max;
        callListener(taskProgressed_);
        if (currentTask_->current >= currentTask_->max) completeTask(step);
    };
    switch (step) {
        case STEP_PLAY_GAME_TASKS_SPIN:
            taskHandler_ = [count](int event) {
                if (event == EVENT_SPIN) count();
            };
            break;
        case STEP_PLAY_GAME_TASKS_SET_MAXBET:
            taskHandler_ = [count](int event) {
                // This task's max is 1, so the first closed pointer completes it.
                if (event == EVENT_INFOPOINTER_CLOSED) count();
            };
            break;
        case STEP_PLAY_GAME_TASKS_REACH_NEXT_LEVEL:
            taskHandler_ = [this, step](int event) {
                auto& task = *currentTask_;
                if (event == EVENT_SPIN) {
                    // The larger value wins, so a spin never moves the bar back: at 0.9, a reading
                    // of 0.1 leaves it at 0.9.
                    task.progress = std::max(task.progress, levelProgress());
                    callListener(taskProgressed_);
                } else if (event == EVENT_LEVELUP_COMPLETE) {
                    task.progress = 1;
                    task.current = task.max;
                    callListener(taskProgressed_);
                    // Dropped like the other tasks' handlers: a further
                    // level-up closing must not report the step again.
                    completeTask(step);
                }
            };
            break;
        default:
            taskHandler_ = [this, step](int event) {
                auto& task = *currentTask_;
                if (event == EVENT_SPIN) {
                    // With one level done and 0.4 of the next earned, this gives 1 / 2 + 0.4 * 0.5
                    // = 0.7.
                    task.progress = std::max(task.progress, task.current / task.max + levelProgress() * 0.5);
                    callListener(taskProgressed_);
                } else if (event == EVENT_LEVELUP) {
                    // The level is counted here, but the task ends only at EVENT_LEVELUP_COMPLETE.
                    // After the first level that event finds current at 1, below the max of 2, and
                    // does nothing.
                    task.current += 1;
                    task.progress = task.current / task.max + levelProgress() * 0.5;
                    callListener(taskProgressed_);
                } else if (event == EVENT_LEVELUP_COMPLETE && task.current >= task.max) {
                    completeTask(step);
                }
            };
            break;
    }
    callListener(taskProgressed_);
}

// The handler is dropped before finishStep, so events raised while the step finishes no longer
// reach the finished task, and a handler set in the meantime is not wiped afterwards. currentTask_
// stays filled, so the completion listener can still read it.
void TutorialManager::completeTask(int step) {
    taskHandler_ = {};
    finishStep(step);
    callListener(taskCompleted_);
}

void TutorialManager::onUserEvent(int eventType) {
    if (!taskHandler_ || !currentTask_) return;
    // A copy: the handler may drop itself while it runs.
    auto handler = taskHandler_;
    handler(eventType);
}
