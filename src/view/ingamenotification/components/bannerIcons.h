#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Group;
}
namespace kit {
class RemoteSourceImage;
}

// The small picture components banners put into their groups: a game's
// lobby thumbnail, a player's round avatar in its frame and a treasure-card
// prize box. Each group is usable at once; its picture fills in when it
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
    std::string pictureUrl() const;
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

class SlotMachineIcon final : public BannerIcon {
public:
    static std::shared_ptr<SlotMachineIcon> create(std::string imageSuffix, Loaded onLoaded = {});
    // The game's thumbnail ("_" + short locale for a multilingual game).
    void loadIcon(const nlohmann::json& game, double x, double y, std::optional<double> scale = {});
    void loadDefaultIcon(double x, double y, std::optional<double> scale = {});
    // The thumbnail path of a game slug (empty: the generic thumbnail).
    std::string thumbnailPath(const std::string& slug) const;

    SlotMachineIcon(std::string imageSuffix, Loaded onLoaded);

private:
    void load(const std::string& path, double x, double y, std::optional<double> scale);
    std::string suffix_;
};

class UserAvatarIcon final : public BannerIcon {
public:
    static std::shared_ptr<UserAvatarIcon> create(std::string avatarUrl, Loaded onLoaded = {});
    void init(double x = 0, double y = 0, std::optional<double> scale = {});

    UserAvatarIcon(std::string avatarUrl, Loaded onLoaded);

private:
    std::string url_;
};

class PriceIcon final : public BannerIcon {
public:
    static std::shared_ptr<PriceIcon> create(std::string prizeSlug, std::string imageSuffix, Loaded onLoaded = {});
    void init(double x = 0, double y = 0, std::optional<double> scale = {});

    PriceIcon(std::string prizeSlug, std::string imageSuffix, Loaded onLoaded);

private:
    std::string slug_, suffix_;
};
