#pragma once

#include <memory>
#include <string>

namespace engine {
class Group;
}

namespace dbc {

// The server error's title and words on a dark plate centred on (x, y): a
// page whose data is missing explains itself where its content would stand,
// besides the alert, which headless pictures do not draw.
std::shared_ptr<engine::Group> addServerErrorPlate(engine::Group& parent, double x, double y,
                                                   const std::string& titleFont);

}  // namespace dbc
