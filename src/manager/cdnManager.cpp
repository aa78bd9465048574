#include "src/manager/cdnManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<CdnManager> cdnManager;

void CdnManager::onSuccessCDNInformation(const nlohmann::json& reply) {
    configReplies.push_back(reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    engine::log::debug("cdnManager.onSuccessCDNInformation");
}
