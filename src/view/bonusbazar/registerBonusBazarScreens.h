#pragma once

class OverlayRegistry;
class TeaserClassRegistry;

// The bonus bazar's overlay and its teasers beside the slot (the panel with
// the bar and the flag), for the folder "bonusbazar".
void registerBonusBazarScreens(OverlayRegistry& overlays, TeaserClassRegistry& teasers);
