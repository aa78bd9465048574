#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;

namespace dbc {

// The server error's title and words on a dark plate centred on (x, y): a
// page whose data is missing explains itself where its content would stand,
// besides the alert, which headless pictures do not draw. Its OK button,
// "plate.ok", is the page's way out (onOk), so the plate never stands on the
// page as a message that cannot be answered.
std::shared_ptr<engine::Group> addServerErrorPlate(engine::Group& parent, double x, double y,
                                                   const std::string& titleFont,
                                                   const std::shared_ptr<TweenGroup>& tweenGroup,
                                                   std::function<void()> onOk);

}  // namespace dbc
