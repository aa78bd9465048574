#pragma once

class TeaserClassRegistry;

// The panels and flags beside the running slot of the feature folders.
void registerSlotFeatureTeasers(TeaserClassRegistry& teasers);
