#pragma once

class LegacyTeaserRegistry;

// The events' own top teasers and the event-spin super teaser.
void registerLegacyTopTeasers(LegacyTeaserRegistry& registry);
