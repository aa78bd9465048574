#include "src/manager/theBallManager.h"

engine::Global<TheBallManager> theBallManager;

void TheBallManager::init() { record("init"); }

void TheBallManager::reset() { record("reset"); }
