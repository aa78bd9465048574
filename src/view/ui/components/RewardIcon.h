#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

// A reward record drawn as its icon with the texts callers show in their
// own fields: the title (what it is), the subtitle (how much) and a second
// subtitle (for how long, for rewards that run out; else how much, chips
// with grouped digits).
namespace uiRewardIcon {

struct Drawn {
    std::shared_ptr<engine::DisplayObject> icon;  // null when only the texts were asked for
    std::string title, subtitle, subtitle2;
};

Drawn newRewardIcon(const nlohmann::json& reward, bool textsOnly = false);

}  // namespace uiRewardIcon
