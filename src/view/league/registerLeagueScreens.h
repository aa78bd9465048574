#pragma once

class OverlayRegistry;

// The league screens under the paths the league manager opens.
void registerLeagueScreens(OverlayRegistry& registry);
