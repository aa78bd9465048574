#pragma once

#include <string>
#include <vector>

#include "engine/core/Global.h"

// Crash-report breadcrumbs. For now a breadcrumb only goes to the debug log.
class ApteligentManager {
public:
    void logBreadcrump(const std::string& text);

    // What was asked of it so far (tests read these).
    std::vector<std::string> breadcrumbs;
};

extern engine::Global<ApteligentManager> apteligentManager;
