/*
 * Builds a glowing chip number with an icon to its left, once, in the constructor; the amount is
 * fixed from then on, and destroy takes the finished group off the stage.
 */
#include "src/view/events-v2/deal-or-no-deal/components/chipAmount.h"

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr double kBackOffsetY = 1.5;
constexpr double kIconOverlap = 7;
constexpr double kIconDrop = 2;
constexpr double kCentreShift = 3.5;

}  // namespace

ChipAmount::ChipAmount(double chips, double fontSize) : view_(engine::Group::create()) {
    kit::TextOption options;
    options.text = kit::Utils::formatNumber(chips);
    options.size = fontSize;
    options.font = UiBlockers::getBoldFont();
    options.y = kBackOffsetY;
    // Drawn first and 1.5 lower, so the yellow copy lies behind the white one.
    view_->insert(kit::Utils::createGlowTextOption(options, "FFEE7A", "FF8227")->group());
    options.y = 0;
    auto front = kit::Utils::createGlowTextOption(options, "FFFFFF", "FF8227");
    view_->insert(front->group());
    auto icon = kit::_newImg(view_, "common-v2/chip");
    const double iconWidth = icon->width();
    icon->setPosition(-front->field()->width() / 2 - iconWidth / 2 + kIconOverlap, kIconDrop);
    // Amount and icon together sit about the origin.
    for (std::size_t i = 0; i < view_->numChildren(); ++i) {
        auto& child = *view_->children().at(i);
        // With a text 100 wide and an icon 40 wide, the icon's centre is at -63 and its left edge
        // at -83; the shift of 16.5 makes the pair span -66.5 to 66.5.
        child.setX(child.x() + iconWidth / 2 - kCentreShift);
    }
}

ChipAmount::~ChipAmount() = default;

void ChipAmount::destroy() { view_->removeSelf(); }
