#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

// What the splash's two login views share.
namespace loginview {

inline constexpr const char* kErrorColour = "E01C69";

// The view: a faint veil over the visible screen (behind the panel) and
// the panel image "login/background_error", centred on the view's origin.
std::shared_ptr<engine::Group> makePanel(const std::string& name);
// A bold title in the error colour outlined in black, centred.
void addTitle(engine::Group& view, const std::string& text, double size, double y, double maxWidth);

}  // namespace loginview
