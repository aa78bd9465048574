#pragma once

#include "engine/core/Global.h"

// The lobby's first-visit flag: true when a session starts; the main lobby
// clears it when it runs its first-visit work. Stands in for the lobby's own
// global until the lobby is built.
struct FirstVisitFlag {
    bool value = true;
};

extern engine::Global<FirstVisitFlag> firstvisit;
