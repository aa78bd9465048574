#pragma once

#include <functional>
#include <string>

#include "engine/core/Global.h"

// Calls the screen frame makes into services that are built beside it (the
// build settings, the service calls, native bubbles, sound, the system
// bars). Each is a replaceable function, wired to its service at start-up;
// until then the defaults below apply. Tests set them directly.
struct FrameLinks {
    // The build settings' release flag. Until it is wired, every build counts
    // as a release build, so the debug keys stay off.
    std::function<bool()> isReleaseBuild = [] { return true; };
    // A service call without callbacks and without data.
    std::function<void(const std::string& path)> request = [](const std::string&) {};
    // Hides every native bubble and pointer.
    std::function<void()> hideAllNativeBubbles = [] {};
    // Whether the lobby music may play under this overlay.
    std::function<bool(const std::string& overlayName)> isBackgroundMusicAllowed = [](const std::string&) {
        return false;
    };
    std::function<void(const std::string& sound)> stopSound = [](const std::string&) {};
    // Hides the phone's system bars again.
    std::function<void()> hideSystemStatusBarUI = [] {};
};

extern engine::Global<FrameLinks> frameLinks;
