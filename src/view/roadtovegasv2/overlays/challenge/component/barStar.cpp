/*
 * Draws a star for one task by laying a lit image over a blank one and showing or hiding the lit
 * one by status. updateData reads the status from the manager and, for a collected task, starts
 * glimmer, which keeps itself going by calling itself at the end of each tween. destroy breaks
 * that loop and empties view_, after which updates do nothing.
 */
#include "src/view/roadtovegasv2/overlays/challenge/component/barStar.h"

#include <string>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/transition/Easing.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/roadtovegasv2/assets.h"
#include "utils/kit/Globals.h"

using BarStar = RoadToVegasBarStar;

std::shared_ptr<BarStar> BarStar::init(std::int64_t stage, std::int64_t taskNr) {
    auto star = std::make_shared<BarStar>();
    star->stage_ = stage;
    star->taskNr_ = taskNr;
    star->tweens_ = TWEEN->createTweenGroup();
    star->view_ = kit::_newGrp();
    engine::screenkinds::tag(star->view_, "view-module", kModule);
    star->view_->setName("roadtovegasv2.challenge.barstar." + std::to_string(taskNr));
    kit::_newImg(star->view_, roadToVegasV2Asset("/challenge/ico_star_blank"));
    star->star_ = kit::_newImg(star->view_, roadToVegasV2Asset("/challenge/ico_star"));
    star->star_->setVisible(false);
    star->updateData();
    return star;
}

BarStar::~RoadToVegasBarStar() { destroy(); }

bool BarStar::isStarShown() const { return star_ && star_->isVisible(); }

void BarStar::updateData() {
    if (!view_) return;
    // drawn_ is needed beside status_ because a task may have no status: on the first call that
    // would equal the empty status_ and the drawing would be skipped.
    const auto status = roadToVegasManager->getStatusByStageAndTaskNr(stage_, taskNr_);
    if (drawn_ && status == status_) return;
    drawn_ = true;
    status_ = status;
    const bool collected = status == RoadToVegasManager::TASK_STATUS_COLLECTED;
    const bool completed = status == RoadToVegasManager::TASK_STATUS_COMPLETED;
    // The old glimmer step is cancelled and its effect cleared before the new state is applied, or
    // two loops could end up driving the same star.
    tweens_->cancel(star_);
    engine::clearFillEffect(*star_);
    glimmering_ = false;
    star_->setVisible(collected || completed);
    // If the effect can't be set, the star stays lit without glimmering.
    if (collected && engine::setFillEffect(*star_, "exposure")) {
        glimmering_ = true;
        engine::setEffectParam(*star_, "intensity", 1);
        glimmer(1);
    }
}

// Towards 0 from at least the bright value, towards the bright value from
// below it, for as long as the star lives (destroy cancels the step that
// would call back).
void BarStar::glimmer(double exposure) {
    if (!view_ || !glimmering_) return;
    // Starting from 1 the targets run 0, 0.4, 0, 0.4 and so on. The test must include equality, as
    // the step up ends exactly on kGlimmerHigh; a full swing takes two steps, or 5 seconds.
    const double target = exposure >= kGlimmerHigh ? 0.0 : kGlimmerHigh;
    tweens_->to(star_, {.effect = {{"intensity", target}}, .timeMs = kGlimmerStepMs,
                        .easing = engine::easing::inOutCubic,
                        .onComplete = [this, target](engine::DisplayObject&) { glimmer(target); }});
}

void BarStar::destroy() {
    if (tweens_) tweens_->cancelAll();
    glimmering_ = false;
    if (view_) view_->removeSelf();
    view_.reset();
    star_.reset();
}
