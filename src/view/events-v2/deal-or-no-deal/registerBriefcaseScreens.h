#pragma once

class OverlayRegistry;

// The briefcase game's themes, by their manager keys, and its screens.
void registerBriefcaseScreens(OverlayRegistry& registry);
