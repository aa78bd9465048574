// The channel service's message handling: one text frame a line, as the
// channel server sends them ("42" + ["u" or "b", the JSON text of {i, c, u, p}] among the
// other packets), over the service's own socket. The service listens to the
// channels "lobby" and "room-7" and has handlers for a few intents that read
// their payload. A line "#payload" switches it to intents named by the
// payload's type, "#queue" turns its queue on, "#drain" empties the queue
// into the handlers.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "fuzz/FuzzFixture.h"
#include "src/manager/dataManager.h"
#include "src/socket/SocketServiceClass.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = fuzz::begin();
    dataManager->setUser({{"id", 4711}, {"userId", 4711}, {"name", "Ada"}});
    SocketServiceClass service;
    std::size_t seen = 0;
    auto reader = [&seen](const nlohmann::json& params) {
        seen += params.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).size();
    };
    for (const char* intent : {"connect", "update", "score", "unknown", "subscribe"}) service.setIntent(intent, reader);
    // A handler that ends the service while it is being called.
    service.setIntent("close", [&service](const nlohmann::json&) { service.disconnect(); });
    // Nothing listens on the discard port: the frames come from the input.
    service.connect("127.0.0.1:9", "channels");
    service.addSubscription("lobby", false);
    service.addSubscription("room-7", false);
    for (auto line : fuzz::lines(fuzz::text(data, size))) {
        if (line == "#payload") {
            service.setIntentHandlerMode(SocketServiceClass::INTENT_MODE_PAYLOADTYPE);
        } else if (line == "#queue") {
            service.enableIntentQueue();
        } else if (line == "#drain") {
            while (auto next = service.getNextIntentFromQueue()) reader(next->params.get());
        } else if (SocketIOClass* socket = service.socketIO()) {
            socket->handleTextMessage(line);
        }
    }
    engine::runtime().advance(500);
    service.disconnect();
    return 0;
}
