#include "src/view/ui/bottombar-v2/BottomBarClass.h"
#include "engine/core/Log.h"

engine::Global<BottomBar> bottomBar;

void BottomBar::hide(bool) { shown = false; }

void BottomBar::init(bool) {
    ++inits;
    engine::log::debug("bottomBar.init");
}
