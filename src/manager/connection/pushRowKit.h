#pragma once

// What the push table's rows share: building a row, reading a message's
// parts, the change notification and the delayed steps.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/manager/connection/casinoSocket.h"

namespace pushkit {

using Handle = std::function<void(const nlohmann::json& message)>;
using When = std::function<bool(const nlohmann::json& message)>;

PushRow row(PushRow::Target target, std::vector<std::string> types, Handle handle, When when = {});

// The message's `payload` when it is a record, else null ("with a payload").
const nlohmann::json& payload(const nlohmann::json& message);
bool hasPayload(const nlohmann::json& message);
// A field of the payload; null when either is absent.
const nlohmann::json& payloadField(const nlohmann::json& message, const char* key);
// A condition on the payload's text field `key`.
When payloadIs(const char* key, const char* value);

// A value read as a number: null when it is none.
nlohmann::json number(const nlohmann::json& value);
// Read as a number, 0 when it is none.
double numberOr0(const nlohmann::json& value);
// Set and neither false nor null.
bool truthy(const nlohmann::json& value);
std::string text(const nlohmann::json& record, const char* key);

// The `chips` and `real` amounts of a wallet record, each when present.
void applyWallets(const nlohmann::json& wallet);
// _dispatchChangeEvent of connectionManager.
void changeNotification(bool isSpinUpdate = false);
// Queues an overlay (shown at once when the screen is free).
void queueOverlay(const std::string& name, const nlohmann::json& params);
// Runs fn once after delayMs, whatever the screen shows by then, unless the
// login session ends first: a logout or a lost session cancels it. Every
// delayed step of a row goes through here; a row's listener or callback
// that may come late is tied the same way (loginSession->token(), see
// src/manager/loginSession.h), never to a bare timer.
void later(std::int64_t delayMs, std::function<void()> fn);

}  // namespace pushkit
