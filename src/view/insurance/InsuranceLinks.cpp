/*
 * Gives each store link a default that can be called before start-up wires it.
 */
#include "src/view/insurance/InsuranceLinks.h"

#include "engine/core/Log.h"

engine::Global<InsuranceLinks> insuranceLinks;

InsuranceLinks::InsuranceLinks()
    : loadProducts([](const std::vector<std::string>& ids, const std::function<void()>&) {
          engine::log::debug("insurance link not set: loadProducts of " + std::to_string(ids.size()) + " ids");
      }),
      price([](const std::string&) { return std::string("0.00 €"); }),
      purchase([](const std::string& id, const std::string&, const PurchaseCallback& onFinished) {
          engine::log::debug("insurance link not set: purchase of " + id);
          // Answering at once lets InsuranceManager::purchase clear its purchasing_ flag, which
          // would otherwise refuse the next buy.
          if (onFinished) onFinished(-1);
      }) {}
