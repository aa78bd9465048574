/*
 * Decides which addresses the app may use, by combining text checks on the raw string with the
 * engine's URL parser. The public functions share the https test; isUsable is the common end of
 * the picture and app switch paths, and logs each refusal through one helper. Page messages are
 * judged separately, by origin and allowed host, and are turned down without a log line.
 */
#include "utils/kit/AddressRule.h"

#include <cctype>
#include <string>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/platform/url/Url.h"
#include "utils/kit/TableKit.h"

namespace kit::address {
namespace {

// The unsigned cast keeps bytes from 0x80 up, such as UTF-8 text, from comparing as negative and
// counting as controls.
bool hasBlankOrControl(std::string_view url) {
    for (char c : url) {
        if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f') return true;
    }
    return false;
}

// "https://" itself, then a host: "https:x" or "https:/x" may parse with
// a scheme and even a host in some readers, but no browser loads them as ours.
bool startsWithHttpsAndHost(std::string_view url) {
    constexpr std::string_view kPrefix = "https://";
    if (url.size() <= kPrefix.size()) return false;
    for (std::size_t i = 0; i < kPrefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != kPrefix[i]) return false;
    }
    const char first = url[kPrefix.size()];
    return first != '/' && first != '?' && first != '#' && first != ':' && first != '@';
}

bool isHttps(std::string_view url) {
    return startsWithHttpsAndHost(url) && engine::platform::urlScheme(url) == "https" && engine::platform::urlOrigin(url) != "null" &&
           !AppConfig::hostOf(url).empty();
}

bool isMailto(std::string_view url) {
    if (engine::platform::urlScheme(url) != "mailto") return false;
    // Skips the seven characters of "mailto:" and checks only what comes before "?", so a subject
    // or body in the query does not affect the result.
    std::string_view address = url.substr(7);
    return Utils::emailValidationCheck(address.substr(0, address.find('?')));
}

// "https://host:443" names the same origin as "https://host".
std::string withoutDefaultPort(std::string origin) {
    for (auto& c : origin) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    constexpr std::string_view kDefault = ":443";
    // Lowercasing comes first so that this prefix test also matches an origin written in capitals.
    if (origin.starts_with("https://") && origin.ends_with(kDefault)) origin.resize(origin.size() - kDefault.size());
    return origin;
}

// Returns false so callers can refuse and log in one statement; the quoted address is cut to 200
// characters first.
bool refuse(std::string_view url, std::string_view context) {
    engine::log::warn(std::string(context) + ": the address \"" +
                      engine::platform::urlForTrace(url.substr(0, 200)) + "\" breaks the address rule; not used");
    return false;
}

}  // namespace

bool isUsable(std::string_view url, Use use, std::string_view context) {
    if (url.empty() || hasBlankOrControl(url)) return refuse(url, context);
    if (isHttps(url) || (use == Use::Link && isMailto(url))) return true;
    return refuse(url, context);
}

std::string pictureAddress(std::string_view url, std::string_view context) {
    if (url.empty()) return {};
    const std::string address = url.starts_with("//") ? "https:" + std::string(url) : std::string(url);
    return isUsable(address, Use::Picture, context) ? address : std::string();
}

bool isUsableForAppSwitch(std::string_view url, std::string_view appUrl, std::string_view context) {
    // An empty app scheme must not match, or an address without a scheme would pass whenever
    // appUrl has none either. Any other scheme falls back to the Link rule.
    const std::string appScheme = engine::platform::urlScheme(appUrl);
    if (!url.empty() && !hasBlankOrControl(url) && !appScheme.empty() && engine::platform::urlScheme(url) == appScheme)
        return true;
    return isUsable(url, Use::Link, context);
}

bool acceptsPageMessage(std::string_view senderOrigin, std::string_view loadedUrl) {
    if (!isHttps(loadedUrl)) return false;
    // Both origins get the same normalising, so a port of 443 written on one side only still
    // matches. Any other port stays in the text and must be equal.
    const std::string loaded = withoutDefaultPort(engine::platform::urlOrigin(loadedUrl));
    return withoutDefaultPort(std::string(senderOrigin)) == loaded && appConfig->isAllowedHost(AppConfig::hostOf(loadedUrl));
}

}  // namespace kit::address
