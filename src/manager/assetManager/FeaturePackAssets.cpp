/*
 * Decides whether an asset path lies in a feature pack by looking for a listed name as a complete
 * folder segment; the add and remove calls keep the set of names.
 */
#include "src/manager/assetManager/FeaturePackAssets.h"

engine::Global<FeaturePackAssets> featurePackAssets;

namespace {

bool hasFolder(std::string_view path, std::string_view name) {
    std::size_t pos = 0;
    while ((pos = path.find(name, pos)) != std::string_view::npos) {
        bool atSegmentStart = pos == 0 || path[pos - 1] == '/';
        std::size_t end = pos + name.size();
        if (atSegmentStart && end < path.size() && path[end] == '/') return true;
        // A hit inside a longer word does not end the search: in "myloyalty/loyalty/bg" the one at
        // 2 fails and the one at 10 counts.
        ++pos;
    }
    return false;
}

}  // namespace

bool FeaturePackAssets::isFeatureAsset(std::string_view path) const {
    if (path.empty() || path.find("revarevchest/") != std::string_view::npos) return false;
    for (const auto& name : names_) {
        if (hasFolder(path, name)) return true;
    }
    return false;
}

void FeaturePackAssets::addPackName(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos) return;
    names_.insert(name);
}

void FeaturePackAssets::removePackName(const std::string& name) { names_.erase(name); }
