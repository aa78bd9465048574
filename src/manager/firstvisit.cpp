/*
 * Defines the holder of the session's first-visit flag.
 */
#include "src/manager/firstvisit.h"

engine::Global<FirstVisitFlag> firstvisit;
