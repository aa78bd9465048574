#pragma once

#include <string>

// The Huawei store calls of the app's native plug-in. They drive the Huawei
// store of Store.h, so the same stand-in answers them, and turn its answers
// into the plug-in's app-wide events:
//   "onHuaweiProductsLoaded"      {productList: JSON text of [{a: id, c: price text,
//                                   d: price in millionths as digits, g: currency}]}
//   "onHuaweiPurchaseTransaction" {productId, purchaseToken, purchaseData}
//   "onHuaweiPurchaseFailed"      {productId, state}: the purchase ended in the store
//                                   without a purchase (failed, cancelled)
namespace engine::platform::huawei {

void init();
// `productIdListJson`: an object whose keys are "0", "1", ... in order.
void loadProducts(const std::string& productIdListJson);
void purchase(const std::string& storeProductId);
void consumePurchase(const std::string& purchaseData);

}  // namespace engine::platform::huawei
