#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class TweenGroup;
class ParticleEffects;

// One reward of an opened chest: its floor, glow and sparks, the prize
// picture with its title and subtitle.
namespace treasurereward {

struct Look {
    std::string title, subtitle;
    std::string image;  // the prize picture's path
};

// The reward's texts and picture by its kind. "loyaltyPoints" becomes the
// edition's loyalty kind in the record itself.
Look lookOf(nlohmann::json& rewardInfo);

struct View {
    std::shared_ptr<engine::Group> group;
    std::shared_ptr<ParticleEffects> sparks;  // the caller destroys it with the screen
    Look look;
};
View create(nlohmann::json& rewardInfo, const std::shared_ptr<TweenGroup>& tweens);

}  // namespace treasurereward
