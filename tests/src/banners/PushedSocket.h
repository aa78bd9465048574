#pragma once

#include "src/manager/connection/casinoSocket.h"
#include "tests/engine/net/LoopbackServer.h"

// The casino socket of the tests that push: connected to the loopback
// server, which pushes to the player it names.
//
//   pushedsocket::start();
//   ASSERT_TRUE(pumpIoUntil(pushedsocket::connected));
namespace pushedsocket {

inline testserver::Server& server() { return LoopbackServer::get(); }

inline void start() {
    casinoSocket->startWebSocketService({{"casinosocket", {{"host", "127.0.0.1"}, {"port", server().port()}}}});
}

inline bool connected() {
    auto socket = casinoSocket->getSocketIO();
    return socket && socket->isConnected() && !socket->sid().empty();
}

}  // namespace pushedsocket
