#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class TweenGroup;
namespace engine::platform {
class WebView;
}

// The recording of a past draw in an embedded web view over the raffle
// page, with a button that opens it outside the app and a close button.
// It has no blocker behind it and is not among the manager's web views.
class VideoView {
public:
    VideoView(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens, const nlohmann::json& raffleId);
    ~VideoView();
    VideoView(const VideoView&) = delete;
    VideoView& operator=(const VideoView&) = delete;

    const std::shared_ptr<engine::Group>& container() const { return container_; }
    // Null when the address is missing or refused.
    const std::shared_ptr<engine::platform::WebView>& webView() const { return webView_; }
    void hideView() {}
    void showView() {}
    void destroyView();

private:
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> container_;
    std::shared_ptr<engine::platform::WebView> webView_;
    // The dimming over the raffle page, outside the container.
    std::shared_ptr<engine::RoundedRect> veil_;
};
