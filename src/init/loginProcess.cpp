#include "src/init/loginProcess.h"

#include "engine/core/Log.h"

engine::Global<LoginProcess> loginProcess;

void LoginProcess::logoutError() {
    ++logoutErrors;
    engine::log::debug("loginProcess.logoutError");
}

void LoginProcess::autoLogin() {
    ++autoLogins;
    engine::log::debug("loginProcess.autoLogin");
}
