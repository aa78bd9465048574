#pragma once

#include <functional>
#include <string>

#include "engine/core/Global.h"
#include "src/manager/storemanager/PurchaseTypes.h"

// The road to vegas' call into the store, which is built above the service
// layer: the paid restart. Wired at start-up (linkRoadToVegas); until then a
// purchase is logged and answered -1, so nothing waits for it.
struct RoadToVegasLinks {
    RoadToVegasLinks();

    // Buys the product (store and back-end id alike, no cart, with the
    // after-purchase layer).
    std::function<void(const std::string& productId, PurchaseCallback onFinished)> purchase;
};

extern engine::Global<RoadToVegasLinks> roadToVegasLinks;
