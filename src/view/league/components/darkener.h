#pragma once

#include <memory>

#include "engine/display/Forward.h"

// The league layers' own darkener: black at 80 % over the whole visible
// screen, swallowing every touch so nothing behind the layer reacts.
namespace leaguescreen {
std::shared_ptr<engine::Rect> darkener(engine::Group& parent);
}
