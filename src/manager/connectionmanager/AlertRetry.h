#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/manager/connectionmanager/ServiceWire.h"

class ServiceRequestCore;

// The alert form of an operation: on failure its analytics event, then a
// native alert whose retry button posts the same call again with the same
// handlers, so that a further failure opens the alert again.
struct AlertRetry {
    std::string path;
    std::shared_ptr<const nlohmann::json> message;
    servicewire::ReplyFn onSuccess;
    const char* label = nullptr;
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
    // The button (1-based) that posts again; 0: any way of closing does.
    int retryButton = 0;
};

void postWithAlertRetry(ServiceRequestCore& core, std::shared_ptr<const AlertRetry> call);
