#include "src/manager/persistant/Redirects.h"

#include <algorithm>
#include <cctype>

namespace redirects {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool isHttps(std::string_view url) { return startsWithNoCase(url, "https://"); }
bool isHttp(std::string_view url) { return startsWithNoCase(url, "http://"); }

}  // namespace

bool isRedirectStatus(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::optional<std::string> target(std::string_view current, std::string_view location) {
    while (!location.empty() && (location.back() == ' ' || location.back() == '\r')) location.remove_suffix(1);
    if (location.empty()) return std::nullopt;
    if (!isHttp(current) && !isHttps(current)) return std::nullopt;

    const auto schemeEnd = current.find("://") + 3;
    const std::string_view scheme = current.substr(0, schemeEnd - 3);
    const auto pathStart = current.find('/', schemeEnd);
    const std::string_view origin = current.substr(0, pathStart);

    std::string next;
    if (isHttp(location) || isHttps(location)) {
        next = std::string(location);
    } else if (location.find("://") != std::string_view::npos) {
        return std::nullopt;  // another scheme
    } else if (location.substr(0, 2) == "//") {
        next = std::string(scheme) + ":" + std::string(location);
    } else if (location.front() == '/') {
        next = std::string(origin) + std::string(location);
    } else {
        // A relative path: beside the current one, without its query.
        std::string_view path = pathStart == std::string_view::npos ? "/" : current.substr(pathStart);
        path = path.substr(0, path.find_first_of("?#"));
        next = std::string(origin) + std::string(path.substr(0, path.rfind('/') + 1)) + std::string(location);
    }
    if (isHttps(current) && !isHttps(next)) return std::nullopt;
    return next;
}

}  // namespace redirects
