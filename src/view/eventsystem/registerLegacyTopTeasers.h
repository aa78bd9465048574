#pragma once

class LegacyTeaserRegistry;

// The events' own top and small teasers and the event-spin super teaser.
void registerLegacyTopTeasers(LegacyTeaserRegistry& registry);
