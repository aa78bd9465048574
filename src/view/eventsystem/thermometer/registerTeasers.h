#pragma once

class LegacyTeaserRegistry;
class OverlayRegistry;

// The temperature lottery's older teasers (super, top, info, single and
// dual small) and its win layer, in the overlay and the older teasers'
// registries.
void registerThermometerTeasers(OverlayRegistry& overlays, LegacyTeaserRegistry& teasers);
