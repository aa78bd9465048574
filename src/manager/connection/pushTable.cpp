// The push table as a whole, and what its rows share.
#include "src/manager/connection/pushTable.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/connection/pushRowKit.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"

namespace pushkit {

// Builds a row and gives it a readable name: its first type, or "*" without types.
PushRow row(PushRow::Target target, std::vector<std::string> types, Handle handle, When when) {
    PushRow r;
    r.target = target;
    // Must run before types is moved from on the next line.
    r.name = types.empty() ? std::string("*") : types.front();
    r.types = std::move(types);
    r.when = std::move(when);
    r.handle = std::move(handle);
    return r;
}

// Falls back to a shared static null, so a reference can be returned even without a payload. Lists
// and plain values count as no payload.
const nlohmann::json& payload(const nlohmann::json& message) {
    static const nlohmann::json none;
    const auto& value = engine::json::field(message, "payload");
    return value.is_object() ? value : none;
}

// An empty object still counts as a payload.
bool hasPayload(const nlohmann::json& message) { return payload(message).is_object(); }

const nlohmann::json& payloadField(const nlohmann::json& message, const char* key) {
    return engine::json::field(payload(message), key);
}

// The closure keeps the two bare pointers, so both texts must live as long as the row; string
// literals do. Only a string matches: the number 1 is not "1".
When payloadIs(const char* key, const char* value) {
    return [key, value](const nlohmann::json& message) {
        const auto& field = payloadField(message, key);
        return field.is_string() && field.get_ref<const std::string&>() == value;
    };
}

// Keeps "no number" apart from zero by giving null, where numberOr0 below turns both into 0.
nlohmann::json number(const nlohmann::json& value) {
    auto n = jsonvalues::toNumber(value);
    return n ? nlohmann::json(*n) : nlohmann::json();
}

double numberOr0(const nlohmann::json& value) { return jsonvalues::toNumber(value).value_or(0); }

bool truthy(const nlohmann::json& value) { return jsonvalues::isTruthy(value); }

std::string text(const nlohmann::json& record, const char* key) {
    return engine::json::getString(record, key, "", "PushMessage");
}

// Each balance is set only if present: {"chips": 500} leaves the real wallet untouched.
void applyWallets(const nlohmann::json& wallet) {
    if (engine::json::has(wallet, "chips")) dataManager->setWallet(engine::json::field(wallet, "chips"));
    if (engine::json::has(wallet, "real")) dataManager->setRealWallet(engine::json::field(wallet, "real"));
}

void changeNotification(bool isSpinUpdate) { connectionManager->_dispatchChangeEvent(isSpinUpdate); }

void queueOverlay(const std::string& name, const nlohmann::json& params) {
    uiManager->showOverlayOrQueue(name, OverlayParams(params));
}

// Delayed work goes through the login session and not a free timer, which ties it to the login.
void later(std::int64_t delayMs, std::function<void()> fn) { loginSession->later(delayMs, std::move(fn)); }

}  // namespace pushkit

// Fixes the table's order: event rows first, then the player rows, which end in the general
// "payload" row. The socket must outlive the returned rows. The memory is moved because this is
// its last use here.
std::vector<PushRow> makePushTable(CasinoSocket& socket, std::shared_ptr<PushMemory> memory) {
    std::vector<PushRow> rows;
    addEventRows(rows);
    addPlayerRows(rows, socket, std::move(memory));
    return rows;
}
