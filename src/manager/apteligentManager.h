#pragma once

#include <deque>
#include <string>

#include "engine/core/Global.h"

// Crash-report breadcrumbs. No crash-report service is connected: a
// breadcrumb goes to the debug log, and the most recent ones are kept in
// memory for whoever reads them (a crash report, a test).
class ApteligentManager {
public:
    static constexpr std::size_t kKeptBreadcrumbs = 64;

    int logBreadcrump(const std::string& text);
    // After each login.
    int loginComplete(const std::string& userId);

    // The most recent breadcrumbs, oldest first.
    std::deque<std::string> breadcrumbs;
};

extern engine::Global<ApteligentManager> apteligentManager;
