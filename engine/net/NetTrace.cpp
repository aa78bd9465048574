/*
 * Builds the trace lines for HTTP requests and sockets and masks secret values before they are
 * emitted. Addresses go through Url::parse and then maskUrl, JSON bodies through maskJsonBody, and
 * both decide by field name with isSecretName. A new field that may carry personal data therefore
 * has to be added to the name lists there. The functions that write a line return at once while
 * tracing is off.
 */
#include "engine/net/NetTrace.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/Trace.h"
#include "engine/net/Url.h"

namespace engine::net::trace {
namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// A record of a player, whose plain "id" is that player's id.
bool isPlayerRecordName(std::string_view name) {
    const std::string n = lower(name);
    return n == "user" || n == "player" || n == "userdata" || n == "friend" || n == "friends";
}

// Walks the tree and replaces values where they stand. playerRecord says that the key leading here
// named a player: in {"user":{"id":7}} the id is masked, while in {"user":{"team":{"id":3}}} it
// stays, because "team" sets the flag back to false.
void maskInPlace(nlohmann::json& value, bool playerRecord = false) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (isSecretName(it.key()) || (playerRecord && it.key() == "id")) {
                // A secret that is not a string (a number, an object, a list) is replaced whole by
                // the mask of a fixed text, so neither its type nor its content shows.
                it.value() = it.value().is_string() ? engine::trace::mask(it.value().get<std::string>())
                                                    : engine::trace::mask("*");
            } else {
                maskInPlace(it.value(), isPlayerRecordName(it.key()));
            }
        }
    } else if (value.is_array()) {
        // A list passes the flag on to its items, so each record in
        // {"friends":[{"id":1},{"id":2}]} loses its id.
        for (auto& item : value) maskInPlace(item, playerRecord);
    }
}

// Where a request went, for a trace line: host and port (never user info)
// and the path with its masked query.
void addAddress(nlohmann::json& line, std::string_view url, bool allValues) {
    // A text that does not parse is replaced by a fixed note, so no piece of it reaches the trace.
    auto parsed = Url::parse(url);
    line["host"] = parsed ? parsed->hostPort() : std::string();
    line["path"] = parsed ? maskUrl(parsed->target(), allValues) : std::string("(not a URL)");
}

// A whole URL for a trace line, without user info and with its query masked.
std::string shownUrl(std::string_view url, bool allValues = false) {
    auto parsed = Url::parse(url);
    return parsed ? maskUrl(parsed->text(false), allValues) : std::string("(not a URL)");
}

}  // namespace

// Compares in lower case. The parts match anywhere in a name, so "accessToken" is caught by
// "token".
bool isSecretName(std::string_view name) {
    std::string n = lower(name);
    static constexpr std::string_view kParts[] = {"password", "passwd",  "token",     "sessionid", "session_id",
                                                  "secret",   "receipt", "signature", "purchasedata",
                                                  // a player's contact details
                                                  "email",    "telephone", "phone",
                                                  // names, birth date, address and bank data of personal forms
                                                  "forename", "surname", "firstname", "lastname", "birth",
                                                  "street", "postalcode", "postcode", "accountholder", "iban",
                                                  // the ids that tell a player or the device apart
                                                  "deviceid", "device_id", "userid", "user_id", "playerid",
                                                  "advertisingid", "uniqueid", "username", "nickname"};
    // These are too short or too common to be searched for inside other names: "sid" would also
    // hit "inside", and "state" would hit "statement".
    static constexpr std::string_view kWholeNames[] = {"sid", "pw", "pwd", "bic", "zip", "city", "state", "iso", "country"};
    if (std::find(std::begin(kWholeNames), std::end(kWholeNames), n) != std::end(kWholeNames)) return true;
    return std::any_of(std::begin(kParts), std::end(kParts), [&](std::string_view p) { return n.find(p) != std::string::npos; });
}

// Copies the URL piece by piece and changes nothing but the masked values: in "/p?token=abc&x=1#f"
// the text "abc" is replaced, while "/p?token=", "&x=1" and "#f" are kept. With all set, the value
// of x is masked too.
std::string maskUrl(std::string_view url, bool all) {
    auto query = url.find('?');
    if (query == std::string_view::npos) return std::string(url);
    auto fragment = url.find('#', query);
    std::string_view params = url.substr(query + 1, fragment == std::string_view::npos ? std::string_view::npos : fragment - query - 1);
    std::string out(url.substr(0, query + 1));
    std::size_t pos = 0;
    bool first = true;
    // The bound includes the end, so that an empty last item is still handled and "a=1&" keeps its
    // closing "&".
    while (pos <= params.size()) {
        auto amp = params.find('&', pos);
        std::string_view item = params.substr(pos, amp == std::string_view::npos ? std::string_view::npos : amp - pos);
        if (!first) out += '&';
        first = false;
        auto eq = item.find('=');
        // An item without "=" has no value to mask and is copied as it is.
        if (eq != std::string_view::npos && (all || isSecretName(item.substr(0, eq)))) {
            out.append(item.substr(0, eq + 1));
            out += engine::trace::mask(item.substr(eq + 1));
        } else {
            out.append(item);
        }
        if (amp == std::string_view::npos) break;
        pos = amp + 1;
    }
    if (fragment != std::string_view::npos) out.append(url.substr(fragment));
    return out;
}

nlohmann::json maskJsonBody(std::string_view body) {
    // The last argument turns exceptions off; bad input comes back as a discarded value instead.
    nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    if (parsed.is_discarded()) return nullptr;
    maskInPlace(parsed);
    return parsed;
}

void request(const HttpRequest& req, const HttpResult& result, double elapsedMs) {
    if (!engine::trace::enabled()) return;
    constexpr std::size_t kMaxTracedBody = 16 * 1024;
    nlohmann::json line = {
        {"method", methodName(req.method)},
        {"status", result.status},
        {"result", failureName(result.failure)},
        {"ms", elapsedMs},
    };
    addAddress(line, req.url, req.hideQueryValues);
    // The last hop is the address that answered, so it is written a second time as "final".
    // Without redirects neither key appears.
    if (!result.hops.empty()) {
        nlohmann::json hops = nlohmann::json::array();
        for (const auto& hop : result.hops) hops.push_back(shownUrl(hop, req.hideQueryValues));
        line["hops"] = std::move(hops);
        line["final"] = shownUrl(result.hops.back(), req.hideQueryValues);
    }
    if (!result.reason.empty()) line["reason"] = result.reason;
    if (!req.body.empty()) {
        // The size is written for a body of any length, so one that is too long or not JSON still
        // leaves a sign of itself: 16385 bytes give bodyBytes but no body.
        line["bodyBytes"] = req.body.size();
        // Only JSON bodies are shown, masked; anything else could hide a secret.
        if (req.body.size() <= kMaxTracedBody) {
            nlohmann::json masked = maskJsonBody(req.body);
            if (!masked.is_null()) line["body"] = std::move(masked);
        }
    }
    engine::trace::emit("http", line);
}

// Takes the length and not the content, so message text cannot get into the trace from here.
void frame(std::string_view url, Direction direction, std::string_view type, std::size_t length) {
    if (!engine::trace::enabled()) return;
    engine::trace::emit("socket", {{"url", shownUrl(url)},
                                   {"direction", direction == Direction::In ? "in" : "out"},
                                   {"type", type},
                                   {"length", length}});
}

void socketEvent(std::string_view url, std::string_view event, std::string_view detail) {
    if (!engine::trace::enabled()) return;
    nlohmann::json line = {{"url", shownUrl(url)}, {"event", event}};
    if (!detail.empty()) line["detail"] = detail;
    engine::trace::emit("socket", line);
}

}  // namespace engine::net::trace
