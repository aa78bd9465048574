#pragma once

#include "engine/core/Global.h"

// The slot jackpots' tier controller. Until it is built, the casino start only makes it.
class JackpotManager {};

extern engine::Global<JackpotManager> jackpotManager;
