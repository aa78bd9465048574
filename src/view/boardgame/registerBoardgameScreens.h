#pragma once

class OverlayRegistry;
class TeaserClassRegistry;

// The board game's screens and its panel and flag beside the running slot.
void registerBoardgameScreens(OverlayRegistry& overlays, TeaserClassRegistry& teasers);
