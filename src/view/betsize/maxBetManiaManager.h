#pragma once

#include "engine/core/Global.h"

// The max-bet event. Until it is built, the casino start only makes it.
class MaxBetManiaManager {};

extern engine::Global<MaxBetManiaManager> maxBetMania;
