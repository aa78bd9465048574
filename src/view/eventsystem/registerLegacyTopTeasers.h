#pragma once

class LegacyTeaserRegistry;

// The events' own top and small teasers, the scrapbook and feature tiles of
// the top bar and the event-spin super teaser.
void registerLegacyTopTeasers(LegacyTeaserRegistry& registry);
