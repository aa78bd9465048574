#pragma once

class LegacyTeaserRegistry;

// The board game's older teasers: its super teaser and its top teaser.
void registerBoardgameLegacyTeasers(LegacyTeaserRegistry& registry);
