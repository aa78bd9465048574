#pragma once

#include <functional>
#include <optional>
#include <string>

// A purchase's one answer: no value when the server booked it, -1 for every
// other end (ignored, product unknown, open call failed, store failure or
// cancel, refused booking, logout), so no caller waits for ever.
using PurchaseCallback = std::function<void(std::optional<int> result)>;

inline constexpr int kPurchaseNotBooked = -1;

struct PurchaseRequest {
    std::string storeProductId;
    std::optional<std::string> backendProductId;  // the shop item slug
    std::optional<std::string> shoppingCartId;
    bool noAfterBuyLayer = false;  // the caller shows its own layer
};
