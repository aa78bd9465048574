#pragma once

class OverlayRegistry;
class TeaserClassRegistry;

// The panels and flags of the feature events beside the running slot (level
// goal, scrapbook board, bug collection, chest, treasure path, jackpot
// journey, collect bar) and their help layers.
void registerSlotFeatureTeasers(OverlayRegistry& overlays, TeaserClassRegistry& teasers);
