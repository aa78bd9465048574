#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

// The one reader of URLs in the engine and the app: every client, the trace,
// the redirect rules and the host checks read addresses through it, so that
// they all agree on where a URL leads.
//
// scheme ":" ["//" [userinfo "@"] host [":" port]] path ["?" query] ["#" fragment]
//
// A text holding a byte below 0x21 or 0x7F anywhere is refused: such a byte
// could end a request line or add a header once the URL is sent.
struct Url {
    std::string scheme;    // lower case
    bool hasAuthority = false;
    std::string userInfo;  // before "@"; empty when none
    std::string host;      // lower case; an IPv6 literal without its brackets
    std::optional<std::uint16_t> port;  // as written; nothing when absent
    std::string path;      // as written, may be empty
    std::optional<std::string> query;     // without "?"
    std::optional<std::string> fragment;  // without "#"

    // Nothing, with `error` set when given, for a text that is no URL.
    static std::optional<Url> parse(std::string_view text, std::string* error = nullptr);

    bool isHttp() const { return hasAuthority && !host.empty() && (scheme == "http" || scheme == "https"); }
    bool isSecure() const { return scheme == "https" || scheme == "wss"; }
    // The written port, else the scheme's own (80/443 for http(s) and ws(s)); 0 when unknown.
    std::uint16_t effectivePort() const;
    // host[:port], an IPv6 literal in brackets; no user info.
    std::string hostPort() const;
    // "scheme://host[:port]".
    std::string origin() const;
    // Path (at least "/") and query, as a request line names them.
    std::string target() const;
    // The whole URL; user info only when asked for.
    std::string text(bool withUserInfo = true) const;
};

// The URL that a reference (a Location field, a link) leads to from `base`:
// absolute, scheme-relative ("//host/x"), host-relative ("/x"), a query alone
// ("?q") or a path beside the base's. Nothing when the result is no URL.
std::optional<Url> resolveUrl(const Url& base, std::string_view reference);

}  // namespace engine::net
