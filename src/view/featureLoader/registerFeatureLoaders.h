#pragma once

class OverlayRegistry;

// Adds both generations of the feature loader screen under their module
// paths; start-up calls it once, so uiManager's initFeature finds the one
// the flag "featureloaderv3" picks.
void registerFeatureLoaderOverlays(OverlayRegistry& registry);
