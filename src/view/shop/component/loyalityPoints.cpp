/*
 * Builds one group with a background, an icon and two right-aligned texts: the amount above the
 * group's middle and the description below it. Both texts, and the shadow some themes ask for, go
 * through one helper that fixes their right edge and width, so each caller sets only what differs.
 * The images go in first, so that the texts lie on top of them.
 */
#include "src/view/shop/component/loyalityPoints.h"

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using namespace kit;

namespace loyalityPoints {

namespace {
constexpr double kFitWidth = 80, kRightEdge = 45;

// The option comes in by value, so the caller's own copy stays as it was; an align, anchorX, x or
// maxWidth set there is overridden.
std::shared_ptr<TextObject> rightAligned(engine::Group& parent, TextOption o) {
    o.align = "right";
    o.anchorX = 1;
    o.x = kRightEdge;
    o.maxWidth = kFitWidth;
    return Utils::createTextOption(&parent, o);
}
}  // namespace

std::shared_ptr<engine::Group> showComponent(engine::Group& parent, double points, bool isExtra) {
    auto group = _newGrp(&parent);
    group->setName("loyalityPoints");
    auto background = _newImg(group, "shop/loyalty-bg");
    auto icon = _newImg(group, "shop/loyalty-icon");
    icon->setWidth(25);
    icon->setHeight(32);
    icon->setX(-background->width() / 2 + 12);

    TextOption desc;
    desc.text = S_("shop.loyality_points");
    desc.font = UiManager::getRegularFont();
    desc.size = 7;
    desc.y = 5.5;
    desc.color = themeManager
                     ->getDesignText(isExtra ? "shop_loyalty_component_desc_extra_text_color"
                                             : "shop_loyalty_component_desc_text_color")
                     .value_or("ffffff");
    // A theme without the flag gets no shadow. The shadow goes in before the description so that
    // it lies behind it, at y 6.5 against 5.5. The helper resets x to 45, so the shift to 46 has
    // to come afterwards, on the group.
    if (themeManager->getDesignFlag("shop_loyalty_component_has_desc_text_shadow").value_or(false)) {
        TextOption shadow = desc;
        shadow.color = "000000";
        shadow.y += 1;
        rightAligned(*group, shadow)->group()->setX(kRightEdge + 1);
    }
    rightAligned(*group, desc);

    TextOption amount;
    amount.text = "+ " + Utils::formatNumber(points);
    amount.font = UiManager::getBoldFont();
    amount.size = 8;
    amount.y = -5;
    amount.color = "ffffff";
    rightAligned(*group, amount)->group()->setName("loyalityPoints.amount");
    return group;
}

}  // namespace loyalityPoints
