#include "engine/platform/url/Url.h"

#include <algorithm>
#include <cctype>

namespace engine::platform {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool isSchemeChar(char c, bool first) {
    unsigned char u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) return true;
    return !first && (std::isdigit(u) || c == '+' || c == '-' || c == '.');
}

}  // namespace

std::string urlScheme(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    for (std::size_t i = 0; i < colon; ++i) {
        if (!isSchemeChar(url[i], i == 0)) return {};
    }
    return lower(url.substr(0, colon));
}

std::string urlOrigin(std::string_view url) {
    std::string scheme = urlScheme(url);
    if (scheme.empty()) return "null";
    std::string_view rest = url.substr(scheme.size() + 1);
    if (rest.substr(0, 2) != "//") return "null";
    rest.remove_prefix(2);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // Credentials before '@' are not part of the origin.
    if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (authority.empty()) return "null";
    for (char c : authority) {
        if (static_cast<unsigned char>(c) <= ' ') return "null";
    }
    return scheme + "://" + lower(authority);
}

std::string urlForTrace(std::string_view url) {
    auto cut = url.find_first_of("?#");
    std::string out(url.substr(0, cut));
    // Credentials in the authority go too.
    if (auto slashes = out.find("//"); slashes != std::string::npos) {
        auto end = out.find('/', slashes + 2);
        auto at = out.rfind('@', end == std::string::npos ? std::string::npos : end);
        if (at != std::string::npos && at > slashes) out.replace(slashes + 2, at - slashes - 2, "***");
    }
    if (cut == std::string_view::npos) return out;
    std::string_view tail = url.substr(cut);
    // Keep the parameter names, hide every value.
    bool inValue = false;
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
