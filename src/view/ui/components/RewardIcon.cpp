#include "src/view/ui/components/RewardIcon.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "utils/kit/NumberKit.h"

namespace uiRewardIcon {

Drawn newRewardIcon(const nlohmann::json& reward, bool textsOnly) {
    // The booked-rewards icon knows every reward kind; drawn without its
    // own texts, it lends its picture and its wording.
    auto item = rewardIcon::createItem(reward, true);
    Drawn drawn;
    drawn.title = item->getDescText();
    drawn.subtitle = item->getAmountText();
    auto seconds = jsonvalues::toNumber(engine::json::field(reward, "lifetime"));
    if (!seconds) seconds = jsonvalues::toNumber(engine::json::field(reward, "duration"));
    if (seconds) {
        drawn.subtitle2 = rewardIcon::calcTime(*seconds);
    } else if (item->isChips()) {
        // Chips that do not run out: the amount, grouped as the player reads it.
        if (auto amount = jsonvalues::toNumber(engine::json::field(reward, "amount"))) {
            drawn.subtitle2 = kit::Utils::formatNumber(*amount);
        }
    } else {
        drawn.subtitle2 = drawn.subtitle;
    }
    if (textsOnly) {
        item->destroy();
        return drawn;
    }
    drawn.icon = item->getView();
    return drawn;
}

}  // namespace uiRewardIcon
