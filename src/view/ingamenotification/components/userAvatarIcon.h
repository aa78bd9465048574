#pragma once

#include <memory>
#include <optional>
#include <string>

#include "src/view/ingamenotification/components/bannerIcon.h"

// A player's avatar from its full address, masked round, in the profile
// frame.
class UserAvatarIcon final : public BannerIcon {
public:
    static std::shared_ptr<UserAvatarIcon> create(std::string avatarUrl, Loaded onLoaded = {});
    void init(double x = 0, double y = 0, std::optional<double> scale = {});

    UserAvatarIcon(std::string avatarUrl, Loaded onLoaded);

private:
    std::string url_;
};
