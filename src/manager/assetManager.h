#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"
#include "engine/display/Geometry.h"
#include "engine/display/ImageSheet.h"
#include "engine/files/FileSystem.h"
#include "src/manager/assetManager/BulkRemoteImages.h"

// A mask made from an asset picture, with the scale masks are given.
struct AssetMask {
    std::string file;
    engine::BaseDir base = engine::BaseDir::Resource;
    double scale = 0.5;

    // Puts the mask on `object` with mask scale `scale * factor`; false
    // (logged) when the file cannot be read as a picture.
    bool applyTo(engine::DisplayObject& object, double factor = 1) const;
};

// Every picture of a view comes from here, named by an asset path without
// extension or scale suffix ("common-v2/loader_rotator"). The picture is
// looked up in an installed feature pack when the path lies in a pack's
// folder (the resource of that name standing in while the pack lacks it),
// else among the resources ("assets/res/" + name + ".png"), with the locale
// fallback. Resource and pack pictures show at half their pixel size.
//
// Nothing here fails a view: a missing picture becomes a 10 x 10 placeholder
// (transparent on a device, grey in the simulator) and is reported to
// analytics once per name and run. A made picture's name() is the asset name
// it was made from; it waits in an invisible holding group until the caller
// inserts it elsewhere.
class AssetManager {
public:
    AssetManager();
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    // Never null.
    std::shared_ptr<engine::DisplayObject> getImageRect(std::string_view name);
    // The same, inserted into parent when one is given.
    std::shared_ptr<engine::DisplayObject> getImageRectAdd(engine::Group* parent, std::string_view name);

    // A sheet of the picture; null (logged) when the picture is missing.
    std::shared_ptr<engine::ImageSheet> getImageSheet(std::string_view name, const engine::SheetGrid& options);
    // The mask of an asset name, given with or without ".png": from its pack,
    // from the app's folder "assets/" for a name that starts there, else the
    // resource picture "assets/res/" + name + ".png". Nothing (logged) for an
    // empty path or a picture that is not there.
    std::optional<AssetMask> getAssetMask(std::string_view path);
    // Any picture file of any folder at its pixel size (times
    // getImageScaleSize); null when its size cannot be read.
    std::shared_ptr<engine::Image> getImageRectFromDir(std::string_view path, engine::BaseDir folder);
    // Whether a display object can be made for the name (a pack name's
    // placeholder counts).
    bool imageExits(std::string_view name);
    // The texture-pack sheet of a pack: "assets/custom/<pack>/atlas/texpack<i>.png"
    // with its frame table "assets/custom/<pack>/pack/texpack<i>.json". The
    // first atlas; null when the pack has none.
    std::shared_ptr<engine::ImageSheet> getSpecialSheet(std::string_view pack);
    // The sheet id and frame number of a texture-pack frame "<pack>_<name>";
    // nothing before its pack is loaded.
    std::optional<std::pair<std::string, int>> getSpecialFrame(std::string_view frameName) const;

    std::string getImageSuffix() const { return ""; }
    double getMaskSize() const { return 0.5; }
    double getImageScaleSize() const { return 1; }
    engine::BaseDir getDirectory() const { return engine::BaseDir::Resource; }

    // The name to try when a resource picture is missing: the current
    // locale's "_de" made "_en" (for locales with "-" only at the end).
    std::optional<std::string> localeFallbackName(std::string_view name) const;

    // --- Remote pictures through the file cache -------------------------------
    // One picture of a content path: its group at once, onLoaded when it has
    // loaded, onError (with the address) when it fails.
    std::shared_ptr<engine::Group> getRemoteImage(const std::string& url, RemoteImageLoaded onLoaded = {},
                                                  RemoteImageFailed onError = {}, bool cache = true);
    // Loads every entry of the list; see BulkRemoteImages.h.
    void loadBulkRemoteImages(const std::shared_ptr<BulkImageList>& list, BulkLoaded onLoaded = {}, bool cdn = true,
                              BulkFailed onError = {});
    // Removes the pictures of the ready entries; later arrivals do nothing.
    void destroyBulkList(const std::shared_ptr<BulkImageList>& list);

    // The group pictures wait in (invisible, at (-2000, -2000)).
    const std::shared_ptr<engine::Group>& holdingGroup() const { return holding_; }

private:
    // The resource pictures' sizes (halved); the resources do not change
    // while the app runs.
    std::map<std::string, engine::Size, std::less<>> imageSizeBuffer_;
    std::set<std::string, std::less<>> reported_;
    std::shared_ptr<engine::Group> holding_;
    std::map<std::string, std::shared_ptr<engine::ImageSheet>, std::less<>> specialSheets_;
    std::map<std::string, std::pair<std::string, int>, std::less<>> specialFrames_;
    std::set<std::string, std::less<>> specialPacksLoaded_;

    std::optional<engine::Size> resourceSize(const std::string& name);
    std::optional<engine::Size> featureSize(const std::string& name);
    std::shared_ptr<engine::DisplayObject> featureAsset(const std::string& name);
    std::shared_ptr<engine::DisplayObject> placeholder(bool visibleInSimulator) const;
    void reportMissing(const std::string& name);
    std::shared_ptr<engine::DisplayObject> hold(std::shared_ptr<engine::DisplayObject> object,
                                                const std::string& name);
};

extern engine::Global<AssetManager> assetManager;
