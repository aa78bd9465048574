#include "src/view/jackpot-v2/jackpotManager.h"

engine::Global<JackpotManager> jackpotManager;
