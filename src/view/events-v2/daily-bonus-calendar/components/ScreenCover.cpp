#include "src/view/events-v2/daily-bonus-calendar/components/ScreenCover.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "utils/kit/Globals.h"

namespace dbc {

namespace {
// How far the picture reaches past each side of the screen at the least.
constexpr double kMargin = 10;
}  // namespace

std::shared_ptr<engine::DisplayObject> newScreenCover(const std::shared_ptr<engine::Group>& parent,
                                                      std::string_view path) {
    auto picture = kit::_newImg(parent, path);
    const double width = picture->width(), wanted = kit::_screenWidth() + 2 * kMargin;
    if (width > 0 && width < wanted) picture->setXScale(wanted / width);
    return picture;
}

}  // namespace dbc
