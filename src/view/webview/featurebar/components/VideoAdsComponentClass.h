#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"
#include "src/view/baseClasses/Destroyable.h"

namespace kit {
class TouchGroupButton;
}

// The icon that offers a rewarded video. Its look follows the icon style
// (the style's module path); the owner inserts, moves and scales `content`
// and says with setCallback what a tap does.
class VideoAdsComponentClass : public Destroyable {
public:
    static constexpr const char* kModule = "src.view.webview.featurebar.components.VideoAdsComponentClass";
    static constexpr const char* kShopStyle = "src.view.webview.shop.videoAds-icon";
    static constexpr const char* kGiftStyle = "src.view.webview.shop.videoAds-gift-icon";
    static constexpr const char* kName = "videoAds.icon";

    struct Options {
        std::string iconStyle = kShopStyle;
    };

    // An unknown style is logged and draws the shop's look.
    static std::shared_ptr<VideoAdsComponentClass> create(const Options& options);
    // The picture of a style; empty for an unknown one.
    static std::string pictureOf(const std::string& iconStyle);

    ~VideoAdsComponentClass() override;

    const std::shared_ptr<engine::Group>& content() const { return content_; }
    // fn runs without arguments on each tap; an empty one ends that.
    void setCallback(std::function<void()> fn) { callback_ = std::move(fn); }
    // Removes the icon; later taps do nothing.
    void destroy() override;

    VideoAdsComponentClass(const VideoAdsComponentClass&) = delete;
    VideoAdsComponentClass& operator=(const VideoAdsComponentClass&) = delete;

private:
    VideoAdsComponentClass() = default;

    std::shared_ptr<engine::Group> content_;
    std::shared_ptr<kit::TouchGroupButton> button_;
    std::function<void()> callback_;
};
