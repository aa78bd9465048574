/*
 * Fills each link with a function that only logs, because calling an empty std::function would
 * throw std::bad_function_call.
 */
#include "src/manager/uimanager/FrameLinks.h"

#include "engine/core/Log.h"

engine::Global<FrameLinks> frameLinks;

FrameLinks::FrameLinks()
    : request([](const std::string& path) { engine::log::debug("frame link not set: request " + path); }),
      openShop([](const nlohmann::json&) { engine::log::debug("frame link not set: openShop"); }),
      showWelcomeMessage([](const nlohmann::json&) { engine::log::debug("frame link not set: showWelcomeMessage"); }) {}
