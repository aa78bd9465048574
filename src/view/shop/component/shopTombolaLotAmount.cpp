/*
 * Builds the ticket badge and works out the number for it. The two functions are independent:
 * ticketsFor decides whether there is anything to show, while showComponent draws whatever amount
 * it is given, even "+0".
 */
#include "src/view/shop/component/shopTombolaLotAmount.h"

#include "engine/display/Group.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using namespace kit;

namespace shopTombolaLotAmount {

std::shared_ptr<engine::Group> showComponent(engine::Group& parent, std::int64_t amount) {
    auto group = _newGrp(&parent);
    group->setName("shopTombolaLotAmount");
    _newImg(group, "shop/shop_tombola_icon");
    TextOption o;
    o.text = Utils::toUpper("+" + std::to_string(amount));
    o.font = UiManager::getBoldFont();
    o.size = 18;
    o.color = "ffffff";
    o.shadowColor = "ff8a00";
    Utils::createTextOption(group.get(), o);
    return group;
}

std::optional<std::int64_t> ticketsFor(const std::string& shopItemId) {
    // Must come first, as the calls below go through the manager.
    if (!shopTombolaManager.exists()) return std::nullopt;
    if (!shopTombolaManager->isFeatureEnabled() || shopTombolaManager->isTombolaDone()) return std::nullopt;
    const auto count = shopTombolaManager->getLotAmountByShopId(shopItemId);
    // Zero becomes nothing, so a caller can tell from the optional alone whether to draw a badge.
    if (count == 0) return std::nullopt;
    return count;
}

}  // namespace shopTombolaLotAmount
