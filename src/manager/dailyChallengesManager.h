#pragma once

#include "engine/core/Global.h"

// The daily challenges. Until it is built, the casino start only makes it.
class DailyChallengesManager {};

extern engine::Global<DailyChallengesManager> dailyChallengesManager;
