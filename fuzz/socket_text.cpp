// The socket client's text-frame handler: one frame a line, as the push
// server would send them over one connection, with the casino push
// dispatcher and its banner records behind it. The loop's clock then runs
// on so the ping and liveness timers the frames armed fire too.
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "fuzz/FuzzFixture.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/dataManager.h"
#include "src/socket/SocketIOClass.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = fuzz::begin();
    dataManager->setUser({{"id", 4711}, {"name", "Ada"}});
    PushRow banners;
    banners.name = "banners";
    banners.handle = [](const nlohmann::json& message) { casinoSocket->setupNotification(message); };
    casinoSocket->setPushRows({banners});

    SocketIOClass::Callbacks callbacks;
    callbacks.onEvent = [](SocketIOEventType type, const nlohmann::json& record) {
        casinoSocket->dispatch(type, record);
    };
    callbacks.onRaw = [](const nlohmann::json& value) { (void)value.dump(); };
    // Made without connecting: the frames arrive as if from an open socket.
    auto socket = std::make_shared<SocketIOClass>(SocketIOClass::Passkey{}, "ws://127.0.0.1:9/socket.io/",
                                                  std::vector<std::string>{}, std::move(callbacks), false);
    for (auto frame : fuzz::lines(fuzz::text(data, size))) socket->handleTextMessage(frame);
    engine::runtime().advance(70000);
    socket->close();
    return 0;
}
