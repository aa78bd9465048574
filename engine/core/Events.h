#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct TimerEvent {
    std::uint64_t count = 0;  // 1 at the first firing
    double timeMs = 0;        // the runtime clock when the timer fired
};

struct FrameEvent {
    std::uint64_t frame = 0;
    double timeMs = 0;
    double frameDeltaMs = 0;  // since the previous frame
    // Run while the virtual clock jumps ahead: no one waits to see it drawn.
    bool catchUp = false;
};

enum class SystemEventType { ApplicationStart, ApplicationSuspend, ApplicationResume, ApplicationExit, Orientation };

// The event names the app's code compares against.
const char* systemEventName(SystemEventType type);

struct SystemEvent {
    SystemEventType type = SystemEventType::ApplicationStart;
    std::string orientation;  // for Orientation: "portrait", "landscapeRight", "faceUp", ...
};

enum class KeyPhase { Down, Up };

struct KeyEvent {
    std::string keyName;  // "back" for the device back key (Escape in the window)
    KeyPhase phase = KeyPhase::Down;
};

struct ErrorEvent {
    std::string name = "unhandledError";
    std::string errorMessage;
    std::string stackTrace;  // where it was caught: the kind of callback and, for the app's, its registration site
    std::uint64_t count = 1;  // reports of this site and message since it was kept
};

}  // namespace engine
