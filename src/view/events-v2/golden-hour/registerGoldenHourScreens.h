#pragma once

class OverlayRegistry;

// The golden hour's overlays under their module paths.
void registerGoldenHourScreens(OverlayRegistry& registry);
