#pragma once

#include <cstdio>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/net/HttpTypes.h"

namespace engine::net {

using HttpDoneFn = std::function<void(const HttpResult&)>;
using HttpProgressFn = std::function<void(const HttpProgress&)>;

// --- Asynchronous ---------------------------------------------------------------
// Starts a request; `done` runs once on the event loop with the result, never
// before request() returns. `progress` runs whenever more of the body arrived.
// Callers whose owner may go away first capture a weak_ptr or an alive token.
Handle request(HttpRequest request, HttpDoneFn done, HttpProgressFn progress = {});
// Stops a request in flight; its `done` then runs on the loop with Cancelled.
// False when the request already ended.
bool cancel(Handle request);
// True while some request awaits its answer.
bool hasPending();
std::size_t pendingCount();

// --- Blocking -------------------------------------------------------------------
// Holds the event loop until the answer is in or the time-out (wall clock) has
// passed. For the start-up steps that cannot go on without the answer.
HttpResult fetchBlocking(const HttpRequest& request);
// A GET whose successful body is written into `out`, an open file the caller
// keeps; an error answer's body stays in the result and `out` is left alone.
HttpResult fetchBlocking(const HttpRequest& request, std::FILE* out);
// The same GET; `progress` runs as the body arrives, with the wall-clock
// seconds since the request started.
using BlockingProgressFn = std::function<void(const HttpProgress&, double elapsedSeconds)>;
HttpResult fetchBlocking(const HttpRequest& request, std::FILE* out, BlockingProgressFn progress);

}  // namespace engine::net
