/*
 * Holds the lifecycle shared by the league overlay's tabs and the effects they draw with. makeView
 * raises the live flag, makes sure there is a tween group and builds a view that has no parent
 * yet; destroy lowers the flag, cancels the tweens and lets the view go, after which makeView can
 * build anew. The effects run on the tween group handed to them, and the bubbles keep going by
 * restarting themselves each time a tween completes.
 */
#include "src/view/league/views/tabView.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Mask.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

// Covers a tab dropped without destroy; after destroy the view is null and just the cancel runs
// again. The live flag needs no lowering, as tokens expire together with alive_.
LeagueTabView::~LeagueTabView() {
    if (tweens_) tweens_->cancelAll();
    if (view_) view_->removeSelf();
}

void LeagueTabView::makeView() {
    *alive_ = true;
    // A group made earlier, by tweens() or a previous makeView, is kept, so tweens already started
    // stay under the one group that gets cancelled.
    if (!tweens_) tweens_ = TWEEN->createTweenGroup();
    view_ = kit::_newGrp();
}

TweenGroup& LeagueTabView::tweens() {
    if (!tweens_) tweens_ = TWEEN->createTweenGroup();
    return *tweens_;
}

// The flag falls before the teardown, so a callback that runs during it already finds isLive
// false. tweens_ stays held for a later makeView.
void LeagueTabView::destroy() {
    *alive_ = false;
    if (tweens_) tweens_->cancelAll();
    if (view_) view_->removeSelf();
    view_.reset();
}

namespace leaguetab {

std::shared_ptr<kit::TextObject> text(engine::Group& parent, const std::string& value, double size,
                                      const kit::ColorSpec& color, double x, double y, const std::string& align) {
    // The anchor follows the alignment, so x is the text's left edge, its right edge or, for any
    // other align, its centre.
    return kit::Utils::createTextOption(&parent, {.text = value, .size = size, .font = UiManager::getBoldFont(),
                                                  .color = color, .x = x, .y = y, .align = align,
                                                  .anchorX = align == "left" ? 0.0 : align == "right" ? 1.0 : 0.5});
}

namespace {

struct Bubble {
    std::int64_t timeMs, delayMs;
    double alpha, xScale, yScale;
};

// Runs one round and calls itself again from the completion callback. The callback holds group and
// bubble weakly, so it keeps neither alive, and the loop ends once either is gone.
void rise(std::weak_ptr<TweenGroup> weakTweens, std::shared_ptr<engine::DisplayObject> bubble, double from, double to,
          Bubble look) {
    auto tweens = weakTweens.lock();
    if (!tweens) return;
    // Set before the delay begins, so the bubble waits at its start and not where the last round
    // left it.
    bubble->setY(from);
    std::weak_ptr<engine::DisplayObject> weak = bubble;
    tweens->to(bubble, {.y = to, .timeMs = look.timeMs, .delayMs = look.delayMs,
                        .onComplete = [weakTweens, weak, from, to, look](engine::DisplayObject&) {
                            // Each round waits its delay again.
                            if (auto self = weak.lock()) rise(weakTweens, self, from, to, look);
                        }});
}

}  // namespace

std::shared_ptr<engine::Group> bubbles(engine::Group& parent, TweenGroup& tweens, double width, double height) {
    auto group = kit::_newGrp();
    group->setName("league.bubbles");
    parent.insert(group);
    // The mask is drawn at the device's pixel size; stretched over the box it
    // keeps the bubbles inside the area they rise through.
    if (engine::setMask(*group, "assets/masks/leaguemask.png")) {
        // A mask without a size is left unscaled, which avoids a division by zero. A mask 200 wide
        // over a box 300 wide is scaled by 1.5.
        if (const auto* m = engine::mask(*group); m && m->naturalWidth > 0 && m->naturalHeight > 0)
            engine::setMaskScale(*group, width / m->naturalWidth, height / m->naturalHeight);
    }
    // Negative scales mirror the picture. A round is delay plus travel, so 30, 24, 38 and 18.5
    // seconds, and the four bubbles drift out of step.
    static const Bubble looks[] = {{26000, 4000, 1, 1, 1}, {24000, 0, 1, -1, -1}, {22000, 16000, 0.7, 1, -1},
                                   {18000, 500, 0.85, -1, 1}};
    // The app's one random source: a run that seeds it gets the same bubbles,
    // and with them the same bounds of the column a tap aims at.
    auto& random = engine::runtime().random();
    for (const auto& look : looks) {
        // One draw per bubble in table order; a draw added or moved here shifts what a seeded run
        // gets afterwards.
        const bool second = random.integer(0, 1) == 1;
        auto bubble = kit::_newImg(group, second ? "league/fill_bubbles2" : "league/fill_bubbles");
        bubble->setAlpha(look.alpha);
        bubble->setScale(look.xScale, look.yScale);
        // The path is the box plus the bubble's height, centred on 0: a bubble 40 high in a box
        // 200 high goes from 120 to -120.
        const double span = height + bubble->height();
        // The weak reference is empty unless a shared_ptr owns the group, and then no bubble would
        // move.
        rise(tweens.weak_from_this(), bubble, span / 2, -span / 2, look);
    }
    return group;
}

// outBack overshoots, so the object is briefly larger than full size. The target is plain 1, so a
// mirrored object would lose its mirroring.
void pop(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& object, double from) {
    object->setScale(from, from);
    tweens.to(object, {.xScale = 1, .yScale = 1, .timeMs = 500, .easing = engine::easing::outBack});
}

}  // namespace leaguetab
