/*
 * Puts each breadcrumb into the log and a queue that drops its oldest entry beyond 64; the user id
 * of a login goes to the log only.
 */
#include "src/manager/apteligentManager.h"

#include "engine/core/Log.h"

engine::Global<ApteligentManager> apteligentManager;

int ApteligentManager::logBreadcrump(const std::string& text) {
    breadcrumbs.push_back(text);
    if (breadcrumbs.size() > kKeptBreadcrumbs) breadcrumbs.pop_front();
    engine::log::debug("breadcrumb: " + text);
    return 1;
}

int ApteligentManager::loginComplete(const std::string& userId) {
    engine::log::debug("breadcrumb user: " + userId);
    return logBreadcrump("Login Complete!");
}
