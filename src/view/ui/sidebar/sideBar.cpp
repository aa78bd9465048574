#include "src/view/ui/sidebar/sideBar.h"

engine::Global<SideBar> sideBar;

void SideBar::hide(bool) { shown = false; }
