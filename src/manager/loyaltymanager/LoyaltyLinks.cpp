/*
 * Fills each loyalty link with a default that only logs the call, since invoking an empty
 * std::function would throw std::bad_function_call.
 */
#include "src/manager/loyaltymanager/LoyaltyLinks.h"

#include "engine/core/Log.h"

engine::Global<LoyaltyLinks> loyaltyLinks;

LoyaltyLinks::LoyaltyLinks()
    : loadProducts([](const std::vector<std::string>& ids, const std::function<void()>&) {
          engine::log::debug("loyalty link not set: loadProducts of " + std::to_string(ids.size()) + " ids");
      }),
      purchase([](const std::string& id, const std::optional<std::string>&, const PurchaseCallback&) {
          // The finish callback is dropped here, so a caller waiting for the purchase result hears
          // nothing.
          engine::log::debug("loyalty link not set: purchase of " + id);
      }),
      productPrice([](const std::string& id) {
          engine::log::debug("loyalty link not set: price of " + id);
          return std::string("0.00 €");
      }),
      teaserAction([](const std::string& action) { engine::log::debug("loyalty link not set: action " + action); }) {}
