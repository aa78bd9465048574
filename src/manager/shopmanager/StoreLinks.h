#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Global.h"

// The shop data's one call into the store back ends, which are built above
// the service layer: wired to storeManager's product loading at start-up;
// until then the default logs that nothing is linked.
struct StoreLinks {
    StoreLinks();

    // Loads the store products of these ids; nothing is called back.
    std::function<void(const std::vector<std::string>& productIds)> loadProducts;
};

extern engine::Global<StoreLinks> storeLinks;
