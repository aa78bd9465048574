#include "src/manager/dailyChallengesManager.h"

engine::Global<DailyChallengesManager> dailyChallengesManager;
