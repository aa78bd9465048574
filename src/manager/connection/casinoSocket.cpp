/*
 * Opens the push socket from a checked host and port and routes what arrives on it. A start builds
 * the URI, closes the previous socket and creates a new one whose events enter dispatch. There
 * each record passes through the raw listeners and then through the ordered push table, where the
 * first matching row ends the search. Listeners and row handlers may change the listener map or
 * the table while a message is being handled, so the loops work on copies where that matters.
 */
#include "src/manager/connection/casinoSocket.h"

#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/json/JsonRead.h"
#include "src/manager/connection/pushTable.h"
#include "src/manager/dataManager.h"

engine::Global<CasinoSocket> casinoSocket;

namespace {

constexpr std::size_t kLoggedValueChars = 200;

// A host name or address, nothing that could reach into the path or query.
bool usableHost(const std::string& host) {
    if (host.empty() || host.size() > 253) return false;
    // A bracketed IPv6 literal such as [::1]: only hex digits, colons and dots may stand between
    // the brackets, and empty brackets are refused.
    if (host.front() == '[') {
        if (host.size() < 3 || host.back() != ']') return false;
        for (std::size_t i = 1; i + 1 < host.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(host[i]);
            if (!std::isxdigit(c) && c != ':' && c != '.') return false;
        }
        return true;
    }
    for (unsigned char c : host) {
        if (!std::isalnum(c) && c != '.' && c != '-') return false;
    }
    return true;
}

// Accepts a port as an integer, a whole float or a digit string: 443, 443.0 and "443" all give
// 443, while 443.5 and "443a" give nothing. Other JSON types leave value at -1, which the range
// check at the end refuses.
std::optional<long> usablePort(const nlohmann::json& port) {
    long value = -1;
    if (port.is_number_integer() || port.is_number_unsigned()) {
        value = port.get<long>();
    } else if (port.is_number_float() && port.get<double>() == std::trunc(port.get<double>())) {
        value = engine::json::wholeNumber(port.get<double>(), -1);
    } else if (port.is_string()) {
        const auto& text = port.get_ref<const std::string&>();
        // Five digits at most keep std::stol from overflowing; "99999" gets past here and fails
        // the range check.
        if (text.empty() || text.size() > 5) return std::nullopt;
        for (unsigned char c : text) {
            if (!std::isdigit(c)) return std::nullopt;
        }
        value = std::stol(text);
    }
    if (value < 1 || value > 65535) return std::nullopt;
    return value;
}

std::string shortDump(const nlohmann::json& value) {
    // The replace handler matters because dump() otherwise throws on invalid UTF-8, and this text
    // is built just for logging.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kLoggedValueChars) text = text.substr(0, kLoggedValueChars) + "...";
    return text;
}

// The payload condition runs last, so a row's `when` is only called for messages whose target and
// type already fit. A row with Target::Any also takes a message without a target.
bool rowTakes(const PushRow& row, const std::string& target, const std::string& type, const nlohmann::json& message) {
    if (row.target == PushRow::Target::User && target != "user") return false;
    if (row.target == PushRow::Target::Broadcast && target != "broadcast") return false;
    if (!row.types.empty()) {
        bool listed = false;
        for (const auto& t : row.types) listed = listed || t == type;
        if (!listed) return false;
    }
    return !row.when || row.when(message);
}

}  // namespace

CasinoSocket::CasinoSocket()
    : neighbours_(CasinoNeighbours::standIns()), self_(std::make_shared<CasinoSocket*>(this)) {
    // Built in the body, once the members exist, because the table is given a reference to this
    // object.
    rows_ = makePushTable(*this, std::make_shared<PushMemory>());
}

CasinoSocket::~CasinoSocket() {
    // Our share of the token is dropped before the socket closes, so it is already gone if closing
    // sets off further calls.
    self_.reset();
    if (socket_) socket_->close();
}

std::string CasinoSocket::socketUri(const nlohmann::json& host, const nlohmann::json& port,
                                    const nlohmann::json& userId) {
    // The host is pasted into the URI unescaped, so it must pass the character check first; the
    // user id goes through socketQueryValue instead.
    if (!host.is_string() || !usableHost(host.get<std::string>())) return {};
    auto portNumber = usablePort(port);
    if (!portNumber) return {};
    return "wss://" + host.get<std::string>() + ":" + std::to_string(*portNumber) +
           "/socket.io/?EIO=4&transport=websocket&userId=" + socketQueryValue(userId);
}

void CasinoSocket::startWebSocketService(const nlohmann::json& socketConfigs) {
    bool loggedOut = neighbours_.isLoggedOut && neighbours_.isLoggedOut();
    if (loggedOut || !dataManager->hasConfig()) {
        engine::log::info("Not logged websocket connection skip");
        return;
    }
    const auto& stored = engine::json::getObject(dataManager->sessionField("socketConfigs"), "casinosocket",
                                                 "socketConfigs");
    const auto& given = engine::json::getObject(socketConfigs, "casinosocket", "socketConfigs");
    // The stored record wins whenever it is an object, even if its host or port then proves
    // unusable; the argument is not tried as a second choice.
    const auto& record = stored.is_object() ? stored : given;
    const auto& host = engine::json::field(record, "host");
    std::string uri = socketUri(host, engine::json::field(record, "port"), dataManager->userField("userId"));
    if (uri.empty()) {
        engine::log::warn("casino socket: the socket configuration " + shortDump(record) +
                          " names no usable host and port; no socket opened");
        return;
    }
    // Set only after the URI was accepted, so a refused configuration leaves the earlier host and
    // the earlier socket as they were.
    lastHost_ = host.get<std::string>();
    // A socket left open by an earlier start would keep reconnecting beside the
    // new one and every push would be handled twice.
    if (socket_) socket_->close();
    SocketIOClass::Callbacks callbacks;
    // The socket is closed in our destructor, after which it calls nothing.
    callbacks.onEvent = [this](SocketIOEventType type, const nlohmann::json& data) { dispatch(type, data); };
    socket_ = SocketIOClass::create(std::move(uri), {"hixie-75"}, std::move(callbacks), true);
}

// The null argument leaves the stored configuration as the only source.
void CasinoSocket::startWebSocketService() { startWebSocketService(nlohmann::json()); }

void CasinoSocket::closeWebSocketService() {
    if (socket_) socket_->close();
}

void CasinoSocket::addWebSocketListener(const std::string& key, Listener fn) { listeners_[key] = std::move(fn); }

void CasinoSocket::removeWebSocketListener(const std::string& key) { listeners_.erase(key); }

void CasinoSocket::handleResonseData(const nlohmann::json& message) {
    // The keys are copied because a listener may add or remove entries during the loop. One added
    // meanwhile first hears the next message. Calls follow the map's key order, not the order of
    // registration.
    std::vector<std::string> keys;
    for (const auto& [key, fn] : listeners_) keys.push_back(key);
    for (const auto& key : keys) {
        // A listener removed by an earlier one is not called any more.
        auto it = listeners_.find(key);
        if (it == listeners_.end() || !it->second) continue;
        // A copy, so a listener that removes or replaces itself does not destroy the function that
        // is running.
        auto fn = it->second;
        fn(message);
    }
}

void CasinoSocket::dispatch(SocketIOEventType type, const nlohmann::json& data) {
    if (type != SocketIOEventType::Message) return;
    if (!data.is_object()) {
        engine::log::error("Socket ERROR - not an object " + shortDump(data));
        return;
    }
    // Runs before the table is read, so rows set by a raw listener already apply to this message.
    handleResonseData(data);
    std::string target = engine::json::getString(data, "target", "", "PushMessage");
    std::string messageType = engine::json::getString(data, "type", "", "PushMessage");
    for (const auto& row : rows_) {
        if (!rowTakes(row, target, messageType, data)) continue;
        engine::trace::emit("push", {{"target", target}, {"type", messageType}, {"row", row.name}});
        auto handle = row.handle;  // a handler may replace the table
        if (handle) handle(data);
        // A row without a handler still uses up the message. Nothing may touch `row` after the
        // handler, which may have replaced the table.
        return;
    }
    engine::trace::emit("push", {{"target", target}, {"type", messageType}, {"row", nullptr}});
}

void CasinoSocket::setPushRows(std::vector<PushRow> rows) { rows_ = std::move(rows); }
