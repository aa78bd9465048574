#include "src/view/ui/bottombar-v2/BottomBarClass.h"

engine::Global<BottomBar> bottomBar;

void BottomBar::hide(bool) { shown = false; }
