#pragma once

namespace engine {
struct SystemEvent;
}

// The entry module: the first of the app's code the engine runs. It
// prepares the platform and makes the app's environment; the real start
// (the start-up sequence, then the login) waits for "applicationStart".
namespace entry {

// Top to bottom, once per process.
void main();

// The casino's bars and managers, hidden, then the automatic login.
void appLogin();
// The start-up sequence with the login at its end.
void appStartUp();
// Starts the app on "applicationStart"; other events are not its business.
void onSystemEvent(const engine::SystemEvent& event);

}  // namespace entry
