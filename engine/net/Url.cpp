/*
 * Splits a URL into its parts, puts them together again and resolves references against a base.
 * Url::parse cuts the text from the outside in, hands the authority to readAuthority, and returns
 * nothing as soon as one part is malformed. Scheme and host are lowered on the way in, so later
 * comparisons can be exact; the other parts stay as written. resolveUrl builds a full text and
 * sends it through the same parser, so a resolved address meets the same checks as a typed one.
 */
#include "engine/net/Url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine::net {
namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// A letter may stand anywhere in a scheme; digits, "+", "-" and "." may not come first.
bool isSchemeChar(char c, bool first) {
    unsigned char u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) return true;
    return !first && (std::isdigit(u) || c == '+' || c == '-' || c == '.');
}

bool isControlOrSpace(unsigned char c) { return c < 0x21 || c == 0x7F; }

std::optional<Url> refuse(std::string* error, const char* why) {
    if (error) *error = why;
    return std::nullopt;
}

bool bad(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

std::uint16_t schemePort(const std::string& scheme) {
    if (scheme == "http" || scheme == "ws") return 80;
    if (scheme == "https" || scheme == "wss") return 443;
    return 0;
}

// Reads the authority into `url`; false with `error` set when it is malformed.
bool readAuthority(std::string_view authority, Url& url, std::string* error) {
    // The last "@" ends the user info, so "a@b@host" leads to "host" with "a@b" as user info, and
    // an "@" in a password cannot pass for the start of the host.
    if (auto at = authority.rfind('@'); at != std::string_view::npos) {
        url.userInfo = std::string(authority.substr(0, at));
        authority.remove_prefix(at + 1);
    }
    std::string_view portText;
    bool hasPort = false;
    // An IPv6 address has colons of its own, so the port is looked for after the closing bracket:
    // "[::1]:8080" gives host "::1" and port 8080. A position of 1 for the bracket means "[]", an
    // address with nothing in it.
    if (!authority.empty() && authority.front() == '[') {
        auto close = authority.find(']');
        if (close == std::string_view::npos || close == 1) return bad(error, "bad IPv6 address");
        url.host = lower(authority.substr(1, close - 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return bad(error, "bad address");
            portText = after.substr(1);
            hasPort = true;
        }
        if (url.host.find_first_not_of("0123456789abcdef:.") != std::string::npos) {
            return bad(error, "bad IPv6 address");
        }
    } else {
        // The first colon ends the host. In "a:b:80" the port text is "b:80", which the number
        // check below refuses.
        auto colon = authority.find(':');
        url.host = lower(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            hasPort = true;
        }
        if (url.host.find_first_of("[]") != std::string::npos) return bad(error, "bad host");
    }
    // "host:" names no port, as "host" does.
    if (hasPort && !portText.empty()) {
        unsigned value = 0;
        auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), value);
        // The number must use up the whole text and lie in 1 to 65535: "80x", "0" and "65536" are
        // refused, and digits too many for an unsigned show up in ec.
        if (ec != std::errc() || end != portText.data() + portText.size() || value == 0 || value > 65535) {
            return bad(error, "bad port in the address");
        }
        url.port = static_cast<std::uint16_t>(value);
    }
    return true;
}

}  // namespace

std::optional<Url> Url::parse(std::string_view text, std::string* error) {
    if (std::any_of(text.begin(), text.end(), [](char c) { return isControlOrSpace(static_cast<unsigned char>(c)); })) {
        return refuse(error, "the address holds a space or a control character");
    }
    auto colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0) return refuse(error, "the address has no scheme");
    for (std::size_t i = 0; i < colon; ++i) {
        if (!isSchemeChar(text[i], i == 0)) return refuse(error, "the address has no scheme");
    }
    Url url;
    url.scheme = lower(text.substr(0, colon));
    std::string_view rest = text.substr(colon + 1);
    // The fragment is cut off before the query because it may hold a "?" itself: "/a?b#c?d" has
    // the query "b" and the fragment "c?d". With both gone, the first "/" after the host can only
    // begin the path.
    if (auto hash = rest.find('#'); hash != std::string_view::npos) {
        url.fragment = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
    }
    if (auto question = rest.find('?'); question != std::string_view::npos) {
        url.query = std::string(rest.substr(question + 1));
        rest = rest.substr(0, question);
    }
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        url.hasAuthority = true;
        auto slash = rest.find('/');
        if (!readAuthority(rest.substr(0, slash), url, error)) return std::nullopt;
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);
    }
    url.path = std::string(rest);
    return url;
}

std::uint16_t Url::effectivePort() const { return port ? *port : schemePort(scheme); }

std::string Url::hostPort() const {
    // Only an IPv6 host holds a colon; without its brackets back, the port could not be told from
    // the address.
    std::string out = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    if (port) out += ":" + std::to_string(*port);
    return out;
}

std::string Url::origin() const { return scheme + "://" + hostPort(); }

std::string Url::target() const {
    std::string out = path.empty() ? "/" : path;
    if (query) out += "?" + *query;
    return out;
}

std::string Url::text(bool withUserInfo) const {
    std::string out = scheme + ":";
    if (hasAuthority) {
        out += "//";
        if (withUserInfo && !userInfo.empty()) out += userInfo + "@";
        out += hostPort();
    }
    out += path;
    if (query) out += "?" + *query;
    if (fragment) out += "#" + *fragment;
    return out;
}

std::optional<Url> resolveUrl(const Url& base, std::string_view reference) {
    if (reference.empty()) return std::nullopt;
    // An absolute reference starts with a scheme.
    auto colon = reference.find(':');
    auto firstSpecial = reference.find_first_of("/?#");
    if (colon != std::string_view::npos && (firstSpecial == std::string_view::npos || colon < firstSpecial)) {
        return Url::parse(reference);
    }
    if (!base.hasAuthority) return std::nullopt;
    if (reference.substr(0, 2) == "//") return Url::parse(base.scheme + ":" + std::string(reference));
    // Made from hostPort, so the base's user info is not carried over to the new address.
    std::string prefix = base.scheme + "://" + base.hostPort();
    if (reference.front() == '/') return Url::parse(prefix + std::string(reference));
    std::string path = base.path.empty() ? "/" : base.path;
    if (reference.front() == '?') return Url::parse(prefix + path + std::string(reference));
    // A relative path: beside the base's last segment, without its query.
    return Url::parse(prefix + path.substr(0, path.rfind('/') + 1) + std::string(reference));
}

}  // namespace engine::net
