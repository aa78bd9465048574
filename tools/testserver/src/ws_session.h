// Takes over a connection whose HTTP request asked for a WebSocket and runs the push-socket
// dialect on it.
#pragma once

#include "net.h"
#include "services.h"

namespace testserver {

template <class Stream>
void runWebSocket(Stream&& stream, Request request, Services& services);

extern template void runWebSocket<PlainStream>(PlainStream&&, Request, Services&);
extern template void runWebSocket<TlsStream>(TlsStream&&, Request, Services&);

}  // namespace testserver
