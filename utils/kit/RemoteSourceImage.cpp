#include "utils/kit/RemoteSourceImage.h"

#include <optional>

#include <fmt/format.h>

#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/platform/url/Url.h"
#include "src/manager/assetManager.h"
#include "src/manager/assetManager/RemoteFiles.h"
#include "utils/kit/AddressRule.h"
#include "utils/kit/AssetPath.h"

namespace kit {

std::shared_ptr<RemoteSourceImage> RemoteSourceImage::create(Params params) {
    auto image = std::make_shared<RemoteSourceImage>(Key{}, std::move(params));
    image->start();
    return image;
}

RemoteSourceImage::RemoteSourceImage(Key, Params params)
    : params_(std::move(params)), group_(engine::Group::create()) {
    if (!params_.placeholder.empty()) placeholder_ = assetManager->getImageRectAdd(group_.get(), params_.placeholder);
    // The placeholder holds the picture's place, so it takes the asked size:
    // a frame or mask laid out for that size then fits it too.
    if (placeholder_ && params_.width) placeholder_->setWidth(*params_.width);
    if (placeholder_ && params_.height) placeholder_->setHeight(*params_.height);
}

RemoteSourceImage::~RemoteSourceImage() = default;

void RemoteSourceImage::start() {
    if (params_.url.empty() || (params_.fromContentServer && !isSafeAssetPath(params_.url))) {
        engine::log::warn(fmt::format("remote image refused: \"{}\"", params_.url));
        failed(params_.url);
        return;
    }
    // A full address (an avatar) comes from server data; one without a
    // scheme ("//host/x") is one too, taken as https.
    if (params_.url.starts_with("//") || !engine::platform::urlScheme(params_.url).empty()) {
        std::string address = address::pictureAddress(params_.url, "remote image");
        if (address.empty()) {
            failed(params_.url);
            return;
        }
        params_.url = std::move(address);
    }
    // The download holds the object until it ends, so a caller may keep only
    // the group; destroy() and a removed group make the arrival a no-op.
    auto self = shared_from_this();
    std::weak_ptr<RemoteSourceImage> weak = self;
    // A picture whose list was closed before its turn came is not fetched.
    auto ended = [weak] {
        auto image = weak.lock();
        return !image || image->destroyed_ || image->group_->isRemoved();
    };
    remotefiles::fetch({.url = params_.url, .cdn = params_.fromContentServer, .noCache = params_.noCache,
                        .ended = ended},
                       [self](const CachedFileRef& file) { self->arrived(file.fileName, file.directory); },
                       [self](const std::string& address) {
                           // Refusals by rule ended above: this one was asked
                           // for and not delivered (the address is logged).
                           self->reportFault("not delivered");
                           self->failed(address);
                       });
}

void RemoteSourceImage::arrived(const std::string& fileName, engine::BaseDir directory) {
    if (destroyed_ || group_->isRemoved()) return;
    std::shared_ptr<engine::Image> image;
    // Reported below under the picture's address, not the cache file's name.
    std::optional<engine::content::ContentProbe> cacheFile(std::in_place);
    if (params_.width && params_.height) {
        image = engine::Image::create(nullptr, fileName, directory, *params_.width, *params_.height);
    } else {
        image = engine::Image::create(nullptr, fileName, directory);
        if (image && params_.width) image->setWidth(*params_.width);
        if (image && params_.height) image->setHeight(*params_.height);
    }
    cacheFile.reset();
    if (!image) {
        reportFault(fmt::format("delivered as {}, not a readable picture", fileName));
        failed(params_.url);
        return;
    }
    image_ = image;
    fileName_ = fileName;
    directory_ = directory;
    group_->insert(image_);
    if (placeholder_) {
        placeholder_->removeSelf();
        placeholder_.reset();
    }
    if (auto onLoaded = std::move(params_.onLoaded)) onLoaded(*this);
}

void RemoteSourceImage::reportFault(const std::string& why) const {
    engine::content::reportFault(params_.fromContentServer ? engine::content::FaultKind::ContentPicture
                                                           : engine::content::FaultKind::RemotePicture,
                                 params_.url, why);
}

void RemoteSourceImage::failed(const std::string& address) {
    if (destroyed_) return;
    engine::log::warn("remote image failed: " + address);
    failedAddress_ = address;
    if (auto fn = std::move(onError_)) fn(address);
}

void RemoteSourceImage::setErrorCallback(Failed fn) {
    if (destroyed_) return;
    if (failedAddress_) {
        if (fn) fn(*failedAddress_);
        return;
    }
    onError_ = std::move(fn);
}

void RemoteSourceImage::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    params_.onLoaded = {};
    onError_ = {};
    if (image_) image_->removeSelf();
    if (placeholder_) placeholder_->removeSelf();
    group_->removeSelf();
}

}  // namespace kit
