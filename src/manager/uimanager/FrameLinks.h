#pragma once

#include <functional>
#include <string>

#include "engine/core/Global.h"

// Calls the screen frame makes into services that are built beside it (the
// service calls and sound). Each is a replaceable function, wired to its service at start-up;
// until then the defaults below apply. Tests set them directly.
struct FrameLinks {
    // A service call without callbacks and without data.
    std::function<void(const std::string& path)> request = [](const std::string&) {};
    // Whether the lobby music may play under this overlay.
    std::function<bool(const std::string& overlayName)> isBackgroundMusicAllowed = [](const std::string&) {
        return false;
    };
    std::function<void(const std::string& sound)> stopSound = [](const std::string&) {};
};

extern engine::Global<FrameLinks> frameLinks;
