#pragma once

class OverlayRegistry;

// The screens of the physical prizes (the prize overlay and the
// chips-instead layer) and of the real-money cashier (with the cash-out
// wizard's development host outside release builds).
void registerRealPrizeScreens(OverlayRegistry& registry);
