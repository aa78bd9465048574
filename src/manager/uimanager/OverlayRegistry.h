#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "src/manager/uimanager/Overlay.h"

// The overlays by module path ("src.view.shop.overlay"). Each subsystem adds
// its overlays in one explicit register function called at start-up
// (static registrar objects are dropped from static libraries):
//
//   void registerShopOverlays(OverlayRegistry& registry) {
//       registry.add("src.view.shop.overlay", [] { return std::make_shared<ShopOverlay>(); });
//   }
//
// The object of a path is made at its first opening and kept for every
// later one. A path the registry does not hold opens nothing, so server data
// naming a screen never selects code.
class OverlayRegistry {
public:
    using Factory = std::function<std::shared_ptr<Overlay>()>;

    // Adding under a present path replaces it and forgets its object.
    void add(const std::string& path, Factory factory);
    bool contains(const std::string& path) const;
    // The one object of path, made on first use; null for an unknown path or
    // a factory that made nothing. A factory that throws passes it on.
    std::shared_ptr<Overlay> get(const std::string& path);
    // The object when it was made already, without making it.
    std::shared_ptr<Overlay> made(const std::string& path) const;

private:
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::shared_ptr<Overlay>> objects_;
};
