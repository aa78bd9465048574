#include "src/view/ui/sidebar/sideBar.h"
#include "engine/core/Log.h"

engine::Global<SideBar> sideBar;

void SideBar::hide(bool) { shown = false; }

void SideBar::init(bool) {
    ++inits;
    engine::log::debug("sideBar.init");
}
