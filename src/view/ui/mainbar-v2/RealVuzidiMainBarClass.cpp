#include "src/view/ui/mainbar-v2/RealVuzidiMainBarClass.h"
#include "engine/core/Log.h"

engine::Global<RealVuzidiMainBarClass> mainRealVuzidiBar;

void RealVuzidiMainBarClass::init() {
    ++inits;
    inited = true;
    engine::log::debug("mainRealVuzidiBar.init");
}

void RealVuzidiMainBarClass::hide(bool) { shown = false; }
