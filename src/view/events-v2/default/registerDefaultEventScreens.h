#pragma once

class OverlayRegistry;
class TeaserClassRegistry;

// The default event folder's overlays and teaser classes.
void registerDefaultEventScreens(OverlayRegistry& overlays, TeaserClassRegistry& teasers);
