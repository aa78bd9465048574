#pragma once

class OverlayRegistry;

// The three level-up screens under the paths the screen manager's level-up
// choice opens.
void registerLevelUpOverlays(OverlayRegistry& registry);
