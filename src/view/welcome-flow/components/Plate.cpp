#include "src/view/welcome-flow/components/Plate.h"

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "utils/kit/TableKit.h"

namespace welcomeflow {

std::shared_ptr<engine::DisplayObject> addPlate(engine::Group& parent, double x, double y, double width,
                                                double height) {
    auto plate = engine::RoundedRect::create(&parent, x, y, width, height, 10);
    // Opaque: what stands behind a step must not show through its plate.
    plate->setFillColor(0.16, 0.07, 0.27, 1);
    plate->setStroke(engine::Color{0.93, 0.73, 0.3, 1}, 2);
    plate->toBack();
    kit::Utils::stopPropagation(*plate);
    return plate;
}

}  // namespace welcomeflow
