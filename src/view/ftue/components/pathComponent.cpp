/*
 * Draws the trail as a row of images that start almost flat and grow to full height as progress
 * rises. create() builds the segments and then subscribes to the manager; each path update it
 * hears goes to update(), which the owner may also call directly. destroy() ends both the tweens
 * and the subscription.
 */
#include "src/view/ftue/components/pathComponent.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/ftueManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

using namespace kit;

// A null pointer gives a trail without segments; otherwise the rows are copied.
FtuePath::CompVo FtuePath::createCompVo(const std::vector<Segment>* paths) {
    return {.paths = paths ? *paths : std::vector<Segment>{}};
}

std::shared_ptr<FtuePath> FtuePath::create(const CompVo& compVo) {
    auto path = std::make_shared<FtuePath>();
    path->view_ = _newGrp();
    path->view_->setName("ftue.map.trail");
    path->tweens_ = TweenGroup::create();
    for (std::size_t i = 0; i < compVo.paths.size(); ++i) {
        const auto& row = compVo.paths[i];
        auto segment = _newImg(path->view_, "ftue/map/trail/trail_" + std::to_string(i + 1));
        segment->setPosition(row.x, row.y);
        segment->setRotation(row.rotation);
        segment->setYScale(0.0001);  // unseen until its stage is reached
        path->segments_.push_back(segment);
    }
    std::weak_ptr<FtuePath> weak = path;
    // The weak pointer keeps the manager's list from holding the trail alive. Other events and
    // data that is not a number are ignored.
    path->listener_ = ftueManager->addListenerCallback([weak](const std::string& name, const nlohmann::json& data) {
        auto self = weak.lock();
        if (!self || name != FtueManager::CALLBACK_UPDATE_PATH) return;
        if (data.is_number()) self->update(engine::json::wholeNumber(data.get<double>(), 0, engine::json::range::kLevel, "ftue:path"));
    });
    path->listening_ = true;
    return path;
}

FtuePath::~FtuePath() { destroy(); }

void FtuePath::update(std::int64_t progress) {
    if (progress == progress_) return;
    progress_ = progress;
    // Progress 3 grows trail_1 to trail_3, and a value above the number of segments stops at the
    // last. Segments already grown are only sent to the scale they have.
    for (std::size_t i = 0; i < segments_.size() && static_cast<std::int64_t>(i) < progress; ++i) {
        tweens_->to(segments_[i], {.yScale = 1, .timeMs = kGrowMs, .delayMs = kGrowDelayMs,
                                   .easing = engine::easing::outBack});
    }
}

double FtuePath::segmentScale(std::size_t n) const {
    return n >= 1 && n <= segments_.size() ? segments_[n - 1]->yScale() : 0;
}

void FtuePath::destroy() {
    if (tweens_) tweens_->cancelAll();
    if (view_) view_->removeSelf();
    view_.reset();
    segments_.clear();
    // The manager may be gone before the trail, so it is asked for first; listening_ keeps a
    // second destroy() from removing the handle again.
    if (listening_ && ftueManager.exists()) ftueManager->removeListenerCallback(listener_);
    listening_ = false;
}
