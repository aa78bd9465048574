/*
 * Builds the common pieces of the login views: a named panel group and its outlined titles.
 * makePanel returns a group without a parent, which the caller keeps and places; addTitle then
 * inserts into it, so titles lie above the panel.
 */
#include "src/view/scenes/splash/loginShared.h"

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "src/manager/fontManager.h"
#include "src/manager/layoutManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace loginview {

std::shared_ptr<engine::Group> makePanel(const std::string& name) {
    auto view = engine::Group::create();
    view->setName(name);
    auto [w, h] = layoutManager->getActualSize();
    // Sized once, here; created before the panel so that it lies underneath.
    auto veil = engine::Rect::create(view.get(), 0, 0, w, h);
    veil->setFillColor(0, 0, 0, 0.1);
    auto panel = kit::_newImg(view, "login/background_error");
    kit::Utils::stopPropagation(*panel);
    return view;
}

void addTitle(engine::Group& view, const std::string& text, double size, double y, double maxWidth) {
    auto title = kit::Utils::createBorderTextOption(
        {.text = text, .size = size, .font = FNT->bold(), .y = y, .maxWidth = maxWidth}, kErrorColour, "000000");
    view.insert(title->group());
}

}  // namespace loginview
