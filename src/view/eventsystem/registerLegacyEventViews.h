#pragma once

class LegacyTeaserRegistry;
class OverlayRegistry;

// The older event views of this library: the booster info layer, the
// new-record frame, the spin-point events' super teasers and the
// present-hunter info teaser.
void registerLegacyEventViews(OverlayRegistry& overlays, LegacyTeaserRegistry& teasers);
