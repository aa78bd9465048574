#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"
#include "engine/files/FileSystem.h"

// A remote picture that has loaded: the picture and the group holding it.
struct RemoteImageResult {
    std::shared_ptr<engine::Image> image;
    std::shared_ptr<engine::Group> group;
};
using RemoteImageLoaded = std::function<void(const RemoteImageResult&)>;
// The address that failed.
using RemoteImageFailed = std::function<void(const std::string& address)>;

// A cached file: its name relative to its folder.
struct CachedFileRef {
    std::string fileName;
    engine::BaseDir directory = engine::BaseDir::Temporary;
};

// One entry of a bulk list. The caller sets the request fields; the loader
// fills the rest in place.
struct ImageBufferItem {
    // --- Set by the caller ---
    std::string url;           // content path with extension: "events/<slug>/ingame/bar_fill.png"
    bool cache = true;         // false: fetch past the stored copy
    bool isMask = false;       // only downloaded into the cache, for a mask
    bool onlyPreload = false;  // only downloaded into the cache
    std::optional<double> width = {}, height = {};  // the caller's own, left alone

    // --- Set by the loader ---
    bool ready = false;
    std::shared_ptr<engine::Image> image = {};  // shown entries
    std::shared_ptr<engine::Group> group = {};  // shown entries

    bool isShown() const { return !isMask && !onlyPreload; }
    // Another, independent copy of the same picture (once ready): its group
    // at once, onLoaded when it has loaded.
    std::shared_ptr<engine::Group> cloneGroup(RemoteImageLoaded onLoaded = {}) const;
    // The cached file, for making a mask (once ready); nothing when the
    // cache holds no entry for it.
    std::optional<CachedFileRef> getMaskAsset() const;
    // Removes group and image from the display and clears both.
    void remove();
};

// A keyed list of remote pictures, shared between the view that owns it and
// the loads in flight (which hold it weakly).
struct BulkImageList {
    std::map<std::string, ImageBufferItem, std::less<>> entries;
    // Set by destroyBulkList: entries that arrive later do nothing.
    bool destroyed = false;

    ImageBufferItem& operator[](const std::string& key) { return entries[key]; }
    ImageBufferItem* find(std::string_view key);
    bool allReady() const;

    static std::shared_ptr<BulkImageList> create() { return std::make_shared<BulkImageList>(); }
};

using BulkLoaded = std::function<void(BulkImageList& list)>;
// With the failing address for a shown entry, nothing for a file-only entry.
using BulkFailed = std::function<void(const std::optional<std::string>& address)>;
