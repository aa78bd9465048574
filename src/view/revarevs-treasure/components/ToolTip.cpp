/*
 * Puts a background, an arrow and two localized texts into one group whose origin is the
 * background's centre, so the offsets are counted from half its width and height. The kind picks
 * the arrow's place and completes both text keys. The group comes back without a parent and
 * already opening.
 */
#include "src/view/revarevs-treasure/components/ToolTip.h"

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace treasuretooltip {

std::shared_ptr<engine::Group> create(const std::shared_ptr<TweenGroup>& tweens, const std::string& kind) {
    auto group = kit::_newGrp();
    group->setName("revarevstreasure.tooltip." + kind);
    auto bg = kit::_newImg(group, "revarevchest/tooltip/tooltip_bg");
    auto arrow = kit::_newImg(group, "revarevchest/tooltip/tooltip_arrow");
    const double w = bg->width(), h = bg->height();
    const bool chest = kind == "chest";
    if (chest) {
        // Only the picture is flipped; flipping the group would turn the texts over as well.
        bg->setYScale(-1);
        // The arrow overlaps the edge by 5 units to leave no gap: with h = 100 and an arrow 20
        // high, its centre lies at 50 + 10 - 5 = 55.
        arrow->setPosition(0, h / 2 + arrow->height() / 2 - 5);
        arrow->setRotation(-90);
    } else {
        arrow->setPosition(w / 2 - arrow->width() / 2, -h / 2 - arrow->height() / 2 + 4);
        arrow->setRotation(117);
    }
    arrow->setName("revarevstreasure.tooltip.arrow");
    kit::Utils::createTextOption(group.get(), {.text = kit::S_("revarevstreasure.tt_" + kind + "_title"), .size = 20,
                                               .font = UiManager::getBoldFont(), .color = "ffffff",
                                               .y = -h / 2 - 14, .glowColor = "c04bff", .maxWidth = w});
    kit::Utils::createTextOption(group.get(), {.text = kit::S_("revarevstreasure.tt_" + kind + "_desc"), .size = 10,
                                               .font = UiManager::getRegularFont(), .color = "ffffff",
                                               .maxHeight = h, .maxAreaWidth = w - 20});
    kit::Anim::hover(arrow, 2);
    group->setYScale(0.01);
    auto sub = tweens ? tweens->createSubTweenGroup() : nullptr;
    // Without tweens nothing would grow the group from 0.01, so it then gets its full height at
    // once.
    if (sub) sub->to(group, {.yScale = 1, .timeMs = 500, .easing = engine::easing::outBack});
    else group->setYScale(1);
    return group;
}

}  // namespace treasuretooltip
