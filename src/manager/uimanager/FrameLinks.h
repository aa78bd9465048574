#pragma once

#include <functional>
#include <string>

#include "engine/core/Global.h"

// Calls the screen frame makes into services that are built beside it (the
// service calls). Each is a replaceable function, wired to its service at start-up;
// until then the defaults below apply. Tests set them directly.
struct FrameLinks {
    // A service call without callbacks and without data.
    std::function<void(const std::string& path)> request = [](const std::string&) {};
};

extern engine::Global<FrameLinks> frameLinks;
