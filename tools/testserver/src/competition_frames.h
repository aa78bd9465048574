// The frames are part of the library's interface (tests build them too).
#pragma once

#include "testserver/competition_frames.h"
