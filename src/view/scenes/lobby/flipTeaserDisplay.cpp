/*
 * Shows one view at a time inside a group that stays the same for the display's whole life. With a
 * transition, init first shrinks the old item and leaves build to run when that completes;
 * otherwise build runs at once. build replaces the inner view_ and, if asked, widens the new item
 * from almost nothing.
 */
#include "src/view/scenes/lobby/flipTeaserDisplay.h"

#include "engine/display/Group.h"
#include "engine/transition/Transition.h"
#include "utils/kit/Globals.h"

engine::Global<FlipTeaserDisplay> smallTeaserDisplay;
engine::Global<FlipTeaserDisplay> topbarTeaserDisplay;

FlipTeaserDisplay::FlipTeaserDisplay() : group_(kit::_newGrp()) {}

const std::shared_ptr<engine::Group>& FlipTeaserDisplay::init(const std::shared_ptr<engine::DisplayObject>& item,
                                                              bool showTransition) {
    if (view_ && showTransition && item_) {
        auto old = item_;
        item_ = item;
        if (item_) item_->setVisible(false);
        // The token dies with the display, so a late flip finds it gone.
        std::weak_ptr<bool> alive = alive_;
        auto* self = this;
        std::weak_ptr<engine::DisplayObject> shown = item;
        engine::transition::to(old, {.xScale = 0, .timeMs = kFlipMs,
                                     .onComplete = [alive, self, shown](engine::DisplayObject&) {
                                         // If another init has put a different item into item_
                                         // meanwhile, this flip builds nothing and leaves that to
                                         // the later one.
                                         if (alive.lock() && self->item_ == shown.lock()) self->build(true);
                                     }});
        return group_;
    }
    item_ = item;
    build(showTransition);
    return group_;
}

void FlipTeaserDisplay::build(bool showTransition) {
    if (view_) view_->removeSelf();
    view_ = kit::_newGrp(group_);
    // A null item leaves an empty view_, which clears the display.
    if (!item_) return;
    if (showTransition) {
        item_->setXScale(0.01);
        engine::transition::to(item_, {.xScale = 1, .timeMs = kFlipMs});
    }
    view_->insert(item_);
    item_->setVisible(true);
}

void FlipTeaserDisplay::destroy() {
    if (view_) view_->removeSelf();
    view_.reset();
    item_.reset();
}
