#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/manager/assetManager/BulkRemoteImages.h"

class TweenGroup;

// A view that first downloads its pictures, showing a spinner meanwhile.
// Subclasses override start(), prepareAssets() and onAssetsLoaded().
//
//   void MyLayout::prepareAssets() {
//       RemoteAssetBaseClass::prepareAssets();
//       auto list = BulkImageList::create();
//       (*list)["bg"].url = "offers/" + slug + "/bg.png";
//       loadAssets(list, [this](BulkImageList& l) { onAssetsLoaded(l); });
//   }
class RemoteAssetBaseClass : public std::enable_shared_from_this<RemoteAssetBaseClass> {
public:
    RemoteAssetBaseClass();
    virtual ~RemoteAssetBaseClass();
    RemoteAssetBaseClass(const RemoteAssetBaseClass&) = delete;
    RemoteAssetBaseClass& operator=(const RemoteAssetBaseClass&) = delete;

    // Builds view, content and the tween group, then start(); nothing when a
    // view exists already.
    void init(const nlohmann::json& params);
    void init();
    // What the view draws once it exists; every layout has its own.
    virtual void start() = 0;

    using Loaded = std::function<void(BulkImageList& list)>;
    using Failed = std::function<void(const std::string& url)>;
    // Spinner in content, then the bulk loader from the content-delivery
    // base. onLoaded runs once every entry has arrived (spinner removed);
    // onError for each failed picture (the spinner keeps turning). Nothing
    // arrives after destroy(). Nothing happens without a view.
    void loadAssets(const std::shared_ptr<BulkImageList>& assets, Loaded onLoaded, Failed onError = {});
    virtual void prepareAssets();
    virtual void onAssetsLoaded(BulkImageList& list);
    virtual void destroy();

    std::shared_ptr<engine::Group> view;
    std::shared_ptr<engine::Group> content;
    std::shared_ptr<TweenGroup> tweenGroup;
    bool isDestroyed = false;
    bool remoteImageLoadFailed = false;
    bool areAssetsLoaded = false;

    const nlohmann::json& params() const;
    // The spinner while loading (null otherwise).
    const std::shared_ptr<engine::Group>& spinner() const { return spinner_; }

    inline static const char* kSpinnerImage = "common-v2/loader_rotator";

private:
    std::unique_ptr<nlohmann::json> params_;
    std::shared_ptr<engine::Group> spinner_;
    std::shared_ptr<engine::DisplayObject> rotator_;
    std::shared_ptr<BulkImageList> loading_;
};
