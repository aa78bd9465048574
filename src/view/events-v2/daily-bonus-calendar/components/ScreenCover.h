#pragma once

#include <memory>
#include <string_view>

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine

namespace dbc {

// The picture of a full-screen page, centred: drawn for a 16:9 screen with a
// margin past each side, it is widened on a wider screen so that it still
// reaches past both sides and hides the hub behind the page.
std::shared_ptr<engine::DisplayObject> newScreenCover(const std::shared_ptr<engine::Group>& parent,
                                                      std::string_view path);

}  // namespace dbc
