#include "src/manager/piggybank/PiggyBankLinks.h"

#include "engine/core/Log.h"

engine::Global<PiggyBankLinks> piggyBankLinks;

PiggyBankLinks::PiggyBankLinks()
    : productId([](const std::string&) { return std::string(); }),
      priceRaw([](const std::string&) { return std::string("0"); }),
      loadProducts([](const std::vector<std::string>& ids, const std::function<void()>&) {
          engine::log::debug("piggy bank link not set: loadProducts of " + std::to_string(ids.size()) + " ids");
      }),
      purchase([](const std::string& id, const std::string&, const PurchaseCallback&) {
          engine::log::debug("piggy bank link not set: purchase of " + id);
      }) {}
