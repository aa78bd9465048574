#include "src/manager/realVuzidiManager.h"

engine::Global<RealVuzidiManager> realVuzidiManager;
