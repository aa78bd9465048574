#pragma once

class LegacyTeaserRegistry;

// The events' own top and small teasers, the scrapbook and feature tiles of
// the top bar, the event-spin super teaser and the unlock-slot and VIP-slot
// teasers.
void registerLegacyTopTeasers(LegacyTeaserRegistry& registry);
