#include "src/view/welcome-flow/components/TaskPanel.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/tutorialManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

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
    line_ = kit::Utils::createTextOption(view_.get(), {.text = "", .size = 12, .maxAreaWidth = 160});
    progress_ = kit::Utils::createTextOption(view_.get(), {.text = "", .size = 12, .y = 20});
}

TaskPanel::~TaskPanel() { view_->removeSelf(); }

void TaskPanel::update() {
    const auto* task = tutorialManager->getCurrentTask();
    if (!task) return;
    line_->setText(task->text);
    progress_->setText(std::to_string(static_cast<int>(std::lround(std::min(task->progress, 1.0) * 100))) + " %");
    if (!task->infoPointer.empty() && task->current < task->max && !pointer_.view &&
        pointerClosedFor_ != task->taskIndex) {
        std::weak_ptr<TaskPanel> weak = weak_from_this();
        pointer_ = kit::Interface::createPositiveButton(view_.get(), kit::S_("welcomeflow.pointer_close"), [weak] {
            if (auto p = weak.lock()) p->closePointer();
        });
        if (pointer_.view) {
            pointer_.view->setName(std::string(kName) + ".pointer." + task->infoPointer);
            pointer_.view->setY(50);
        }
    }
}

void TaskPanel::closePointer() {
    if (const auto* task = tutorialManager->getCurrentTask()) pointerClosedFor_ = task->taskIndex;
    if (pointer_.view) pointer_.view->removeSelf();
    pointer_ = {};
    tutorialManager->onUserEvent(TutorialManager::EVENT_INFOPOINTER_CLOSED);
}

void TaskPanel::onComplete() {
    const auto* task = tutorialManager->getCurrentTask();
    if (task && !task->rewardText.empty()) line_->setText(task->rewardText);
    if (pointer_.view) pointer_.view->removeSelf();
    pointer_ = {};
    std::weak_ptr<TaskPanel> weak = weak_from_this();
    loginSession->later(kNextStepDelayMs, [weak] {
        if (weak.expired()) return;
        tutorialManager->nextStep();
        if (auto p = weak.lock()) p->update();
    });
}
