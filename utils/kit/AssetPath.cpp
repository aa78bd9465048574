/*
 * Checks a path segment by segment against a fixed set of characters, so anything not listed is
 * refused, including non-ASCII letters.
 */
#include "utils/kit/AssetPath.h"

namespace kit {

namespace {

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool isPlainName(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (!isNameChar(c)) return false;
    }
    return true;
}

}  // namespace

bool isSafeAssetPath(std::string_view path) {
    if (path.empty()) return false;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        std::string_view segment = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (slash == std::string_view::npos) {
            // The file name: a plain name, or a plain name and one extension.
            std::size_t dot = segment.find('.');
            if (dot == std::string_view::npos) return isPlainName(segment);
            // Split at the first dot: "coin.png" passes, "a.b.png" fails on the second dot, and
            // "coin." or ".png" on an empty part.
            return isPlainName(segment.substr(0, dot)) && isPlainName(segment.substr(dot + 1));
        }
        // An empty segment fails too, which refuses a leading or doubled slash.
        if (!isPlainName(segment)) return false;
        start = slash + 1;
    }
}

}  // namespace kit
