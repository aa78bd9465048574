/*
 * Draws a vessel of liquid from a list of loaded pictures. The level changes by moving the
 * liquid's mask, not its picture, while the surface picture follows at a fixed distance. The
 * constructor sets the first level at once, moveTo tweens to a new one, and wobble rocks the
 * liquid and lifts the bubbles. Pictures missing from the list are skipped.
 */
#include "src/view/events-v2/components/IngameFlask.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

namespace {

constexpr const char* kCircleMask = "assets/masks/player_img_mask.png";
constexpr double kCircleMaskScale = 0.36;

std::shared_ptr<engine::Group> partOf(BulkImageList& list, const std::string& key) {
    auto* entry = list.find(key);
    return entry ? entry->group : nullptr;
}

}  // namespace

// masked_ sits inside clipped_, so the liquid is cut by its own shape and by the circle. The
// surface goes into clipped_ directly, after masked_, so it lies over the liquid and only the
// circle cuts it.
IngameFlask::IngameFlask(engine::Group& parent, BulkImageList& list, double surfaceBelow, double level)
    : surfaceBelow_(surfaceBelow), clipped_(kit::_newGrp(&parent)), masked_(kit::_newGrp(clipped_)) {
    if (auto fill = partOf(list, "bar_fill")) masked_->insert(fill);
    if ((bubble1_ = partOf(list, "bar_fill_bubble"))) masked_->insert(bubble1_);
    if ((bubble2_ = partOf(list, "bar_fill_bubble2"))) masked_->insert(bubble2_);
    // The liquid's own shape, a cached file at the asset mask scale.
    auto* entry = list.find("bar_fill_mask");
    auto file = entry ? entry->getMaskAsset() : std::nullopt;
    if (file && engine::setMask(*masked_, file->fileName, file->directory)) {
        const double scale = assetManager->getMaskSize();
        engine::setMaskScale(*masked_, scale, scale);
    } else {
        engine::log::warn("in-game vessel without its mask bar_fill_mask");
    }
    if ((surface_ = partOf(list, "bar_fill_div"))) clipped_->insert(surface_);
    if (engine::setMask(*clipped_, kCircleMask)) engine::setMaskScale(*clipped_, kCircleMaskScale, kCircleMaskScale);
    engine::setMaskY(*masked_, liquidY(level));
    if (surface_) surface_->setY(liquidY(level) + surfaceBelow_);
}

void IngameFlask::moveTo(double level, TweenGroup& tweens, std::optional<std::int64_t> timeMs) {
    const double y = liquidY(level);
    if (surface_) {
        kit::Anim::fadeInFlash(surface_, 0.3);
        tweens.to(surface_, {.y = y + surfaceBelow_, .timeMs = timeMs});
    }
    // Takes the same time as the surface's tween, so that the two travel together.
    tweens.to(masked_, {.maskY = y, .timeMs = timeMs});
}

// Changes x and rotation of the liquid and surface, while moveTo changes y and maskY.
void IngameFlask::wobble(TweenGroup& tweens) {
    for (const auto& part : {std::static_pointer_cast<engine::DisplayObject>(masked_), surface_}) {
        if (!part) continue;
        part->setRotation(-2);
        part->setX(-1);
        tweens.to(part, {.x = 1, .rotation = 2, .timeMs = kTurnMs / 2, .easing = engine::easing::inOutQuad});
        // Delayed by the first half, this brings the part back to its starting tilt and offset, so
        // a following call begins without a jump.
        tweens.to(part, {.x = -1, .rotation = -2, .timeMs = kTurnMs / 2, .delayMs = kTurnMs / 2,
                         .easing = engine::easing::inOutQuad});
    }
    if (bubble1_) {
        bubble1_->setY(0);
        tweens.to(bubble1_, {.y = -bubble1_->height(), .timeMs = kTurnMs});
    }
    if (bubble2_) {
        // Starts one picture height below its resting place and reaches 0 while the first bubble
        // picture leaves upwards from 0.
        bubble2_->setY(bubble2_->height());
        tweens.to(bubble2_, {.y = 0, .timeMs = kTurnMs});
    }
}
