/*
 * Builds the names of cache files and recognises them again when the index is loaded. A name is a
 * fixed prefix, a number that keeps it unique and an extension taken from the content type or the
 * address.
 */
#include "src/manager/persistant/CacheNames.h"

#include <cctype>
#include <cstdint>

namespace cachenames {

std::string lastSegment(std::string_view address) {
    auto slash = address.rfind('/');
    return std::string(slash == std::string_view::npos ? address : address.substr(slash + 1));
}

std::string extensionOf(std::string_view segment) {
    // Searching from the front keeps compound extensions whole, and a query stays attached:
    // "a.png?x=1" gives ".png?x=1".
    auto dot = segment.find('.');
    return dot == std::string_view::npos ? std::string() : std::string(segment.substr(dot));
}

std::string extensionFor(const std::optional<std::string>& contentType, std::string_view segment) {
    if (contentType && *contentType == "image/jpeg") return ".jpg";
    if (contentType && *contentType == "image/png") return ".png";
    return extensionOf(segment);
}

std::string cacheFileName(std::int64_t number, std::string_view extension) {
    return "persist/file" + std::to_string(number) + std::string(extension);
}

bool isCacheFileName(std::string_view name) {
    constexpr std::string_view kPrefix = "persist/file";
    if (name.substr(0, kPrefix.size()) != kPrefix) return false;
    std::size_t i = kPrefix.size();
    // At least one digit is required: "persist/file12.png" and "persist/file12" pass,
    // "persist/file.png" does not. The cast keeps isdigit defined for negative char values.
    std::size_t digitsStart = i;
    while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
    if (i == digitsStart) return false;
    for (; i < name.size(); ++i) {
        char c = name[i];
        if (c == '/' || c == '\\' || c == '\0') return false;
    }
    return true;
}

}  // namespace cachenames
