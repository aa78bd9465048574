/*
 * Counts suspends and resumes in two public counters and writes a debug line for either call.
 */
#include "src/init/systemEventHandler/shellLifecycle.h"

#include "engine/core/Log.h"

engine::Global<ShellLifecycle> shellLifecycle;

void ShellLifecycle::onSuspendApp() {
    ++suspends;
    engine::log::debug("vuzidi.onSuspendApp");
}

void ShellLifecycle::onResumeApp() {
    ++resumes;
    engine::log::debug("vuzidi.onResumeApp");
}
