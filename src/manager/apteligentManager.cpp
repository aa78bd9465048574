#include "src/manager/apteligentManager.h"

#include "engine/core/Log.h"

engine::Global<ApteligentManager> apteligentManager;

void ApteligentManager::logBreadcrump(const std::string& text) {
    breadcrumbs.push_back(text);
    engine::log::debug("breadcrumb: " + text);
}
