/*
 * Reads scheme and origin through net::Url, but masks a URL for logging by scanning the text
 * itself, so urlForTrace() also handles text that does not parse.
 */
#include "engine/platform/url/Url.h"

#include "engine/net/Url.h"

namespace engine::platform {

std::string urlScheme(std::string_view url) {
    auto parsed = net::Url::parse(url);
    return parsed ? parsed->scheme : std::string{};
}

std::string urlOrigin(std::string_view url) {
    auto parsed = net::Url::parse(url);
    if (!parsed || !parsed->hasAuthority || parsed->host.empty()) return "null";
    return parsed->origin();
}

std::string urlForTrace(std::string_view url) {
    auto cut = url.find_first_of("?#");
    std::string out(url.substr(0, cut));
    // Credentials in the authority go too.
    if (auto slashes = out.find("//"); slashes != std::string::npos) {
        auto end = out.find('/', slashes + 2);
        // The last '@' before the path ends the credentials, so a password that contains '@' is
        // covered whole: "user:a@b@host" becomes "***@host".
        auto at = out.rfind('@', end == std::string::npos ? std::string::npos : end);
        if (at != std::string::npos && at > slashes) out.replace(slashes + 2, at - slashes - 2, "***");
    }
    if (cut == std::string_view::npos) return out;
    std::string_view tail = url.substr(cut);
    // Keep the parameter names, hide every value.
    bool inValue = false;
    // An '=' inside a value is dropped with it, and an empty value gets the same mask:
    // "?a=1=2&b=#c=3" becomes "?a=***&b=***#c=***".
    for (char c : tail) {
        if (c == '?' || c == '&' || c == '#') {
            if (inValue) out += "***";
            inValue = false;
            out += c;
        } else if (c == '=' && !inValue) {
            out += c;
            inValue = true;
        } else if (!inValue) {
            out += c;
        }
    }
    if (inValue) out += "***";
    return out;
}

}  // namespace engine::platform
