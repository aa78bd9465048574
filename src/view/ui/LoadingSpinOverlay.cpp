/*
 * Builds a group whose image turns a full circle each second without end; the group itself is not
 * rotated, so callers can place it freely.
 */
#include "src/view/ui/LoadingSpinOverlay.h"

#include "engine/display/Group.h"
#include "engine/transition/Transition.h"
#include "utils/kit/Globals.h"

std::shared_ptr<engine::Group> LoadingSpinOverlay() {
    auto spinner = kit::_newGrp();
    spinner->setName("loadingSpinner");
    auto image = kit::_newImg(spinner, "common-v2/loader_rotator");
    // A removed image ends its transition by itself.
    engine::transition::to(image, {.rotation = 360, .relative = true, .timeMs = 1000, .iterations = -1});
    return spinner;
}
