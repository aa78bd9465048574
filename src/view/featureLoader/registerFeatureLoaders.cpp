/*
 * Maps each screen's path to a factory lambda, so registering builds neither screen and every call
 * of a lambda makes a new one.
 */
#include "src/view/featureLoader/registerFeatureLoaders.h"

#include <memory>

#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/featureLoader-v2/overlay.h"
#include "src/view/featureLoader/overlay.h"

void registerFeatureLoaderOverlays(OverlayRegistry& registry) {
    registry.add(FeatureLoaderOverlay::kPath, [] { return std::make_shared<FeatureLoaderOverlay>(); });
    registry.add(FeatureLoaderV2Overlay::kPath, [] { return std::make_shared<FeatureLoaderV2Overlay>(); });
}
