/*
 * Draws the tutorial's current task during play and moves the tutorial on when it is done.
 * tutorialManager drives the panel through three listeners: a changed task or new progress redraws
 * it, while a completed one shows the reward text and, after a delay, asks for the next step. Each
 * redraw restacks the parts in layOut() and replaces the plate. The callbacks hold the panel
 * weakly, so it has to be owned by a shared_ptr.
 */
#include "src/view/welcome-flow/components/TaskPanel.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "src/manager/fontManager.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/tutorialManager.h"
#include "src/view/welcome-flow/components/Plate.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

// The listeners and the first update() are set up here, not in the constructor: weak_from_this()
// yields an empty pointer until make_shared has finished.
std::shared_ptr<TaskPanel> TaskPanel::create(engine::Group& parent) {
    auto panel = std::make_shared<TaskPanel>();
    parent.insert(panel->view_);
    std::weak_ptr<TaskPanel> weak = panel;
    auto& tutorial = *tutorialManager;
    tutorial.setTaskChangeListener([weak] {
        if (auto p = weak.lock()) p->update();
    });
    tutorial.setTaskProgressListener([weak] {
        if (auto p = weak.lock()) p->update();
    });
    tutorial.setTaskCompleteListener([weak] {
        if (auto p = weak.lock()) p->onComplete();
    });
    tutorial.setSideUI(panel);
    panel->update();
    return panel;
}

TaskPanel::TaskPanel() : view_(kit::_newGrp()) {
    view_->setName(kName);
    line_ = kit::Utils::createTextOption(view_.get(), {.text = "", .size = 12, .maxAreaWidth = kWidth - 2 * kPad});
    bar_ = kit::_newGrp(view_);
    auto track = engine::RoundedRect::create(bar_.get(), 0, 0, kBarWidth, kBarHeight, kBarHeight / 2);
    track->setFillColor(0, 0, 0, 0.45);
    track->setStroke(engine::Color{1, 0.8, 0.2, 1}, 1);
    barFill_ = engine::RoundedRect::create(bar_.get(), -kBarWidth / 2, 0, 0, kBarHeight - 4, (kBarHeight - 4) / 2);
    barFill_->setAnchor(0, 0.5);
    barFill_->setFill(engine::LinearGradient{engine::Color{0.55, 0.9, 0.3, 1}, engine::Color{0.2, 0.6, 0.1, 1}});
    progress_ = kit::Utils::createTextOption(bar_.get(), {.text = "", .size = 10, .font = FNT->bold(),
                                                          .shadowColor = std::string("000000"), .shadowAlpha = 0.6});
}

// One column on its plate, from the view's origin (the plate's top centre)
// down: the task's line, its progress and, while shown, the pointer's button.
void TaskPanel::layOut() {
    double y = kPad;
    line_->group()->setY(y + line_->getHeight() / 2);
    y += line_->getHeight() + kGap;
    bar_->setY(y + kBarHeight / 2);
    y += kBarHeight;
    if (pointer_.view) {
        pointer_.view->setScale(kPointerScale, kPointerScale);
        y += kGap;
        const double height = pointer_.view->contentBounds().height();
        pointer_.view->setY(y + height / 2);
        y += height;
    }
    y += kPad;
    // The plate's height follows the content, so it is built anew; addPlate() sends it to the
    // back, under the parts already there.
    if (plate_) plate_->removeSelf();
    plate_ = welcomeflow::addPlate(*view_, 0, y / 2, kWidth, y);
}

TaskPanel::~TaskPanel() { view_->removeSelf(); }

void TaskPanel::update() {
    const auto* task = tutorialManager->getCurrentTask();
    if (!task) return;
    line_->setText(task->text);
    const double percent = std::round(task->progress * 100);
    // No blank before the sign, as the progress teasers beside it write their percentages.
    progress_->setText(std::to_string(engine::json::wholeNumber(percent, 0, engine::json::range::kProgress)) + "%");
    // Task 4 may pass its goal a little; a bar never runs past its track.
    const double share = std::isfinite(task->progress) ? std::clamp(task->progress, 0.0, 1.0) : 0;
    // Two units of track stay free at each end, which leaves 110 to fill: half a task gives 55.
    // The minimum is the fill's own height, so a share of 0.05 is drawn 10 wide, not 5.5; at 0 the
    // fill is hidden.
    const double inner = kBarWidth - 4;
    barFill_->setVisible(share > 0);
    barFill_->setWidth(std::max(kBarHeight - 4, inner * share));
    barFill_->setX(-inner / 2);
    // No second pointer while one is up, none once the goal is reached, and none again for a task
    // whose pointer the player has closed.
    if (!task->infoPointer.empty() && task->current < task->max && !pointer_.view &&
        pointerClosedFor_ != task->taskIndex) {
        std::weak_ptr<TaskPanel> weak = weak_from_this();
        pointer_ = kit::Interface::createPositiveButton(view_.get(), kit::S_("welcomeflow.pointer_close"), [weak] {
            if (auto p = weak.lock()) p->closePointer();
        });
        if (pointer_.view) {
            pointer_.view->setName(std::string(kName) + ".pointer." + task->infoPointer);
        }
    }
    layOut();
}

void TaskPanel::closePointer() {
    // Without this note the next update() of the same task would bring the pointer back.
    if (const auto* task = tutorialManager->getCurrentTask()) pointerClosedFor_ = task->taskIndex;
    if (pointer_.view) pointer_.view->removeSelf();
    pointer_ = {};
    layOut();
    tutorialManager->onUserEvent(TutorialManager::EVENT_INFOPOINTER_CLOSED);
}

void TaskPanel::onComplete() {
    const auto* task = tutorialManager->getCurrentTask();
    if (task && !task->rewardText.empty()) line_->setText(task->rewardText);
    if (pointer_.view) pointer_.view->removeSelf();
    pointer_ = {};
    layOut();
    std::weak_ptr<TaskPanel> weak = weak_from_this();
    // If the panel goes during the delay, the step is not moved on from here. The check keeps no
    // strong reference, so nextStep() is free to drop the panel; hence the lock after it.
    loginSession->later(kNextStepDelayMs, [weak] {
        if (weak.expired()) return;
        tutorialManager->nextStep();
        if (auto p = weak.lock()) p->update();
    });
}
