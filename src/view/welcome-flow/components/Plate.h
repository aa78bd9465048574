#pragma once

#include <memory>

#include "engine/display/Forward.h"

namespace welcomeflow {

// The tutorial's message plate: a dark rounded panel with a golden rim,
// centred on (x, y) in parent, taking the touches that land on it so none
// reach what lies under the message.
std::shared_ptr<engine::DisplayObject> addPlate(engine::Group& parent, double x, double y, double width,
                                                double height);

}  // namespace welcomeflow
