#include "src/manager/connection/standInServices.h"

#include <nlohmann/json.hpp>

#include "src/manager/connectionManager.h"
#include "src/manager/connectionmanager/ServiceWire.h"
#include "src/manager/ftueManager.h"

namespace {

void postWithIds(const std::string& path, std::function<void(const nlohmann::json&)> onReply,
                 std::function<void()> onError) {
    connectionManager->doRequestService(path, servicewire::idsMessage(), std::move(onReply),
                                        [onError = std::move(onError)](const nlohmann::json&) {
                                            if (onError) onError();
                                        });
}

}  // namespace

void linkStandInServices() {
    ftueManager->post = postWithIds;
}
