#pragma once

class OverlayRegistry;
class TeaserClassRegistry;

// The spin-rewards teasers and help layer and the win-and-gain reward
// layer; the start-up calls it once.
void registerSpinRewardsScreens(OverlayRegistry& overlays, TeaserClassRegistry& teasers);
