#pragma once

class OverlayRegistry;
class LegacyTeaserRegistry;

// The Halloween scrapbook introduction of the collection without prizes
// (the layer of src/view/eventsystem/halloween2017-sb/infoteaser.h).
void registerHalloweenNoPrizesIntroLayer(OverlayRegistry& overlays, LegacyTeaserRegistry& teasers);
