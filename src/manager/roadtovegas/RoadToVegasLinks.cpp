/*
 * Defines the shared links object and its default purchase, which answers synchronously and
 * tolerates an empty callback.
 */
#include "src/manager/roadtovegas/RoadToVegasLinks.h"

#include "engine/core/Log.h"

engine::Global<RoadToVegasLinks> roadToVegasLinks;

RoadToVegasLinks::RoadToVegasLinks()
    : purchase([](const std::string& id, const PurchaseCallback& onFinished) {
          engine::log::debug("road to vegas link not set: purchase of " + id);
          if (onFinished) onFinished(kPurchaseNotBooked);
      }) {}
