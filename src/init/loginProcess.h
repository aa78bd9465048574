#pragma once

#include "engine/core/Global.h"

// The login process. Until it is built the automatic login and a lost
// session are only counted and logged.
class LoginProcess {
public:
    // The automatic login at the end of the app's start.
    void autoLogin();

    // The service layer found the session invalid.
    void logoutError();

    // What was asked of it so far (tests read these).
    int logoutErrors = 0;
    int autoLogins = 0;
};

extern engine::Global<LoginProcess> loginProcess;
