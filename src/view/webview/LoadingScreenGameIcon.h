#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class RemoteSourceImage;
}

// The starting game's thumbnail with a turning spinner, flown by the launch
// from the tapped icon to the screen's centre and kept up until the slot's
// page has loaded.
class LoadingScreenGameIcon {
public:
    static constexpr const char* kModule = "src.view.webview.LoadingScreenGameIcon";
    static constexpr double kSize = 120;

    // withSpinner: the turning spinner over the thumbnail.
    static std::shared_ptr<LoadingScreenGameIcon> create(const nlohmann::json& game, bool withSpinner);
    ~LoadingScreenGameIcon();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // Removes the icon and its view; a second call does nothing.
    void destroy();
    bool isDestroyed() const { return destroyed_; }

private:
    LoadingScreenGameIcon() = default;

    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tween_;
    std::shared_ptr<kit::RemoteSourceImage> thumbnail_;
    bool destroyed_ = false;
};
