#include "src/view/scenes/appBackground.h"

engine::Global<AppBackground> appBackground;
