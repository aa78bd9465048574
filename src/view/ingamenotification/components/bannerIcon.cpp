/*
 * Gives a banner picture an outer group that exists from construction and loads remote pictures
 * into it. A derived component calls request, which ends the previous remote picture, nests the
 * new one in an inner group and routes its arrival or failure to the stored callbacks. Both routes
 * first check a shared flag, because a picture can answer after its component has ended.
 */
#include "src/view/ingamenotification/components/bannerIcon.h"

#include "engine/display/Group.h"
#include "utils/kit/RemoteSourceImage.h"

BannerIcon::BannerIcon(Loaded onLoaded) : group_(engine::Group::create()), onLoaded_(std::move(onLoaded)) {}

BannerIcon::~BannerIcon() { destroy(); }

std::string BannerIcon::bannerPictureUrl() const { return remote_ ? remote_->url() : std::string(); }

// A group removed from outside counts as an end too, even without destroy.
bool BannerIcon::gone() const { return destroyed_ || group_->isRemoved(); }

void BannerIcon::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    *alive_ = false;
    if (remote_) remote_->destroy();
    group_->removeSelf();
}

std::shared_ptr<engine::Group> BannerIcon::request(const std::string& url, bool fromContentServer, std::optional<double> size,
                                                   const std::string& placeholder, double x, double y) {
    auto inner = engine::Group::create(group_.get());
    inner->setPosition(x, y);
    // The weak pointer expires with the object and its flag turns false in destroy, so the raw
    // self is touched only after both checks pass.
    std::weak_ptr<bool> alive = alive_;
    auto* self = this;
    if (remote_) remote_->destroy();
    remote_ = kit::RemoteSourceImage::create({.url = url,
                                              .placeholder = placeholder,
                                              .width = size,
                                              .height = size,
                                              .onLoaded =
                                                  [alive, self](kit::RemoteSourceImage&) {
                                                      auto live = alive.lock();
                                                      if (!live || !*live || self->gone()) return;
                                                      if (self->onLoaded_) self->onLoaded_(self->group_);
                                                  },
                                              .fromContentServer = fromContentServer});
    remote_->setErrorCallback([alive, self](const std::string&) {
        auto live = alive.lock();
        if (!live || !*live || self->gone()) return;
        if (self->onFailed_) self->onFailed_();
    });
    inner->insert(remote_->getDisplayGroup());
    return inner;
}

