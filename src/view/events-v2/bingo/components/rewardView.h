#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class TweenGroup;

// The result of a finished bingo game and its Collect button: the bingo
// kind (hit bonus and top prize side by side) or the hit kind (the hit bonus
// alone). Every animation runs on the given tween group, so the overlay's
// close ends them all; the view has no teardown of its own.
namespace rewardView {

struct Params {
    std::shared_ptr<TweenGroup> tweenGroup;
    const nlohmann::json* reward = nullptr;
};

std::shared_ptr<engine::Group> createView(const Params& params);

}  // namespace rewardView
