#include "src/manager/assetpacks/PackNames.h"

#include "engine/unicode/CaseMapping.h"

namespace packs {

namespace {

constexpr std::string_view kExcludedFolder = "revarevchest/";

bool hasFolder(std::string_view path, std::string_view name) {
    std::size_t pos = 0;
    while ((pos = path.find(name, pos)) != std::string_view::npos) {
        const bool atSegmentStart = pos == 0 || path[pos - 1] == '/';
        const std::size_t end = pos + name.size();
        if (atSegmentStart && end < path.size() && path[end] == '/') return true;
        ++pos;
    }
    return false;
}

}  // namespace

std::string cleanupName(std::string_view name) {
    std::string kept;
    kept.reserve(name.size());
    for (char c : name) {
        if (c != '-' && c != '_' && c != ' ') kept.push_back(c);
    }
    return engine::unicode::toLower(kept, "");
}

bool isUsablePackName(std::string_view cleanedName) {
    if (cleanedName.empty()) return false;
    for (char c : cleanedName) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

bool isPackAssetPath(std::string_view path, const std::vector<std::string>& packNames) {
    if (path.empty() || path.find(kExcludedFolder) != std::string_view::npos) return false;
    for (const auto& name : packNames) {
        if (!name.empty() && hasFolder(path, name)) return true;
    }
    return false;
}

}  // namespace packs
