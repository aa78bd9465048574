#include "src/view/events-v2/qsb-click/QuickBuyTeaser.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/teaserManager.h"

void QuickBuyTeaser::onTouch() {
    if (isDestroyed()) return;
    const auto& record = params();
    teaserManager->touchOnTeaserSimple(engine::json::getString(record, "action", {}, "TeaserRecord"),
                                       engine::json::getString(record, "param", {}, "TeaserRecord"),
                                       engine::json::getString(record, "source", kFolder, "TeaserRecord"));
}
