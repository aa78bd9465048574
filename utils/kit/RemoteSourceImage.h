#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"
#include "engine/files/FileSystem.h"

namespace kit {

// A picture that is downloaded through the remote file cache. Its display
// group is usable at once: it shows the placeholder until the picture has
// loaded, then the picture. A failed download keeps the placeholder and
// calls the error callback. The download keeps the object alive until it
// ends; an arrival after destroy(), or after the group was removed, does
// nothing.
//
//   auto avatar = kit::RemoteSourceImage::create({.url = friendPictureUrl,
//                                                 .placeholder = "common/friends_facebook",
//                                                 .width = 40, .height = 40});
//   row->insert(avatar->getDisplayGroup());
class RemoteSourceImage : public std::enable_shared_from_this<RemoteSourceImage> {
public:
    using Loaded = std::function<void(RemoteSourceImage&)>;
    using Failed = std::function<void(const std::string& address)>;

    struct Params {
        // A path relative to the content-delivery base (fromContentServer),
        // else a full address (avatars).
        std::string url = {};
        // An asset path shown until the picture is there (at the size below
        // when one is given); empty: none.
        std::string placeholder = {};
        // The picture's size; its pixel size when not given.
        std::optional<double> width = {}, height = {};
        Loaded onLoaded = {};
        // Ask the server even when the file was validated in this run.
        bool noCache = false;
        bool fromContentServer = false;
    };

    static std::shared_ptr<RemoteSourceImage> create(Params params);
    ~RemoteSourceImage();
    RemoteSourceImage(const RemoteSourceImage&) = delete;
    RemoteSourceImage& operator=(const RemoteSourceImage&) = delete;

    const std::shared_ptr<engine::Group>& getDisplayGroup() const { return group_; }
    // Null before the picture has loaded.
    const std::shared_ptr<engine::Image>& getImage() const { return image_; }
    // Runs (with the failing address) when the download fails; also when it
    // had already failed.
    void setErrorCallback(Failed fn);
    // Stops caring: the group and picture are removed, callbacks dropped.
    void destroy();

    bool isLoaded() const { return image_ != nullptr; }
    bool hasFailed() const { return failedAddress_.has_value(); }
    const std::string& url() const { return params_.url; }
    // The cache file the picture was made from (once loaded).
    const std::string& fileName() const { return fileName_; }
    engine::BaseDir directory() const { return directory_; }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    RemoteSourceImage(Key, Params params);

private:
    Params params_;
    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<engine::DisplayObject> placeholder_;
    std::shared_ptr<engine::Image> image_;
    Failed onError_;
    std::optional<std::string> failedAddress_;
    std::string fileName_;
    engine::BaseDir directory_ = engine::BaseDir::Temporary;
    bool destroyed_ = false;

    void start();
    void arrived(const std::string& fileName, engine::BaseDir directory);
    void failed(const std::string& address);
    // A picture that was asked for and is not shown, for the content checks.
    void reportFault(const std::string& why) const;
};

}  // namespace kit
