#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"
#include "src/manager/assetManager/BulkRemoteImages.h"

class TweenGroup;

// The treasure path's frame of a view object whose pictures come from the
// content service: a root view, a content group, an own tween group that
// destroy() stops at once, and a spinning loader while the pictures arrive.
// A failed picture leaves the loader spinning and never completes the list.
//
//   void Thumb::init(std::string slug) {
//       RemoteAssetObjectBase::init();
//       auto list = BulkImageList::create();
//       (*list)["thumb"].url = "games-live/" + slug + "/thumbnail.png";
//       loadAssets(list);
//   }
//   void Thumb::onAssetsComplete(BulkImageList& list) { content->insert(list["thumb"].group); }
class RemoteAssetObjectBase : public std::enable_shared_from_this<RemoteAssetObjectBase> {
public:
    RemoteAssetObjectBase() = default;
    virtual ~RemoteAssetObjectBase();
    RemoteAssetObjectBase(const RemoteAssetObjectBase&) = delete;
    RemoteAssetObjectBase& operator=(const RemoteAssetObjectBase&) = delete;

    // Makes view, content and the tween group once; later calls do nothing.
    void init();
    // "" on every device: the display defines no resolution suffixes.
    static std::string getImageSuffix() { return ""; }
    // Loader, then the bulk loader from the content service; the hook runs
    // once with the completed list. Nothing after destroy().
    void loadAssets(const std::shared_ptr<BulkImageList>& list);
    // A list that cannot be asked for (a name from the server that forms no
    // content path): shown as a failed load, the loader spinning.
    void refuseLoad(const std::string& why);
    // Marks the assets loaded; a subclass that reads the flag calls it first.
    virtual void onAssetsComplete(BulkImageList& list);
    // Stops every transition and timer and removes the view; idempotent.
    virtual void destroy();

    const std::shared_ptr<engine::Group>& getView() const { return view; }
    // The spinner while loading (null otherwise).
    const std::shared_ptr<engine::Group>& loader() const { return loader_; }

    std::shared_ptr<engine::Group> view;
    std::shared_ptr<engine::Group> content;
    std::shared_ptr<TweenGroup> tweenGroup;
    bool isDestroyed = true;
    bool remoteImageLoadFailed = false;
    bool areAssetsLoaded = false;

    static constexpr const char* kLoaderImage = "common-v2/loader_rotator";

private:
    void showLoader();

    std::shared_ptr<engine::Group> loader_;
    std::shared_ptr<engine::DisplayObject> rotator_;
    std::shared_ptr<BulkImageList> loading_;
};
