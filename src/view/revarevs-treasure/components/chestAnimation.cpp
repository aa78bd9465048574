/*
 * Builds two display groups and starts their motion at once; placing and removing them is left to
 * the caller. In createChest a gloss sweeps over the closed chest for 600 ms, its end starts the
 * opening frames, and a separate timer adds the rays at 900 ms, while the chest is still opening.
 * createFigure unfolds the figure and calls back after about 1200 ms. Both use tweens without a
 * null check, so it must be set. The later callbacks hold weak pointers and skip objects that are
 * already gone.
 */
#include "src/view/revarevs-treasure/components/chestAnimation.h"

#include <utility>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/ImageSheet.h"
#include "engine/display/Mask.h"
#include "engine/display/Sprite.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

namespace chestopening {

namespace {
constexpr int kRays = 10;
constexpr const char* kChestMask = "assets/masks/revarevtreasure/chestmask.png";
}  // namespace

void maskToChest(engine::Group& group) {
    // The scale applies to the mask, so when none could be set there is nothing left to do.
    if (!engine::setMask(group, kChestMask, engine::BaseDir::Resource)) return;
    const double scale = assetManager->getMaskSize() * 0.82;
    engine::setMaskScale(group, scale, scale);
}

std::shared_ptr<engine::Group> createChest(const std::shared_ptr<TweenGroup>& tweens) {
    auto group = kit::_newGrp();
    group->setName("revarevstreasure.chestOpening");
    // A row of the sheet holds 884 / 221 = 4 frames, so the 7 frames run over two rows.
    auto sheet = assetManager->getImageSheet(
        kSheet, {.frameWidth = 221, .frameHeight = 166.5, .numFrames = 7, .sheetContentSize = engine::Size{884, 332.5}});
    std::shared_ptr<engine::Sprite> sprite;
    if (sheet) {
        sprite = engine::Sprite::create(group.get(), sheet,
                                        {{.name = "open", .start = 1, .count = 7, .timeMs = 600, .loopCount = 1},
                                         {.name = "idle", .start = 1, .count = 1, .loopCount = 1}});
    }
    if (sprite) {
        sprite->setName("revarevstreasure.chestSprite");
        // This only selects the sequence; the gloss tween's onComplete below plays it.
        sprite->setSequence("open");
    } else {
        kit::_newImg(group, "revarevchest/ft_challenge_chest");
    }
    for (double x : {-40.0, 40.0}) {
        auto beam = kit::_newImg(group, "common-v2/fx/light_small-add");
        engine::setBlendMode(*beam, engine::BlendMode::Add);
        beam->setYScale(2);
        beam->setX(x);
    }
    auto glossGroup = kit::_newGrp(group);
    // The mask sits on the group around the gloss, not on the gloss itself, so it stays put while
    // the gloss moves from -128 to 180.
    maskToChest(*glossGroup);
    auto gloss = kit::_newImg(glossGroup, "common-v2/fx/shop_big_gloss");
    engine::setBlendMode(*gloss, engine::BlendMode::Add);
    gloss->setScale(3, 3);
    gloss->setX(-128);
    // With the fallback picture sprite is null, so its lock below fails and only the gloss is
    // removed.
    std::weak_ptr<engine::Sprite> weakSprite = sprite;
    std::weak_ptr<engine::DisplayObject> weakGloss = gloss;
    tweens->to(gloss, {.x = 180, .timeMs = 600, .easing = engine::easing::inQuad,
                       .onComplete = [weakSprite, weakGloss](engine::DisplayObject&) {
                           if (auto g = weakGloss.lock()) g->removeSelf();
                           if (auto s = weakSprite.lock()) s->play();
                       }});
    std::weak_ptr<engine::Group> weakGroup = group;
    std::weak_ptr<TweenGroup> weakTweens = tweens;
    tweens->timer(900, [weakGroup, weakTweens] {
        auto parent = weakGroup.lock();
        auto tw = weakTweens.lock();
        if (!parent || !tw) return;
        for (int i = 1; i <= kRays; ++i) {
            auto ray = kit::_newImg(parent, "common-v2/fx/light_small2");
            engine::setBlendMode(*ray, engine::BlendMode::Add);
            // With the anchor at its left end each ray turns about that end. The steps of 18
            // degrees lead from -162 for i = 1 to 0 for i = 10.
            ray->setAnchor(0, 0.5);
            ray->setRotation(-180 + 18.0 * i);
            ray->setXScale(2.0 + kit::_random());
            ray->setYScale(3);
            ray->setX(static_cast<double>(kit::_random(-30, 30)));
            // The random delays keep the rays from fading in step.
            tw->to(ray, {.alpha = 0, .timeMs = 1000, .delayMs = kit::_random(500, 5000), .iterations = -1});
        }
    });
    return group;
}

std::shared_ptr<engine::Group> createFigure(const std::shared_ptr<TweenGroup>& tweens, std::function<void()> onSpread) {
    auto group = kit::_newGrp();
    group->setName("revarevstreasure.figure");
    auto left = kit::_newImg(group, "revarevchest/prizes/ft_revarev_wing");
    auto right = kit::_newImg(group, "revarevchest/prizes/ft_revarev_wing");
    auto body = kit::_newImg(group, "revarevchest/prizes/ft_revarev_body");
    left->setAnchor(1, 1);
    right->setAnchor(1, 1);
    // Both wings use one picture. Scaled by -1 about its right edge it becomes the opposite wing,
    // which is why the start angles mirror each other too.
    right->setXScale(-1);
    left->setRotation(-50);
    right->setRotation(50);
    for (const auto& part : {left, right, body}) part->setAlpha(0);
    kit::Anim::flash(body, 0.5, 1500);
    group->setScale(0.5, 0.01);
    tweens->to(group, {.xScale = 1, .yScale = 1, .timeMs = 500, .easing = engine::easing::outBack});
    tweens->to(body, {.alpha = 1, .timeMs = 500});
    for (const auto& wing : {left, right}) {
        tweens->to(wing, {.alpha = 1, .timeMs = 200, .delayMs = 200});
    }
    tweens->to(left, {.rotation = 0, .timeMs = 1000, .delayMs = 200, .easing = engine::easing::outBack});
    std::weak_ptr<engine::Group> weakGroup = group;
    std::weak_ptr<TweenGroup> weakTweens = tweens;
    // Both wings turn for the same 1000 ms after the same 200 ms delay, so the end of this one
    // stands for both.
    tweens->to(right, {.rotation = 0, .timeMs = 1000, .delayMs = 200, .easing = engine::easing::outBack,
                       .onComplete = [weakGroup, weakTweens, onSpread = std::move(onSpread)](engine::DisplayObject&) {
                           if (onSpread) onSpread();
                           // Locked only after onSpread, which may itself drop the group or the
                           // tweens; the fade is then skipped. A faded figure stays in its parent
                           // at alpha 0 until the caller removes it.
                           auto g = weakGroup.lock();
                           if (auto tw = weakTweens.lock(); g && tw) tw->to(g, {.alpha = 0, .timeMs = 500});
                       }});
    return group;
}

}  // namespace chestopening
