#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>  // the box keeps its task by value

#include "engine/display/Forward.h"

class TweenGroup;
class ParticleEffects;
namespace kit {
class TextObject;
}

namespace treasureui {

// The joker button of the chest screen: a caption along the top, the price
// and the joker icon below, both shrunk to the button.
std::shared_ptr<engine::Group> jokerButton(engine::Group* parent, const std::string& caption, int price,
                                           std::function<void()> onTap);

}  // namespace treasureui

// What a task box needs from its screen.
struct TaskBoxHost {
    std::shared_ptr<TweenGroup> tweens;
    // After a switch reply: all three boxes again, the switched place bounces.
    std::function<void(int place)> rebuildBoxes;
    // The cool-down ended: the whole screen again.
    std::function<void()> rebuildScreen;
};

// One task of the chest: its icon, text and progress on the task face, and
// on the switch face the trade of an open task for another one.
class TaskBox : public std::enable_shared_from_this<TaskBox> {
public:
    static constexpr const char* kCountdownTimer = "tickcountchangetask";

    static std::shared_ptr<TaskBox> create(TaskBoxHost host, int place, const nlohmann::json& task);
    ~TaskBox();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<ParticleEffects>& particleEffect() const { return glimmer_; }
    // The box slid into place: the done mark of a done task pops.
    void onFinalPosition();
    void refreshActiveSwitchBtn();
    // The switch button, OK and No.
    void toggleSwitch();
    bool switchFaceShown() const { return switchShown_; }
    void destroy();

    // What tests read.
    const nlohmann::json& task() const { return task_; }
    const std::shared_ptr<engine::Group>& taskFace() const { return taskFace_; }
    const std::shared_ptr<engine::Group>& switchFace() const { return switchFace_; }
    const std::shared_ptr<engine::Group>& switchButton() const { return switchButton_; }
    const std::shared_ptr<engine::Group>& okButton() const { return okButton_; }
    const std::shared_ptr<engine::Group>& confirmBar() const { return confirmBar_; }
    const std::shared_ptr<engine::Group>& yesButton() const { return yesButton_; }
    const std::shared_ptr<engine::Group>& jokerSwitch() const { return jokerButton_; }
    const std::shared_ptr<kit::TextObject>& exchangeText() const { return exchangeText_; }
    const std::shared_ptr<kit::TextObject>& jokerText() const { return jokerText_; }
    const std::shared_ptr<engine::DisplayObject>& icon() const { return icon_; }
    const std::shared_ptr<engine::DisplayObject>& doneMark() const { return doneMark_; }
    const std::shared_ptr<kit::TextObject>& percent() const { return percent_; }
    const std::shared_ptr<engine::Group>& playButton() const { return playButton_; }

private:
    TaskBox(TaskBoxHost host, int place, nlohmann::json task);
    void build();
    void buildIcon();
    void buildTaskFace();
    void buildSwitchFace();
    void showCountdown();
    void sendSwitch(bool useJoker);

    TaskBoxHost host_;
    int place_;
    nlohmann::json task_;
    bool done_ = false, switchShown_ = false, sending_ = false, jokerVariant_ = false;
    std::shared_ptr<engine::Group> view_, taskFace_, switchFace_, switchButton_, okButton_, confirmBar_, yesButton_,
        jokerButton_, playButton_;
    std::shared_ptr<engine::DisplayObject> background_, jokerCard_, icon_, doneMark_, warning_, switchActive_;
    std::shared_ptr<kit::TextObject> exchangeText_, jokerText_, percent_;
    std::shared_ptr<ParticleEffects> glimmer_;
};
