#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// Calls the screen frame makes into owners that are built beside it (the
// service calls, the shop, the welcome box). Each is a replaceable function,
// wired to its owner by the app's start-up (linkScreenFrame); until then the
// defaults below apply, which log that nothing is linked.
struct FrameLinks {
    FrameLinks();

    // A service call without callbacks and without data.
    std::function<void(const std::string& path)> request;
    // Opens the shop with its show status (null: the default page).
    std::function<void(const nlohmann::json& showStatus)> openShop;
    // Shows the welcome message box with its params ({slug, rewards}).
    std::function<void(const nlohmann::json& params)> showWelcomeMessage;
};

extern engine::Global<FrameLinks> frameLinks;
