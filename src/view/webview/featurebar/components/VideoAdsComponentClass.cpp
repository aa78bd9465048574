/*
 * Builds a tappable icon: a named group around one touch button, whose picture follows the style
 * and whose tap runs a replaceable callback.
 */
#include "src/view/webview/featurebar/components/VideoAdsComponentClass.h"

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TouchGroupButton.h"

std::string VideoAdsComponentClass::pictureOf(const std::string& iconStyle) {
    if (iconStyle == kShopStyle) return "shop/overlay/video_ad";
    if (iconStyle == kGiftStyle) return "videoads/gift_icon";
    return {};
}

std::shared_ptr<VideoAdsComponentClass> VideoAdsComponentClass::create(const Options& options) {
    std::string picture = pictureOf(options.iconStyle);
    if (picture.empty()) {
        engine::log::error("video-ad icon: no icon style " + options.iconStyle + ", the shop's look instead");
        picture = pictureOf(kShopStyle);
    }
    // The constructor is private, which std::make_shared could not call.
    std::shared_ptr<VideoAdsComponentClass> self(new VideoAdsComponentClass());
    std::weak_ptr<VideoAdsComponentClass> weak = self;
    // The button is owned by this object, so its handler holds only a weak pointer; a shared one
    // would form a cycle and the destructor would never run.
    self->button_ = kit::TouchGroupButton::create(kit::_newImg(picture), [weak] {
        auto alive = weak.lock();
        if (!alive || !alive->callback_) return;
        auto fn = alive->callback_;  // the callback may replace itself
        fn();
    });
    self->content_ = kit::_newGrp();
    self->content_->setName(kName);
    // Scripts know it by its name; the tag says which view it is.
    engine::screenkinds::tag(self->content_, "view-module", kModule);
    self->content_->insert(self->button_->view());
    return self;
}

VideoAdsComponentClass::~VideoAdsComponentClass() { destroy(); }

// The destructor calls this again after an explicit call. By then the callback is empty and the
// button null, but content_ stays set, so content() still returns the group.
void VideoAdsComponentClass::destroy() {
    callback_ = {};
    if (button_) button_->destroy();
    button_.reset();
    if (content_) content_->removeSelf();
}
