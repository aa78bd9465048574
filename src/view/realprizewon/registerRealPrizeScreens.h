#pragma once

class OverlayRegistry;

// The physical prize's screens: the prize overlay and the chips-instead layer.
void registerRealPrizeScreens(OverlayRegistry& registry);
