#include "src/view/betsize/maxBetManiaManager.h"

engine::Global<MaxBetManiaManager> maxBetMania;
