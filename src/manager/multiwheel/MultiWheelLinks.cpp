/*
 * Fills every link with a default, because calling an empty std::function before the wiring would
 * throw.
 */
#include "src/manager/multiwheel/MultiWheelLinks.h"

#include "engine/core/Log.h"

engine::Global<MultiWheelLinks> multiWheelLinks;

MultiWheelLinks::MultiWheelLinks()
    : productId([](const std::string&) { return std::string(); }),
      price([](const std::string&) { return std::string("0.00 €"); }),
      loadProducts([](const std::vector<std::string>&, const std::function<void()>& done) {
          engine::log::debug("multiplier wheel link not set: loadProducts");
          // Called although nothing was loaded, so the caller is not left waiting; hasProduct then
          // tells it that the product is missing.
          if (done) done();
      }),
      hasProduct([](const std::string&) { return false; }),
      purchase([](const std::string& id, const std::string&, const PurchaseCallback&) {
          engine::log::debug("multiplier wheel link not set: purchase of " + id);
      }),
      isWheelBannerShown([] { return false; }) {}
