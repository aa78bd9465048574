#include "src/manager/ftueManager.h"

engine::Global<FtueManager> ftueManager;
