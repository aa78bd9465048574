#pragma once

#include <memory>

#include "engine/display/Forward.h"

class TweenGroup;

namespace dbc {

// A Christmas star beside a panel: tilted 10 to 90 degrees, scaled by size,
// flashing and shaking first after 0 to 3 s and then every 3 to 6 s on the
// owner's tweens, until its view is gone.
std::shared_ptr<engine::Group> makeDecoStar(const std::shared_ptr<TweenGroup>& ownerTween, double size = 1);

}  // namespace dbc
