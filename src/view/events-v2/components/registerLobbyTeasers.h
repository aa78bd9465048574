#pragma once

class TeaserClassRegistry;

// The lobby and games-list teaser classes (the image-teaser family) of every
// folder they serve, added to the registry at start-up.
void registerLobbyTeasers(TeaserClassRegistry& registry);
