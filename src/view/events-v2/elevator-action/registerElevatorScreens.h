#pragma once

class OverlayRegistry;
class TeaserClassRegistry;

// The elevator's teaser beside the slot and its flag, under the folder
// "elevator-action", and its help overlay.
void registerElevatorScreens(OverlayRegistry& overlays, TeaserClassRegistry& teasers);
