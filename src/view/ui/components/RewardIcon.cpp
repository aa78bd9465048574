#include "src/view/ui/components/RewardIcon.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/view/bookedrewards/components/rewardIcon.h"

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
    if (seconds) drawn.subtitle2 = rewardIcon::calcTime(*seconds);
    if (textsOnly) {
        item->destroy();
        return drawn;
    }
    drawn.icon = item->getView();
    return drawn;
}

}  // namespace uiRewardIcon
