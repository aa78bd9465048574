#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Forward.h"

namespace kit {
class RemoteSourceImage;
}

// What the PAC-MAN panel, its maze and its flag share.
namespace pacman {

// "<scenario pack>/<name>": the pack the running scenario names ("pacman").
std::string asset(std::string_view name);

// The charge shown for a gem count: 5 from 100, 4 from 30, 3 from 10, 2 from
// 3, else 1; and the picture of each level under a prefix ("db_bar",
// "db_eventflag_bar").
int chargeLevel(double coins);
inline constexpr std::array<const char*, 5> kChargeSuffixes = {"0", "25", "50", "75", "100"};

// The server time in milliseconds.
double nowMs();

// A player's photo in a frame picture: the photo of `url` at 22 x 22, the
// placeholder "common/friends_facebook" until it loads (for good when the
// address is refused, logged under `context`), under the round player mask.
struct Portrait {
    std::shared_ptr<engine::Group> view;
    std::shared_ptr<kit::RemoteSourceImage> photo;
};
Portrait makePortrait(engine::Group& parent, const std::string& framePicture, const std::string& url,
                      std::string_view context);

}  // namespace pacman
