#include "src/init/initAppVuzidiStartup.h"

#include "engine/core/Log.h"

engine::Global<InitAppVuzidiStartup> initAppVuzidiStartup;

void InitAppVuzidiStartup::init() {
    ++inits;
    engine::log::debug("initAppVuzidiStartup.init");
}

void InitAppVuzidiStartup::hide() {}

void InitAppVuzidiStartup::loadVuzidi(std::function<void()>, bool) {
    ++casinoStarts;
    engine::log::debug("initAppVuzidiStartup.loadVuzidi");
}
