#pragma once

class OverlayRegistry;

// The shop tombola's overlays under their module paths; the manager opens
// them by path once the tombola's pack is there.
void registerShopTombolaScreens(OverlayRegistry& registry);
