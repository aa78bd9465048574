/*
 * Lays a black rectangle at 80 % opacity over the parent, sized when called from the layout
 * manager's actual size, and stops touches from passing through it.
 */
#include "src/view/league/components/darkener.h"

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "src/manager/layoutManager.h"
#include "utils/kit/TableKit.h"

namespace leaguescreen {

std::shared_ptr<engine::Rect> darkener(engine::Group& parent) {
    const auto [width, height] = layoutManager->getActualSize();
    auto rect = engine::Rect::create(&parent, 0, 0, width, height);
    rect->setFillColor(0, 0, 0);
    rect->setAlpha(0.8);
    kit::Utils::stopPropagation(*rect);
    return rect;
}

}  // namespace leaguescreen
