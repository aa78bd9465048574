/*
 * Passes the paid restart to the store, with the one id serving as product id and backend id.
 */
#include "src/init/linkRoadToVegas.h"

#include <utility>

#include "src/manager/roadtovegas/RoadToVegasLinks.h"
#include "src/manager/storeManager.h"

void linkRoadToVegas() {
    roadToVegasLinks->purchase = [](const std::string& id, PurchaseCallback onFinished) {
        storeManager->purchase(id, id, std::nullopt, false, std::move(onFinished));
    };
}
