/*
 * Gives each teaser its own parentless view and tween group; the first destroy() cancels the
 * tweens before removing the view, and later calls do nothing.
 */
#include "src/view/events-v2/components/Teaser.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"

Teaser::Teaser(std::string teaserSlug)
    : slug(std::move(teaserSlug)), view_(engine::Group::create()), tweenGroup_(TweenGroup::create()) {}

Teaser::~Teaser() = default;

void Teaser::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    tweenGroup_->cancelAll();
    view_->removeSelf();
}
