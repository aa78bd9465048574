#pragma once

#include <string>
#include <string_view>

// The one address rule: what an address that comes from server data (a page,
// a link, a picture) must be before it is used, and whose page messages count.
// Every caller that opens, loads or downloads such an address asks here; a
// refused address is logged under `context` and the caller's fallback runs.
namespace kit::address {

enum class Use {
    Page,     // loaded into a web view of the app
    Link,     // handed to the system; a valid "mailto:" counts too
    Picture,  // downloaded and shown
};

// https with a host and no blanks or control characters; for a Link also
// "mailto:" with one address that passes the e-mail check.
bool isUsable(std::string_view url, Use use, std::string_view context);

// A picture's address as server data gives it, ready to fetch: one without
// a scheme ("//host/x", as avatar addresses come) is taken as https, never
// plain http, and the result must pass isUsable as a Picture. Empty when it
// does not (logged under `context`) or when no address was given (silent).
std::string pictureAddress(std::string_view url, std::string_view context);

// The app switch's own link may also use the scheme of the configured
// new-app address (`appUrl`, "app_switch::app_url").
bool isUsableForAppSwitch(std::string_view url, std::string_view appUrl, std::string_view context);

// A page message counts only from the exact origin (https, host and port) of
// the page the web view was given, and only when that host is one of the
// build's allowed hosts.
bool acceptsPageMessage(std::string_view senderOrigin, std::string_view loadedUrl);

}  // namespace kit::address
