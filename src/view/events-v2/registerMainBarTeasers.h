#pragma once

class TeaserClassRegistry;

// The main-bar teaser classes of the event folders.
void registerMainBarTeasers(TeaserClassRegistry& teasers);
