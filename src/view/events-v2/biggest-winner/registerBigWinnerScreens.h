#pragma once

class OverlayRegistry;

// The biggest-winner screens of the three themes under their module paths.
void registerBigWinnerScreens(OverlayRegistry& registry);
