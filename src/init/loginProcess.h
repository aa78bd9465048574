#pragma once

#include "engine/core/Global.h"

// The login process. Until it is built a lost session is only counted and
// logged.
class LoginProcess {
public:
    // The service layer found the session invalid.
    void logoutError();

    // What was asked of it so far (tests read these).
    int logoutErrors = 0;
};

extern engine::Global<LoginProcess> loginProcess;
