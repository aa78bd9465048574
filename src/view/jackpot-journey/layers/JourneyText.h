#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"
#include "utils/kit/TextKit.h"

// The journey overlays' bold text, centred at (x, y), wrapped within `wrap`
// when one is given.
std::shared_ptr<kit::TextObject> journeyText(engine::Group* parent, const std::string& text, double size, double x,
                                             double y, std::optional<double> wrap = {});
