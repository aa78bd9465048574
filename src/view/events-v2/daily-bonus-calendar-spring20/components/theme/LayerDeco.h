#pragma once

#include <memory>

#include "engine/display/Forward.h"

class TweenGroup;

namespace dbc {

// A twinkling star for a layer's edge: "layer_bg_star" at scale `size`,
// flashing first within 3000 ms and then every 3000 to 6000 ms on its own
// tween sub-group, until the group is removed. The caller inserts and places
// the group.
std::shared_ptr<engine::Group> makeLayerDeco(const std::shared_ptr<TweenGroup>& tweenGroup, double size);

}  // namespace dbc
