#include "src/view/events-v2/qsb-click/QuickBuyTeaser.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/teaserManager.h"
#include "src/manager/teasermanager/TeaserActions.h"

void QuickBuyTeaser::onTouch() {
    if (isDestroyed()) return;
    const auto& record = params();
    const std::string action = engine::json::getString(record, "action", {}, "TeaserRecord");
    // The quick-buy teaser always answers a tap: an action the app does not
    // know would open nothing and send nothing.
    if (!action.empty() && !hasTeaserAction(action)) {
        engine::log::warn("quick-buy teaser: its action names nothing the app knows");
        return servicealerts::showUnusableReply();
    }
    teaserManager->touchOnTeaserSimple(action,
                                       engine::json::getString(record, "param", {}, "TeaserRecord"),
                                       engine::json::getString(record, "source", kFolder, "TeaserRecord"));
}
