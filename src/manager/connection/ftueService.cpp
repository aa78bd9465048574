/*
 * Connects ftueManager's requests to connectionManager, sending the common ids as the whole
 * message.
 */
#include "src/manager/connection/ftueService.h"

#include <nlohmann/json.hpp>

#include "src/manager/connectionManager.h"
#include "src/manager/connectionmanager/ServiceWire.h"
#include "src/manager/ftueManager.h"

void linkFtueService() {
    ftueManager->post = [](const std::string& path, FtueManager::Reply onReply, std::function<void()> onError) {
        connectionManager->doRequestService(path, servicewire::idsMessage(), std::move(onReply),
                                            [onError = std::move(onError)](const nlohmann::json&) {
                                                // ftueManager's error callback takes no argument, so
                                                // the error reply is dropped here; an empty callback
                                                // is allowed.
                                                if (onError) onError();
                                            });
    };
}
