#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Group;
}
namespace kit {
class RemoteSourceImage;
}

// What the small picture components of banners share (a game's lobby
// thumbnail, a player's round avatar in its frame, a treasure-card prize
// box). Each group is usable at once; its picture fills in when it
// arrives, and then onLoaded gets the group. After destroy (or once the group
// was removed) a late picture changes nothing.
class BannerIcon {
public:
    using Loaded = std::function<void(const std::shared_ptr<engine::Group>& group)>;

    virtual ~BannerIcon();
    const std::shared_ptr<engine::Group>& group() const { return group_; }
    // A second call does nothing.
    void destroy();
    // The address of the picture asked for last (empty before).
    std::string bannerPictureUrl() const;
    // Runs when the picture cannot be had (set it before loading).
    void setErrorCallback(std::function<void()> onFailed) { onFailed_ = std::move(onFailed); }

protected:
    explicit BannerIcon(Loaded onLoaded);
    bool gone() const;
    // Requests the picture into a fresh inner group at x, y.
    std::shared_ptr<engine::Group> request(const std::string& url, bool fromContentServer, std::optional<double> size,
                                           const std::string& placeholder, double x, double y);
    std::shared_ptr<kit::RemoteSourceImage> remote_;

private:
    std::shared_ptr<engine::Group> group_;
    Loaded onLoaded_;
    std::function<void()> onFailed_;
    bool destroyed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
