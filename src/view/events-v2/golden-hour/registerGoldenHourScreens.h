#pragma once

class OverlayRegistry;
class TeaserClassRegistry;

// The golden hour's overlays under their module paths and its teasers
// under their source folder.
void registerGoldenHourScreens(OverlayRegistry& registry, TeaserClassRegistry& teasers);
