#pragma once

class OverlayRegistry;

// The risky bar's risk and reward overlays, and its in-game bar as the
// manager's bar maker; the start-up calls it once.
void registerRiskyBarScreens(OverlayRegistry& overlays);
