/*
 * Gives store calls default bodies that hold until start-up wiring replaces them: loading and
 * buying just write a debug line, and prices come back as fixed texts.
 */
#include "src/manager/shopmanager/StoreLinks.h"

#include "engine/core/Log.h"

engine::Global<StoreLinks> storeLinks;

// The defaults of loadProductsThen, purchase and purchaseItem drop their callback, so a caller
// must not make its own progress depend on it.
StoreLinks::StoreLinks()
    : loadProducts([](const std::vector<std::string>& ids) {
          engine::log::debug("store link not set: loadProducts of " + std::to_string(ids.size()) + " ids");
      }),
      loadProductsThen([](const std::vector<std::string>& ids, std::function<void()>) {
          engine::log::debug("store link not set: loadProductsThen of " + std::to_string(ids.size()) + " ids");
      }),
      productPrice([](const std::string&) { return std::string("0.00 €"); }),
      productPriceRaw([](const std::string&) { return std::string("0"); }),
      purchase([](const std::string& id, const std::string&, const PurchaseCallback&) {
          engine::log::debug("store link not set: purchase of " + id);
      }),
      purchaseItem([](const std::string& id, const std::string&, const PurchaseCallback&) {
          engine::log::debug("store link not set: purchaseItem of " + id);
      }) {}
