#pragma once

#include "src/manager/uimanager/Overlay.h"
#include "src/manager/uimanager/PathRegistry.h"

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
extern template class PathRegistry<Overlay>;
class OverlayRegistry : public PathRegistry<Overlay> {};
