#include "main.h"

#include <nlohmann/json.hpp>

#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "src/init/initAppEnvironment.h"
#include "src/init/initAppStartup.h"
#include "src/init/initAppVuzidiStartup.h"
#include "src/init/loginProcess.h"

namespace entry {

void appLogin() {
    engine::trace::emit("startup", {{"name", "appLogin"}});
    initAppVuzidiStartup->init();
    initAppVuzidiStartup->hide();
    loginProcess->autoLogin();
}

void appStartUp() { initAppStartup->start(appLogin); }

void onSystemEvent(const engine::SystemEvent& event) {
    if (event.type == engine::SystemEventType::ApplicationStart) appStartUp();
}

void main() {
    engine::log::debug("main start");
    auto& rt = engine::runtime();
    if (rt.device().platform == "ios" && !rt.device().isSimulator()) rt.systemUi().record("homeIndicator:autoHidden");
    // Loading the start modules only defines them; the environment's
    // listener for the advertising id is what its loading leaves behind.
    initAppEnvironment->load();
    initAppEnvironment->init(onSystemEvent);
}

}  // namespace entry
