#pragma once

#include "engine/core/Global.h"

// The first-time user experience tasks. Until it is built, the casino start only makes it.
class FtueManager {};

extern engine::Global<FtueManager> ftueManager;
