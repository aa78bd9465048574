/*
 * Loads one game's thumbnail from a path formed out of its slug and puts the finished picture into
 * the icon's content; a slug that forms no path is refused before any load starts.
 */
#include "src/view/ftue/components/gameIcon.h"

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "utils/kit/AssetPath.h"

namespace {
constexpr const char* kEntry = "gameIcon";
}

std::shared_ptr<FtueGameIcon> FtueGameIcon::create(const std::string& gameSlug) {
    auto icon = std::make_shared<FtueGameIcon>();
    icon->start(gameSlug);
    return icon;
}

std::string FtueGameIcon::thumbnailPath(const std::string& gameSlug, bool checked) {
    std::string path = "games-live/" + gameSlug + "/thumbnail" + getImageSuffix() + ".png";
    // With checked off the path is returned as formed, even for an empty slug.
    if (checked && (gameSlug.empty() || !kit::isSafeAssetPath(path))) return "";
    return path;
}

void FtueGameIcon::start(const std::string& gameSlug) {
    init();
    slug_ = gameSlug;
    view->setName(std::string(kModule) + ":" + slug_);
    const std::string path = thumbnailPath(gameSlug);
    if (path.empty()) {
        refuseLoad("the game slug \"" + gameSlug + "\" forms no content path");
        return;
    }
    auto list = BulkImageList::create();
    (*list)[kEntry].url = path;
    loadAssets(list);
}

void FtueGameIcon::onAssetsComplete(BulkImageList& list) {
    // A missing entry or one without a group inserts nothing.
    if (auto* entry = list.find(kEntry); entry && entry->group) content->insert(entry->group);
}
