#pragma once

class LegacyTeaserRegistry;

// The road to vegas's older super teaser.
void registerRoadToVegasLegacyTeasers(LegacyTeaserRegistry& registry);
