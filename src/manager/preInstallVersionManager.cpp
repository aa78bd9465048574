#include "src/manager/preInstallVersionManager.h"

engine::Global<PreInstallVersionManager> preInstallVersionManager;
