#pragma once

#include "engine/core/Global.h"

// Where the system-event handler hands suspend and resume: the casino
// shell's onSuspendApp and onResumeApp. The shell is built by the casino
// start; until then the calls are counted and logged here.
class ShellLifecycle {
public:
    void onSuspendApp();
    void onResumeApp();

    int suspends = 0;
    int resumes = 0;
};

extern engine::Global<ShellLifecycle> shellLifecycle;
