#pragma once

class OverlayRegistry;
class TeaserClassRegistry;

// The biggest-winner screens of the three themes under their module paths,
// and the panels and flags of its two teaser sources.
void registerBigWinnerScreens(OverlayRegistry& registry, TeaserClassRegistry& teasers);
