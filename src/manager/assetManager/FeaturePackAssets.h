#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/Global.h"
#include "engine/files/FileSystem.h"

// Which asset paths lie in a feature asset pack. The feature packs keep the
// list of pack names here; the image and sound lookups ask it before they
// look among the resources.
class FeaturePackAssets {
public:
    // A path belongs to a pack when one of the listed names stands at its
    // start or right after a "/" and is followed by "/": "loyalty/bg" and
    // "events/loyalty/bg" count for "loyalty", "myloyalty/bg" does not. Paths
    // in "revarevchest/" never count.
    bool isFeatureAsset(std::string_view path) const;

    // Where unpacked packs lie: the temporary folder.
    engine::BaseDir getDirectory() const { return engine::BaseDir::Temporary; }

    // The feature packs list their (cleaned) names here. An empty name is
    // refused: it would make every path with a folder a pack asset.
    void addPackName(const std::string& name);
    void removePackName(const std::string& name);
    const std::set<std::string, std::less<>>& packNames() const { return names_; }

private:
    std::set<std::string, std::less<>> names_;
};

extern engine::Global<FeaturePackAssets> featurePackAssets;
