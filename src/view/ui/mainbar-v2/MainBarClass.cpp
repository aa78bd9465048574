#include "src/view/ui/mainbar-v2/MainBarClass.h"

#include "engine/core/Log.h"

engine::Global<MainBarClass> mainBar;

void MainBarClass::reset() {
    ++resets;
    engine::log::debug("mainBar.reset");
}

void MainBarClass::hide(bool) { shown = false; }

void MainBarClass::init() {
    ++inits;
    inited = true;
    engine::log::debug("mainBar.init");
}
