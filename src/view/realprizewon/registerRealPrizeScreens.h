#pragma once

class OverlayRegistry;

// The screens of the physical prizes (the prize overlay and the
// chips-instead layer) and of the real-money cashier.
void registerRealPrizeScreens(OverlayRegistry& registry);
