// One accepted HTTP connection (plain or TLS): service calls, content, control, and the hand-over
// to the push socket on an upgrade request.
#pragma once

#include "net.h"
#include "services.h"

namespace testserver {

void runPlainSession(tcp::socket socket, Services& services);
void runTlsSession(tcp::socket socket, ssl::context& tls, Services& services);

}  // namespace testserver
