#pragma once

#include <memory>
#include <string>

#include "src/view/ftue/baseClass/RemoteAssetBaseClass.h"

// The thumbnail of one slot game, for the treasure path's layers and its
// teaser beside the running slot; kept in the file cache. A slug that is no
// plain content name, like a thumbnail that fails, leaves the loader.
class FtueGameIcon : public RemoteAssetObjectBase {
public:
    static constexpr const char* kModule = "src.view.ftue.components.gameIcon";
    static std::shared_ptr<FtueGameIcon> create(const std::string& gameSlug);

    const std::string& slug() const { return slug_; }
    // The thumbnail's content path; "" for a slug that cannot form one.
    static std::string thumbnailPath(const std::string& gameSlug, bool checked = true);
    void onAssetsComplete(BulkImageList& list) override;

private:
    void start(const std::string& gameSlug);

    std::string slug_;
};
