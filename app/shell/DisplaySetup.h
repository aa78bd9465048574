#pragma once

#include "engine/scene/DisplayMetrics.h"

// The display metrics for a screen of `pixelWidth` x `pixelHeight`: the
// content area from the device's model and aspect ratio (its short side 320
// or 360 units), scaled onto the screen with letterbox scaling and centred,
// so the margins lie at negative coordinates and beyond the content size.
// A screen wider than high is held landscape.
engine::DisplayMetrics displayMetricsFor(int pixelWidth, int pixelHeight);
