#pragma once

#include <memory>

#include "engine/display/Forward.h"

// The loyalty points an item earns, as a line under the extra card's price.
namespace loyalityPoints {
// Adds the line to parent and returns its group; isExtra picks the extra
// card's text colour.
std::shared_ptr<engine::Group> showComponent(engine::Group& parent, double points = 0, bool isExtra = false);
}
