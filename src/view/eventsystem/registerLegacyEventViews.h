#pragma once

class OverlayRegistry;

// The older event views' overlays: the booster info layer and the
// new-record frame.
void registerLegacyEventViews(OverlayRegistry& overlays);
